#pragma once

namespace merrowin {

// Kept from a server-backed login design: the game logs in as a guest, which does nothing.
enum class LoginType { None = 0, ANONY = 1 };

class ILogin {
public:
    virtual ~ILogin() = default;
    virtual bool Login() = 0;
    virtual bool Retry() = 0;
    virtual bool Logout() = 0;
};

class GuestLogin final : public ILogin {
public:
    bool Login() override { return true; }
    bool Retry() override { return false; }
    bool Logout() override { return false; }
    void GuestLoginImp() {}
};

} // namespace merrowin
