/*
 * Defines the whole saved state of a player as plain fields, with defaults that describe a
 * brand-new player. VisitFields pairs each field with its storage name, and generic code can walk
 * that list to write or read the record. UserProxy owns the working copy, changes it through its
 * setters and runs FixUpAfterLoad once a stored record has been merged in. Fields hold raw values:
 * limits such as the heart cap or the difficulty range are applied by the proxy, not here.
 */
#pragma once

#include "features/daily/DailyChallengeVo.h"
#include "features/daily/EveryDayRvVo.h"
#include "features/daily/LuckySpinVo.h"
#include "features/daily/PassActivityVo.h"
#include "features/events/CollectionCardVo.h"
#include "features/events/FlowerCrazeVo.h"
#include "features/events/HiddenTreasureVo.h"
#include "features/events/JungleAdventureVo.h"
#include "features/events/KeyChallengeVo.h"
#include "features/events/PassengerClubVo.h"
#include "features/events/RiseUpVo.h"
#include "features/events/SpaceTreasureVo.h"
#include "features/events/WinStreakActivityVo.h"
#include "features/events/WinningStreakVo.h"
#include "features/races/BalloonRaceActivityVo.h"
#include "features/races/LevelRaceActivityVo.h"
#include "features/races/SuperMoverActivityVo.h"
#include "features/races/TempleGoldVo.h"
#include "features/races/TrophyRushActivityVo.h"
#include "features/races/WeeklyLeaderboardVo.h"
#include "shell/ActivityVo.h"
#include "shell/DifficultyLevelVo.h"
#include "shell/ItemType.h"
#include "shell/LevelType.h"
#include "shell/PrivilegeVo.h"
#include "shop/BonanzaGiftVo.h"
#include "shop/DailyOfferVo.h"
#include "shop/EndlessSaleVo.h"
#include "shop/FestivalSaleActivityVo.h"
#include "shop/GiftIceBreakNoAdsVo.h"
#include "shop/GiftRemoveAdsVo.h"
#include "shop/LimitGiftActivityVo.h"
#include "shop/OnePlusOneActivityVo.h"
#include "shop/PickOneActivityVo.h"
#include "shop/PiggyBankVo.h"
#include "ui/framework/PopupInfoList.h"
#include "ui/home/DecorateVo.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace merrowin {

// A record that can also collect loose properties in a JSON object. Nothing saves that object: the
// player record is stored field by field.
class AbstractData {
public:
    virtual ~AbstractData() = default;

    // A token already held under `key` is replaced.
    void SaveFields(const std::string& key, nlohmann::json token) { serializeJson[key] = std::move(token); }
    // Returns a copy of the loose object. UserData does not override this, so calling it on the
    // player record yields the collected properties and none of the typed fields.
    virtual nlohmann::json Save() { return serializeJson; }
    virtual void MergeData() {}

    // Starts as an empty object, so Save gives {} and not null before anything has been collected.
    nlohmann::json serializeJson = nlohmann::json::object();
};

