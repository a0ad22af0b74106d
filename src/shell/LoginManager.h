#pragma once

#include "framework/Singleton.h"
#include "shell/GuestLogin.h"

#include <memory>

namespace merrowin {

// The login of the server-backed design. The game logs in as a guest once per start, which has no
// effect.
class LoginManager final : public Singleton<LoginManager> {
public:
    // For ANONY, replaces the login with a new guest login; any other kind keeps the current one.
    // Returns the current login, null when none was ever made.
    ILogin* CreateLogin(LoginType lt);
    // CreateLogin, then its Login; false when there is no login to run.
    bool Login(LoginType lt);

    std::unique_ptr<ILogin> login;

private:
    friend class Singleton<LoginManager>;
    LoginManager() = default;
};

} // namespace merrowin
