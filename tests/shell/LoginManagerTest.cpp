/*
 * Checks which login kinds make a new guest login and which leave the shared manager's current one
 * in place.
 */
#include "shell/LoginManager.h"

#include <gtest/gtest.h>

using namespace merrowin;

TEST(LoginManager, TheGuestLoginIsMadeForAnonymousLoginsOnly) {
    LoginManager& manager = LoginManager::Instance();
    // The manager is a singleton, so a login left by earlier code in the process would make the
    // null check below fail.
    manager.login.reset();
    EXPECT_EQ(manager.CreateLogin(LoginType::None), nullptr);
    EXPECT_FALSE(manager.Login(LoginType::None)) << "no login to run";

    EXPECT_TRUE(manager.Login(LoginType::ANONY));
    ILogin* guest = manager.login.get();
    ASSERT_NE(dynamic_cast<GuestLogin*>(guest), nullptr);
    EXPECT_EQ(manager.CreateLogin(LoginType::None), guest) << "another kind keeps the current login";
    EXPECT_NE(manager.CreateLogin(LoginType::ANONY), nullptr);
    EXPECT_FALSE(manager.login->Retry());
    EXPECT_FALSE(manager.login->Logout());
}