// The player's persistent record: progress, items, counters, time stamps (unix seconds on the game
// clock), profile, and one embedded record per feature.
class UserData : public AbstractData {
public:
    int32_t curLevel = 1;   // 1-based; at most the last authored level + 1
    // Equals curLevel while authored levels last; past the last one it is a random earlier layout.
    int32_t nextLevel = 1;  // layout played as the next main level
    // Raised after loading when it lags: with curLevel 12 and a stored 8 it becomes 11. A higher
    // count is kept.
    int32_t levelIndex = 0; // completed main levels
    // Drawn anew each time a repeated level is chosen; setting an authored level leaves it alone.
    int32_t nextSeed = 0;
    int32_t passedLevel = 0; // main levels passed, random repeats included
    LevelType lastCompletedType = LevelType::Main;
    int32_t bonusLevel = 1;
    // Follows bonusLevel while authored bonus levels last, then becomes a random pick.
    int32_t nextBonusLevel = 1;
    int32_t levelWinReward = 0;
    // Counts the current login too, and restarts at 1 on the first login of another local day.
    int32_t loginTimesToday = 0;
    // A value below 1 means not registered yet; the proxy then stamps the current time once.
    // Registration age is measured from here.
    int64_t regTimeStamp = 0;
    // Searched for "AdROAS" without regard to case when booster unlocks are decided.
    std::string campaign;
    // The login before the current one. On a first run it equals recentlyLoginTimeStamp.
    int64_t lastLoginTimeStamp = 0;
    // The current login. At the next start its value moves to lastLoginTimeStamp, so the two must
    // be updated in that order.
    int64_t recentlyLoginTimeStamp = 0;
    // Refreshed in memory on each proxy tick and written with whichever save comes next, so after
    // a sudden exit it holds the time of the last saved tick.
    int64_t lastLogoutTimeStamp = 0;
    int64_t powerBeatTimeStamp = 0;
    // Item id -> number held; a missing id reads as 0. Timed items are not counted here but in
    // limitedItemAttr.
    std::map<int32_t, int32_t> itemCount;
    // A missing type reads as 0, which is already past. Ended effects may stay in the map, because
    // readers compare the stamp with the clock.
    std::map<ItemType, int64_t> limitedItemAttr; // timed item type -> end of its effect
    // Filled for the booster ids 2 to 5 only.
    std::map<ItemType, int32_t> itemUsedCount;
    int32_t interAdWatched = 0;
    int32_t rvAdWatched = 0;
    bool hasPurchasedRemoveAds = false;
    // Because the key names the day, a new day starts from 0 without any reset.
    std::map<std::string, int32_t> todayRvWatched;        // local day key -> count
    std::map<std::string, int32_t> todayRvWatchedControl; // local day key -> count
    double totalRevenue = 0;
    bool canInterAdsShow = false;
    // Set from the device id when empty at start-up.
    std::string userId;
    std::string userName;
    int32_t avatarId = 1;
    int32_t avatarFrameId = 1;
    int32_t avatarBadgeId = 1;
    bool firstEnterGame = true;
    int32_t curBoxProgress = 0;
    int32_t curTileThemeIndex = 1;
    std::vector<int32_t> curUnlockThemes;
    int64_t lastOpenDayLoginTime = 0;
    // Runs from 1 to 7; the setter turns 8 or more into 1.
    int32_t curDayLoginIndex = 1;
    int64_t lastGetDailyBonusTime = 0;
    int64_t lastAttributionSessionLog = 0;
    int32_t selectTheme = 0;
    std::vector<float> recently3Consumes; // the last three purchase amounts, oldest first
    // Sum of all purchases, not just the three listed above. When it is 0 and the list is not,
    // loading rebuilds it: {4.99, 9.99} gives about 14.98.
    float payTotal = 0;
    // 0 means no purchase is known. A record with a positive total but no stamp gets the load time
    // instead.
    int64_t lastPayTimeStamp = 0;
    bool isAddInitCoin = false;
    int32_t timeOffset = 0; // debug shift of the game clock, seconds
    // Marks the one-time gift of three undo items as settled, so that it is not repeated at the
    // next load.
    bool giveUndoItem = false;
    bool firstSession = true;
    int64_t lastLosePopViewTime = 0;
    int32_t rvControlTableID = -1;
    int32_t rvControlNextRefreshLevel = 0;
    bool firstFreeRevival = true;
    PickOneActivityVo pickOneActivityVo;
    LimitGiftActivityVo limitGiftActivityVo;
    PiggyBankVo piggyBankVo;
    WinStreakActivityVo winStreakVo;
    RiseUpVo riseUpVo;
    DifficultyLevelVo difficultyLevelVo;
    BalloonRaceActivityVo balloonRaceVo;
    TrophyRushActivityVo trophyRushActivityVo;
    SuperMoverActivityVo superMoverActivityVo;
    OnePlusOneActivityVo onePlusOneActivityVo;
    FlowerCrazeVo flowerCrazeVo;
    PopupInfoList popupInfoList;
    // Values are stored as given and limited to 1 to 3 when read; a missing group reads as 2.
    std::map<int32_t, int32_t> activityGroupDiff; // activity group -> difficulty level
    std::map<int32_t, int32_t> activityExclusive;
    std::vector<ActivityGroupVo> activityGroupVo;
    DecorateVo decorateVo;
    PassActivityVo passActivityVo;
    int32_t failCountBeforeLevel5 = 0;
    int32_t playingId = 0; // the level play in progress
    int64_t totalPlayingSeconds = 0;
    // Holds what is left, not what was used, so a missing day means the full allowance of 3.
    std::map<std::string, int32_t> todaySnapDataRecovered; // local day key -> recoveries left
    LuckySpinVo luckySpinVo;
    EveryDayRvVo everyDayRvVo;
    KeyChallengeVo keyChallengeVo;
    TempleGoldVo templeGoldVo;
    DailyOfferVo dailyOfferVo;
    BonanzaGiftVo bonanzaGiftVo;
    GiftRemoveAdsVo giftRemoveAdsVo;
    // While it has not expired it also sets the heart cap and the extra VIP parking, so its fields
    // must be filled before hearts are granted.
    PrivilegeVo privilegeVo;
    WeeklyLeaderboardVo weeklyLeaderboardVo;
    LevelRaceActivityVo levelRaceVo;
    PassengerClubVo passengerClubVo;
    EndlessSaleVo endlessSaleVo;
    HiddenTreasureVo hiddenTreasureVo;
    SpaceTreasureVo spaceTreasureVo;
    WinningStreakVo winningStreakVo;
    GiftIceBreakNoAdsVo giftIceBreakNoAdsVo;
    DailyChallengeVo dailyChallengeVo;
    CollectionCardVo collectionCardVo;
    JungleAdventureVo jungleAdventureVo;
    FestivalSaleActivityVo festivalSaleActivityVo;

