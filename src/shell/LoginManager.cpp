/*
 * Creates and runs logins, which the manager owns.
 */
#include "shell/LoginManager.h"

namespace merrowin {

ILogin* LoginManager::CreateLogin(LoginType lt) {
    // The assignment destroys the previous login, so pointers returned earlier become invalid.
    if (lt == LoginType::ANONY) login = std::make_unique<GuestLogin>();
    return login.get();
}

bool LoginManager::Login(LoginType lt) {
    ILogin* current = CreateLogin(lt);
    return current != nullptr && current->Login();
}

} // namespace merrowin
