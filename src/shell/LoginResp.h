/*
 * Nested plain structs with LoginRespEntity as the root: it holds a User and the Servers, and User
 * in turn holds a SocialProfile and Commands. Numbers start at zero, flags at false, and strings
 * and lists empty, so a default-made response has no indeterminate values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The login response of the server-backed design, kept as plain data; nothing fills it.
namespace merrowin::LoginResp {

struct SocialProfile {
    std::string id;
    std::string name;
    std::string picUrl;
};

struct Commands {};

struct Servers {
    std::vector<std::string> main;
};

struct User {
    std::string _id;
    std::string userId;
    std::string hasBindSocialId;
    SocialProfile socialAccount;
    int32_t curLevel = 0;
    int32_t coinNum = 0;
    int32_t saveCoinNum = 0;
    int32_t starNum = 0;
    int32_t curMapIndex = 0;
    // The item counts are unsigned 16-bit, 0 to 65535; storing 65536 would wrap to 0.
    uint16_t undoItemNum = 0;
    uint16_t tipsItemNum = 0;
    uint16_t againItemNum = 0;
    uint16_t reviveItemNum = 0;
    uint16_t spaceItemNum = 0;
    uint16_t ticketItemNum = 0;
    bool firstPurchased = false;
    bool hasPurchasedRemoveAds = false;
    bool firstEnterGame = false;
    int32_t firstPiggyOpenTime = 0;
    int32_t firstChangeMapLevel = 0;
    int32_t curBoxProgress = 0;
    int32_t curTileThemeIndex = 0;
    std::string curUnlockThemes;
    int32_t lastOpenGiftTime = 0;
    int32_t curGiftBoxIndex = 0;
    int32_t curBuyDiscount = 0;
    bool isCompatibleTokyo = false;
    int32_t lastChallengeTime = 0;
    // An 8-bit value, which streams print as a character unless it is converted to int first.
    uint8_t curChallengeLevel = 0;
    Commands commands;
    std::string gameVersion;
};

struct LoginRespEntity {
    uint64_t timestamp = 0;
    User user;
    // Separate from user.userId; nothing here keeps the two equal.
    std::string userId;
    uint64_t time = 0;
    int32_t group = 0;
    int32_t groupVersion = 0;
    bool isNew = false;
    Servers servers;
    std::string sessionId;
};

} // namespace merrowin::LoginResp