    // Repairs of records saved by earlier builds, run once after loading: the pay total that only the
    // purchase list remembers, and a completed-level count behind the current level.
    void FixUpAfterLoad(int64_t now);

    // Self is deduced as const or non-const, so one list can serve both writing and reading. The
    // text is the stored name: renaming it orphans the value in existing saves, whereas renaming
    // only the member does not. A new field has to be added here as well as above, or it falls
    // back to its default at the next start. The inherited serializeJson is not in the list.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("curLevel", self.curLevel);
        visit("nextLevel", self.nextLevel);
        visit("levelIndex", self.levelIndex);
        visit("nextSeed", self.nextSeed);
        visit("passedLevel", self.passedLevel);
        visit("lastCompletedType", self.lastCompletedType);
        visit("bonusLevel", self.bonusLevel);
        visit("nextBonusLevel", self.nextBonusLevel);
        visit("levelWinReward", self.levelWinReward);
        visit("loginTimesToday", self.loginTimesToday);
        visit("regTimeStamp", self.regTimeStamp);
        visit("campaign", self.campaign);
        visit("lastLoginTimeStamp", self.lastLoginTimeStamp);
        visit("recentlyLoginTimeStamp", self.recentlyLoginTimeStamp);
        visit("lastLogoutTimeStamp", self.lastLogoutTimeStamp);
        visit("powerBeatTimeStamp", self.powerBeatTimeStamp);
        visit("itemCount", self.itemCount);
        visit("limitedItemAttr", self.limitedItemAttr);
        visit("itemUsedCount", self.itemUsedCount);
        visit("interAdWatched", self.interAdWatched);
        visit("rvAdWatched", self.rvAdWatched);
        visit("hasPurchasedRemoveAds", self.hasPurchasedRemoveAds);
        visit("todayRvWatched", self.todayRvWatched);
        visit("todayRvWatchedControl", self.todayRvWatchedControl);
        visit("totalRevenue", self.totalRevenue);
        visit("canInterAdsShow", self.canInterAdsShow);
        visit("userId", self.userId);
        visit("userName", self.userName);
        visit("avatarId", self.avatarId);
        visit("avatarFrameId", self.avatarFrameId);
        visit("avatarBadgeId", self.avatarBadgeId);
        visit("firstEnterGame", self.firstEnterGame);
        visit("curBoxProgress", self.curBoxProgress);
        visit("curTileThemeIndex", self.curTileThemeIndex);
        visit("curUnlockThemes", self.curUnlockThemes);
        visit("lastOpenDayLoginTime", self.lastOpenDayLoginTime);
        visit("curDayLoginIndex", self.curDayLoginIndex);
        visit("lastGetDailyBonusTime", self.lastGetDailyBonusTime);
        visit("lastAttributionSessionLog", self.lastAttributionSessionLog);
        visit("selectTheme", self.selectTheme);
        visit("recently3Consumes", self.recently3Consumes);
        // Stored beside the purchase list because the last three amounts cannot give the total
        // once a fourth purchase is made.
        visit("payTotal", self.payTotal);
        visit("lastPayTimeStamp", self.lastPayTimeStamp);
        visit("isAddInitCoin", self.isAddInitCoin);
        // Has to be stored, since the proxy copies it to the game clock at load before any time is
        // compared.
        visit("timeOffset", self.timeOffset);
        visit("giveUndoItem", self.giveUndoItem);
        visit("firstSession", self.firstSession);
        visit("lastLosePopViewTime", self.lastLosePopViewTime);
        visit("rvControlTableID", self.rvControlTableID);
        visit("rvControlNextRefreshLevel", self.rvControlNextRefreshLevel);
        visit("firstFreeRevival", self.firstFreeRevival);
        // From here on many entries are whole feature records, each nested under a single name.
        visit("pickOneActivityVo", self.pickOneActivityVo);
        visit("limitGiftActivityVo", self.limitGiftActivityVo);
        visit("piggyBankVo", self.piggyBankVo);
        visit("winStreakVo", self.winStreakVo);
        visit("riseUpVo", self.riseUpVo);
        visit("difficultyLevelVo", self.difficultyLevelVo);
        visit("balloonRaceVo", self.balloonRaceVo);
        visit("trophyRushActivityVo", self.trophyRushActivityVo);
        visit("superMoverActivityVo", self.superMoverActivityVo);
        visit("onePlusOneActivityVo", self.onePlusOneActivityVo);
        visit("flowerCrazeVo", self.flowerCrazeVo);
        visit("popupInfoList", self.popupInfoList);
        visit("activityGroupDiff", self.activityGroupDiff);
        visit("activityExclusive", self.activityExclusive);
        visit("activityGroupVo", self.activityGroupVo);
        visit("decorateVo", self.decorateVo);
        visit("passActivityVo", self.passActivityVo);
        visit("failCountBeforeLevel5", self.failCountBeforeLevel5);
        visit("playingId", self.playingId);
        visit("totalPlayingSeconds", self.totalPlayingSeconds);
        visit("todaySnapDataRecovered", self.todaySnapDataRecovered);
        visit("luckySpinVo", self.luckySpinVo);
        visit("everyDayRvVo", self.everyDayRvVo);
        visit("keyChallengeVo", self.keyChallengeVo);
        visit("templeGoldVo", self.templeGoldVo);
        visit("dailyOfferVo", self.dailyOfferVo);
        visit("bonanzaGiftVo", self.bonanzaGiftVo);
        visit("giftRemoveAdsVo", self.giftRemoveAdsVo);
        visit("privilegeVo", self.privilegeVo);
        visit("weeklyLeaderboardVo", self.weeklyLeaderboardVo);
        visit("levelRaceVo", self.levelRaceVo);
        visit("passengerClubVo", self.passengerClubVo);
        visit("endlessSaleVo", self.endlessSaleVo);
        visit("hiddenTreasureVo", self.hiddenTreasureVo);
        visit("spaceTreasureVo", self.spaceTreasureVo);
        visit("winningStreakVo", self.winningStreakVo);
        visit("giftIceBreakNoAdsVo", self.giftIceBreakNoAdsVo);
        visit("dailyChallengeVo", self.dailyChallengeVo);
        visit("collectionCardVo", self.collectionCardVo);
        visit("jungleAdventureVo", self.jungleAdventureVo);
        visit("festivalSaleActivityVo", self.festivalSaleActivityVo);
    }
};

} // namespace merrowin
