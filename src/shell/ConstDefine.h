/*
 * Gathers the fixed numbers, text keys and table ids in nested namespaces, so that equal names
 * such as RemoveAds can stand for an item and a shop entry. Every variable is inline, so all files
 * that include the header share one object, and a write to a non-constexpr one is seen everywhere.
 * Those variables should be read at the moment of use, since a copy taken early keeps the start
 * value. They are plain and unsynchronised, so writes and reads belong on the same thread.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace merrowin {

// The game's constants. The few that change at run time are plain variables with their start value:
// CUR_MAX_LEVEL and CUR_MAX_BONUS_LEVEL come from the global configuration, the ad levels from the
// ad-control row, REAL_UI_SCREEN_HEIGHT from the screen's aspect ratio.
namespace ConstDefine {

// Identity and files
inline constexpr std::string_view PACKAGE_NAME = "com.vantorel.merrowin";
inline constexpr std::string_view EMAIL = "support@merrowin.example";
inline constexpr std::string_view EMAIL_SUBJECT = "Porvanta";
// The text constants view string literals, which live as long as the program, so a copied view
// never dangles. To join one with other text, build a std::string from it first.
inline constexpr std::string_view TABLE_CONFIG_NAME = "MerrowinTable.bytes";
inline constexpr std::string_view ANDROID_CHANNEL_ID = "porvanta_android_callback_channel";
inline constexpr int32_t LOCAL_NOTI_CONTENT_COUNT = 21;

// Screen and sound
inline int32_t NOTCH_SCR_TOP_SHIFT = 60;
inline int32_t NOTCH_SCR_DOWN_SHIFT = 60;
inline constexpr int32_t BG_WIDTH = 1080;
inline constexpr int32_t BG_HEIGHT = 1920;
inline constexpr int32_t DEFAULT_SCREEN_WIDTH = 1080;
inline constexpr int32_t DEFAULT_SCREEN_HEIGHT = 1920;
// Starts out equal to the default screen size, but as float, so layout arithmetic with it does not
// truncate the way the integer sizes above would.
inline float REAL_UI_SCREEN_WIDTH = 1080.0f;
inline float REAL_UI_SCREEN_HEIGHT = 1920.0f;
inline constexpr int32_t MAX_BG_ICON_INDEX = 19;
inline constexpr float TOLERANCE = 0.00001f;
inline constexpr float IN_GAME_MUSIC_BG_VOL = 0.8f;

// Advertising
inline int32_t AD_ENABLE_LEVEL = 10;
inline int32_t BANNER_ENABLE_LEVEL = 1;
inline int32_t RV_ENABLE_LEVEL = 1;
// Ids of ad-control rows, one per platform. They choose a row and are not levels themselves,
// unlike the three variables above.
inline constexpr int32_t DEFAULT_AD_CONTROL_ID_ANDROID = 1;
inline constexpr int32_t DEFAULT_AD_CONTROL_ID_IOS = 2;
inline constexpr int32_t DEFAULT_AD_CONTROL_ID_AMAZON = 3;

// Levels and unlocks
inline int32_t CUR_MAX_LEVEL = 150;
inline int32_t CUR_MAX_BONUS_LEVEL = 100;
inline constexpr int32_t SKIP_LEVEL = 24;
inline constexpr int32_t PASS_UNLOCK_LEVEL = 15;
inline constexpr int32_t CHALLENGE_UNLOCK_LEVEL = 24;
// Far above the start value of CUR_MAX_LEVEL, so no level in that range reaches it. It still fits
// int32_t, but adding to it is best avoided in narrower types.
inline constexpr int32_t TASK_UNLOCK_LEVEL = 99999999;
inline constexpr int32_t LUCKY_SPIN_LEVEL = 20;
inline constexpr int32_t FIRST_NOADS_OPEN_LEVEL = 30;
inline constexpr int32_t RATE_US_LEVEL = 5;
inline constexpr int32_t RATE_US_LEVEL_2 = 20;
inline constexpr int32_t UNLOCK_LEVEL_DAILY_GIFT = 7;
inline constexpr int32_t GAME_WIN_HAND_GUIDE = 4;

// Tutorial levels
inline constexpr int32_t GUIDE_BUCKET_LEVEL = 3;
inline constexpr int32_t GUIDE_PIPELINE_LEVEL = 6;
inline constexpr int32_t GUIDE_KEYLOCK_LEVEL = 21;
inline constexpr int32_t GUIDE_BOMB_LEVEL = 51;
inline constexpr int32_t GUIDE_CONJOINED_LEVEL = 76;
inline constexpr int32_t GUIDE_BREAD_LEVEL = 101;
inline constexpr int32_t GUIDE_FOG_LEVEL = 151;
inline constexpr int32_t GUIDE_FENCE_LEVEL = 201;

// Economy
inline constexpr int32_t MAX_POWER_COUNT = 5;
inline constexpr int32_t POWER_CD = 1800;
inline constexpr int32_t SHUFFLE_COINS = 400;
inline constexpr int32_t PASS_ITEM_NUM = 31;
inline constexpr int32_t PAY_PASS_ID_START = 1000;
inline constexpr int32_t RV_LUCKY_SPIN_COUNT = 3;
inline constexpr int32_t AUTO_OPEN_WATCH_RV_VIEW = 5;
inline constexpr int32_t MAX_AVATAR_ID = 8;
inline constexpr int32_t BASE_AVATAR_FRAME_ID = 3;
inline constexpr std::string_view ICON_COIN_4 = "ui_coin_3";
inline constexpr std::string_view ICON_COIN_6 = "ui_coin_6";

// A/B tests
inline constexpr std::string_view ABTEST_HARD_20250218 = "qz_leveldiffcontrol_abtest_20250218";
inline constexpr std::string_view ABTEST_ADS_CONTROL = "qz_adscontrol_abtest_20250307";
inline constexpr std::string_view ABTEST_ADS_20250417 = "qz_adscontrol_abtest_20250417";
inline constexpr std::string_view ABTEST_ADS_20250423 = "qz_adscontrol_abtest_20250423";
inline constexpr std::string_view ABTEST_ADS_20250512 = "qz_winstreak_abtest_20250512";
inline constexpr std::string_view ABTEST_ADS_20250523 = "qz_level_abtest_20250523";
inline constexpr std::string_view ABTEST_ADS_20250624 = "qz_adscontrol_abtest_20250624";
inline constexpr std::string_view ABTEST_ADS_20250623 = "qz_leveldiffcontrol_abtest_20250623";
inline constexpr std::string_view ABTEST_ADS_20250707 = "qz_rvcontrol_abtest_20250707";
inline constexpr std::string_view ABTEST_ADS_20251021 = "qz_level_abtest_20251021";
inline constexpr std::string_view ABTEST_ADS_20260226 = "qz_level_abtest_20260226";
inline constexpr std::string_view ABTEST_ADS_20260316 = "qz_level_abtest_20260316";
inline constexpr std::string_view ABTEST_ADS_20260330 = "qz_level_abtest_20260330";
inline constexpr std::string_view ABTEST_ADS_20260520 = "qz_level_abtest_20260520";
inline constexpr std::string_view ABTEST_ADS_20260624 = "qz_level_abtest_20260624";
// Each of these limits belongs to the test whose key ends in the same digits; the limits differ
// between tests, so they cannot be swapped.
inline constexpr int32_t ABTEST_LEVEL_20250523_MAXLEVEL = 40;
inline constexpr int32_t ABTEST_LEVEL_20251021_MAXLEVEL = 15;
inline constexpr int32_t ABTEST_LEVEL_20260226_MAXLEVEL = 15;
inline constexpr int32_t ABTEST_LEVEL_20260520_MAXLEVEL = 100;
inline constexpr int32_t ABTEST_GROUP_ID_IOS = 4;
inline constexpr int32_t ABTEST_GROUP_ID_AMAZON = 5;
// A run-time switch, unlike the constants around it, so it cannot be used in constant expressions.
inline bool CLOSE_ABTEST = false;

// Daily challenge
inline constexpr int32_t DAILY_CHALLENGE_CELL_NUM = 42;
// The three values rise in steps of seven and stay below 28, so even the shortest month has all of
// these days.
inline constexpr int32_t DAILY_CHALLENGE_AWARD_DAY1 = 7;
inline constexpr int32_t DAILY_CHALLENGE_AWARD_DAY2 = 14;
inline constexpr int32_t DAILY_CHALLENGE_AWARD_DAY3 = 21;
inline constexpr int32_t DAILY_CHALLENGE_REVIVE_LIMIT = 10;

// Card collection
inline constexpr int32_t COLLECTION_CARD_STAR_REWARD_NUM1 = 100;
inline constexpr int32_t COLLECTION_CARD_STAR_REWARD_NUM2 = 250;
inline constexpr int32_t COLLECTION_CARD_STAR_REWARD_NUM3 = 500;
// These three tell kinds of reward apart and are not amounts, unlike the STAR_REWARD_NUM values
// above.
inline constexpr int32_t COLLECTION_CARD_REWARD_TYPE_FINAL = 1;
inline constexpr int32_t COLLECTION_CARD_REWARD_TYPE_CHAPTER = 2;
inline constexpr int32_t COLLECTION_CARD_REWARD_TYPE_STAR = 3;

// Jungle adventure
inline constexpr int32_t JUNGLE_ADVENTURE_NUM1 = 5;
inline constexpr int32_t JUNGLE_ADVENTURE_NUM2 = 7;
inline constexpr int32_t JUNGLE_ADVENTURE_NUM3 = 10;

// Rewarded-video position tags
inline constexpr std::string_view REWARD_RV_EXTRA = "_rv_extra";
inline constexpr std::string_view TWICE_REWARD = "dailybonus";
inline constexpr std::string_view CALENDAR_GAME_RV = "DT_passDate";
inline constexpr std::string_view RV_POS_EVERYDAY = "every_day_rv";

// The seven days of the daily reward, each a list of [item id, count] pairs.
inline std::vector<std::vector<std::vector<int32_t>>> DailyRewardsList = {
    {{1, 50}}, {{2, 1}}, {{1, 60}}, {{1, 80}}, {{4, 1}}, {{1, 80}}, {{1, 50}, {2, 1}, {3, 1}},
};

// Opaque red, green, blue of the board's colour counter labels, indexed by colour - 1.
struct VehicleColor {
    uint8_t r, g, b;
    // Compares all three channels, so two colours are equal only when red, green and blue all
    // match.
    bool operator==(const VehicleColor&) const = default;
};
// Colour 1 is entry 0, {84, 226, 255}, and colour 10 is entry 9, {134, 137, 142}. The array does
// no range check, so a colour outside 1 to 10 must be ruled out before indexing.
inline constexpr VehicleColor VehicleUIColor[10] = {
    {84, 226, 255}, {243, 70, 71}, {255, 241, 21}, {92, 225, 79},  {255, 157, 7},
    {105, 70, 61},  {241, 77, 255}, {92, 70, 255}, {50, 81, 28},   {134, 137, 142},
};

// Ids of the item table.
namespace ItemId {
// The ids have gaps, for example from 7 to 15 and from 16 to 20, so they cannot be walked as a
// range or used as dense array indices. DailyRewardsList writes the same ids as bare numbers, so a
// changed id has to be changed there too.
inline constexpr int32_t Coin = 1;
inline constexpr int32_t Undo = 2;
inline constexpr int32_t Exchange = 3;
inline constexpr int32_t Shuffle = 4;
inline constexpr int32_t Expansion = 5;
inline constexpr int32_t RVTicket = 6;
inline constexpr int32_t Power = 7;
inline constexpr int32_t Revival = 15;
inline constexpr int32_t RevivalSpeed = 16;
inline constexpr int32_t RemoveAds = 20;
inline constexpr int32_t Spin = 21;
inline constexpr int32_t DoubleX2 = 22;
inline constexpr int32_t Hoe = 23;
// The free-once entries have ids of their own, 24 and 25, so code that tests for Shuffle (4) or
// Expansion (5) does not match them.
inline constexpr int32_t Shuffle_Free_Once = 24;
inline constexpr int32_t Expansion_Free_Once = 25;
inline constexpr int32_t IceBreakNoAds = 26;
inline constexpr int32_t GreenPack = 30001;
inline constexpr int32_t BluePack = 30002;
inline constexpr int32_t PurplePack = 30003;
inline constexpr int32_t OrangePack = 30004;
inline constexpr int32_t RedPack = 30005;
} // namespace ItemId

// Ids of the shop table.
namespace ShopIdInTable {
// Shop ids are a separate number range from item ids: RemoveAds is 1 here but 20 in ItemId, where
// 1 is Coin. Qualify the names, because importing both namespaces makes RemoveAds ambiguous.
inline constexpr int32_t RemoveAds = 1;
// The number in the name is not the id: Coins1 is 2 and Coins6 is 7.
inline constexpr int32_t Coins1 = 2;
inline constexpr int32_t Coins2 = 3;
inline constexpr int32_t Coins3 = 4;
inline constexpr int32_t Coins4 = 5;
inline constexpr int32_t Coins5 = 6;
inline constexpr int32_t Coins6 = 7;
inline constexpr int32_t BeginnerPack = 8;
inline constexpr int32_t BigPack = 9;
inline constexpr int32_t SuperPack = 10;
inline constexpr int32_t MegaPack = 11;
inline constexpr int32_t BrilliantPack = 12;
inline constexpr int32_t UltimatePack = 13;
inline constexpr int32_t SuperSpin = 14;
inline constexpr int32_t JourneyPass = 15;
inline constexpr int32_t PiggyBank1 = 16;
inline constexpr int32_t PiggyBank2 = 17;
inline constexpr int32_t PiggyBank3 = 18;
inline constexpr int32_t RemoveAdsGift = 19;
inline constexpr int32_t Privilege7 = 20;
inline constexpr int32_t PrivilegeForever = 21;
inline constexpr int32_t RVTicket1 = 22;
inline constexpr int32_t RVTicket2 = 23;
inline constexpr int32_t RVTicket3 = 24;
inline constexpr int32_t StreakBooster = 25;
// From here on the ids are no longer consecutive across offers, though numbered variants of one
// offer are: DailyDeal1 to DailyDeal3 are 101001 to 101003.
inline constexpr int32_t DailyDeal1 = 101001;
inline constexpr int32_t DailyDeal2 = 101002;
inline constexpr int32_t DailyDeal3 = 101003;
inline constexpr int32_t ZelkoGift = 102001;
inline constexpr int32_t PickOnePackageA = 103001;
inline constexpr int32_t PickOnePackageB = 103002;
inline constexpr int32_t PickOnePackageC = 103003;
inline constexpr int32_t PickOneAll = 103004;
inline constexpr int32_t OnePlusOne = 104001;
inline constexpr int32_t OnePlusOne2 = 104002;
inline constexpr int32_t OnePlusOne3 = 104003;
inline constexpr int32_t EndlessSale1 = 105001;
inline constexpr int32_t EndlessSale2 = 105002;
inline constexpr int32_t StarterPackNoAdsGift = 106001;
inline constexpr int32_t LimitGift = 107001;
inline constexpr int32_t FestivalSale = 108001;
inline constexpr int32_t FestivalSale2 = 108002;
inline constexpr int32_t FestivalSale3 = 108003;
inline constexpr int32_t LimitGiftNew = 200101111;
inline constexpr int32_t LimitGift2 = 200002111;
inline constexpr int32_t LimitGift3 = 200003111;
// The largest ids here still fit int32_t, whose maximum is 2147483647. They must not pass through
// float, which holds whole numbers exactly only up to 16777216.
inline constexpr int32_t FlowerCraze1 = 1030011111;
inline constexpr int32_t FlowerCraze2 = 1030021111;
inline constexpr int32_t FlowerCraze3 = 1030031111;
} // namespace ShopIdInTable

} // namespace ConstDefine
} // namespace merrowin
