/*
 * Holds four records in memory (player, settings, log and Taichi) and gives the game typed access
 * to their fields. Small setters pass one field to ChangeUserData or ChangeSettingData, which
 * assigns it and then saves the record it belongs to. Methods with more logic, such as those for
 * levels, items, the privilege and daily counters, are only declared here. The Get...Data()
 * accessors are a second way in: they hand out references, so a write made through them is not
 * followed by a save. Init() has to come first, because it fills the records the rest works on.
 * The coin pool and the screen flags sit outside the records and last only as long as the object.
 */
#pragma once

#include "engine/Proxy.h"
#include "engine/save/SaveSettings.h"
#include "shell/ItemType.h"
#include "shell/LevelType.h"
#include "shell/LogData.h"
#include "shell/SettingData.h"
#include "shell/TaichiData.h"
#include "shell/UserData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

using ItemList = std::vector<std::vector<int32_t>>;

// The player-data proxy: the only owner of the player's persistent records and the place where the
// progress rules live. Every change made through it is saved at once unless said otherwise. Main thread.
class UserProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "UserProxy";
    // These keys name data already stored on players' devices. Changing one makes existing saves
    // impossible to find under the new name.
    static constexpr const char* USER_DATA_SAVE_KEY = "user.data.save.key";
    static constexpr const char* SETTING_DATA_SAVE_KEY = "setting.data.save.key";
    static constexpr const char* LOG_DATA_SAVE_KEY = "log.data.save.key";
    // The Taichi record has a file name of its own besides this key, and a SaveSettings member,
    // mNewTaichiSettings, that the other three records do not have.
    static constexpr const char* NEW_TAICHI_DATA_SAVE_KEY = "new.taichi.data.save.key";
    static constexpr const char* NEW_TAICHI_DATA_FILE = "/NewTaichiData";

    // First level of the random repeats once the authored main levels are all won.
    static constexpr int32_t FIRST_REPEAT_LEVEL = 52;
    // Heart limits without and with the VIP privilege: 5 against 8, so the privilege is worth 3
    // more hearts.
    static constexpr int32_t DEFAULT_MAX_POWER = 5;
    static constexpr int32_t PRIVILEGE_MAX_POWER = 8;

    // Construction alone is not enough: Init() loads the records. A setter used before that would
    // save a record that does not yet hold the player's stored progress.
    UserProxy();

    // The registered proxy, or null before "init.proxies".
    static UserProxy* Instance();

    // Loads the four records, clears the rate-us flag and stamps the start of this run.
    void Init();
    // Notes the last moment the game ran (saved with the next save of the player record).
    void Tick();

    // Returns the live record, not a copy. Changes made through this reference bypass
    // ChangeUserData, so the caller must call SaveUserData2Local() afterwards or they stay in
    // memory until some later save. The reference is valid as long as the proxy exists.
    UserData& GetUserData() { return mUserData; }
    // Chosen when the proxy itself is const; it lets code read the whole record without being able
    // to change it.
    const UserData& GetUserData() const { return mUserData; }
    SettingData& GetSettingData() { return mSettingData; }
    LogData& GetLogData() { return mLogData; }
    TaichiData& GetTaichiData() { return mTaichiData; }

    // Saving and loading. A record that cannot be read is logged, kept aside and replaced by a new one.
    void SaveUserData2Local();
    // The inline settings setters end here through ChangeSettingData. Code that writes through
    // GetSettingData() has to make this call itself.
    void SaveSettingData();
    // There is no Change... helper for the log or Taichi records, so whoever edits them through
    // GetLogData() or GetTaichiData() must follow up with the matching save.
    void SaveLogData();
    void SaveTaichiData();
    void LoadUserDataFromLocal();
    void LoadSettingData();
    void LoadLogData();
    void LoadTaichiData();

    // --- levels ---
    int32_t CurLevel() const { return mUserData.curLevel; }
    // The main-level advance: past the last authored level a random earlier layout is drawn.
    void SetCurLevel(int32_t level);
    // There is no setter for this field alone. It is part of the player record, so it persists
    // with each save of that record.
    int32_t NextLevel() const { return mUserData.nextLevel; }
    int32_t CurLevelIndex() const { return mUserData.levelIndex; }
    // A plain assignment and save, with no range check: the caller must pass an index that fits
    // the current level.
    void SetCurLevelIndex(int32_t index) { ChangeUserData(mUserData.levelIndex, index); }
    int32_t CurBonusLevel() const { return mUserData.bonusLevel; }
    void SetCurBonusLevel(int32_t level);
    int32_t NextBonusLevel() const { return mUserData.nextBonusLevel; }
    // A constant answer that reads no progress. Whether a bonus level is due is a separate
    // question, put to IsNextBonusLevel().
    LevelType GetNextLevelType() const { return LevelType::Main; }
    LevelType LastLevelType() const { return mUserData.lastCompletedType; }
    void SetLastLevelType(LevelType type) { ChangeUserData(mUserData.lastCompletedType, type); }
    bool IsNextBonusLevel(int32_t curLevel) const;

    // --- items ---
    int32_t GetItemCount(int32_t itemId) const;
    // The shortcuts from here to PowerItemNum() fix item ids 1 to 7 in code. Renumbering those
    // items in the item table without changing these literals would make each shortcut count the
    // wrong item.
    int32_t Coins() const { return GetItemCount(1); }
    int32_t UndoItemNum() const { return GetItemCount(2); }
    int32_t ExchangeItemNum() const { return GetItemCount(3); }
    int32_t ShuffleItemNum() const { return GetItemCount(4); }
    int32_t ExpansionItemNum() const { return GetItemCount(5); }
    int32_t RvTicketItemNum() const { return GetItemCount(6); }
    int32_t PowerItemNum() const { return GetItemCount(7); }
    void UpdateItemCount(int32_t itemId, int32_t count);
    // Returns false, logs and changes nothing for an id the item table does not know.
    bool AddItem(int32_t itemId, int32_t count);
    void AddLimitedItem(int32_t itemId, int32_t count);
    // Timed effects are queried by ItemType, while stock counts such as GetItemCount() use the
    // integer item id. Keep the two apart when calling: an end stamp is a moment in time, not a
    // number of items held.
    int64_t GetLimitedItemEndStamp(ItemType itemType) const;
    bool IsInItemEffect(ItemType itemType) const;
    int64_t GetItemEffectRemainingSeconds(ItemType itemType) const;
    // Returns nothing, so a caller cannot learn from it whether the stock was sufficient. Ask
    // IsItemEnough() with the same id and count first.
    void ConsumeItem(int32_t itemId, int32_t count);
    bool IsItemEnough(int32_t itemId, int32_t count) const;
    bool IsPurchasable(int32_t itemId, int32_t count) const;
    int32_t GetItemUsedCount(ItemType itemType) const;
    void RecordItemUsedCount(int32_t itemId);

    // --- VIP privilege ---
    bool IsPrivilegeExpired() const;
    // Compares with the FOREVER marker exactly and reads no clock, so a privilege that merely ends
    // far in the future is not reported as permanent.
    bool IsPrivilegeForever() const { return mUserData.privilegeVo.endAtTimeStamp == PrivilegeVo::FOREVER; }
    int32_t GetMaxPowerCount() const;
    int32_t VipParkingCount() const;
    // endTimestamp PrivilegeVo::FOREVER: permanent. Fills the hearts to the privilege's maximum.
    void ActivePrivilege(int64_t endTimestamp);
    // An empty optional and an empty list are different results. Test for a value before
    // dereferencing it.
    std::optional<ItemList> VipDailyRewards() const;
    std::string GetPrivilegeDailyCoins() const;
    // The caller supplies the key for the day. Use the same key text here and in
    // SavePrivilegeTodayRewardsFlag(), otherwise a claim stored under one form is not found under
    // the other.
    bool IsClaimedPrivilegeTodayRewards(const std::string& todayKey) const;
    void SavePrivilegeTodayRewardsFlag(const std::string& todayKey);

    // --- rewards ---
    // Grants a reward list (card packs converted first, the list changed in place) and logs every grant.
    void ChapterRewardDataSaveAndLog(ItemList& rewards, const std::string& pos, bool openPack);
    // Takes the list as const and is itself const, so it neither converts packs nor grants items.
    // ChapterRewardDataSaveAndLog() already logs its grants; calling this for the same list as
    // well would log them twice.
    void ChapterRewardDataLog(const ItemList& rewards, const std::string& pos) const;

    // --- profile and counters (saved with the player record) ---
    const std::string& UserId() const { return mUserData.userId; }
    void SetUserId(const std::string& value) { ChangeUserData(mUserData.userId, value); }
    const std::string& UserName() const { return mUserData.userName; }
    void SetUserName(const std::string& value) { ChangeUserData(mUserData.userName, value); }
    int32_t AvatarId() const { return mUserData.avatarId; }
    void SetAvatarId(int32_t value) { ChangeUserData(mUserData.avatarId, value); }
    int32_t AvatarFrameId() const { return mUserData.avatarFrameId; }
    void SetAvatarFrameId(int32_t value) { ChangeUserData(mUserData.avatarFrameId, value); }
    int32_t AvatarBadgeId() const { return mUserData.avatarBadgeId; }
    void SetAvatarBadgeId(int32_t value) { ChangeUserData(mUserData.avatarBadgeId, value); }
    const std::string& Campaign() const { return mUserData.campaign; }
    void SetCampaign(const std::string& value) { ChangeUserData(mUserData.campaign, value); }
    int64_t RegTimeStamp() const { return mUserData.regTimeStamp; }
    void SetRegTimeStamp(int64_t value) { ChangeUserData(mUserData.regTimeStamp, value); }
    int64_t LastLoginTimeStamp() const { return mUserData.lastLoginTimeStamp; }
    void SetLastLoginTimeStamp(int64_t value) { ChangeUserData(mUserData.lastLoginTimeStamp, value); }
    int64_t PowerBeatTimeStamp() const { return mUserData.powerBeatTimeStamp; }
    void SetPowerBeatTimeStamp(int64_t value) { ChangeUserData(mUserData.powerBeatTimeStamp, value); }
    int32_t InterAdWatched() const { return mUserData.interAdWatched; }
    void SetInterAdWatched(int32_t value) { ChangeUserData(mUserData.interAdWatched, value); }
    int32_t RvAdWatched() const { return mUserData.rvAdWatched; }
    // Replaces the counter rather than adding to it. To count one more view, pass RvAdWatched() +
    // 1: a stored 4 becomes 5.
    void SetRvAdWatched(int32_t value) { ChangeUserData(mUserData.rvAdWatched, value); }
    // Also true during the no-ads period of the starter gift.
    bool HasPurchasedRemoveAds() const;
    // Writes only the purchase flag. Passing false does not ensure that HasPurchasedRemoveAds()
    // returns false, because the gift period can still make it true.
    void SetHasPurchasedRemoveAds(bool value) { ChangeUserData(mUserData.hasPurchasedRemoveAds, value); }
    // Reports just the stored flag and does not look at the remove-ads purchase, so code that
    // depends on both has to ask both.
    bool CanInterAdsShow() const { return mUserData.canInterAdsShow; }
    void SetCanInterAdsShow(bool value) { ChangeUserData(mUserData.canInterAdsShow, value); }
    bool FirstEnterGame() const { return mUserData.firstEnterGame; }
    void SetFirstEnterGame(bool value) { ChangeUserData(mUserData.firstEnterGame, value); }
    int32_t CurBoxProgress() const { return mUserData.curBoxProgress; }
    void SetCurBoxProgress(int32_t value) { ChangeUserData(mUserData.curBoxProgress, value); }
    int64_t LastOpenDayLoginTime() const { return mUserData.lastOpenDayLoginTime; }
    void SetLastOpenDayLoginTime(int64_t value) { ChangeUserData(mUserData.lastOpenDayLoginTime, value); }
    int32_t CurDayLoginIndex() const { return mUserData.curDayLoginIndex; }
    // 8 or more starts the 7-day calendar again at 1.
    void SetCurDayLoginIndex(int32_t value);
    int64_t LastOpenWheelTime() const { return mUserData.luckySpinVo.lastOpenWheelTime; }
    // The time is nested in luckySpinVo, which is part of the player record, so ChangeUserData is
    // the right helper here too.
    void SetLastOpenWheelTime(int64_t value) {
        ChangeUserData(mUserData.luckySpinVo.lastOpenWheelTime, value);
    }
    int32_t FailCountBeforeLevel5() const { return mUserData.failCountBeforeLevel5; }
    void SetFailCountBeforeLevel5(int32_t value) { ChangeUserData(mUserData.failCountBeforeLevel5, value); }
    int64_t LastAttributionLogTime() const { return mUserData.lastAttributionSessionLog; }
    void SetLastAttributionLogTime(int64_t value) {
        ChangeUserData(mUserData.lastAttributionSessionLog, value);
    }
    int32_t TimeOffset() const { return mUserData.timeOffset; }
    // Also moves the game clock at once.
    void SetTimeOffset(int32_t value);

    // --- settings (saved with the settings record) ---
    bool SoundOpened() const { return mSettingData.soundOpened; }
    void SetSoundOpened(bool value);
    bool MusicOpened() const { return mSettingData.musicOpened; }
    void SetMusicOpened(bool value);
    bool NotiOpened() const { return mSettingData.notiOpened; }
    void SetNotiOpened(bool value);
    bool VibrateOpened() const { return mSettingData.vibrate; }
    void SetVibrateOpened(bool value) { ChangeSettingData(mSettingData.vibrate, value); }
    // Inside the class, the name AnimType means this method. The type therefore has to be written
    // as merrowin::AnimType, here and in the setter; without the qualifier the setter's parameter
    // would not compile.
    merrowin::AnimType AnimType() const { return mSettingData.animType; }
    void SetAnimType(merrowin::AnimType value) { ChangeSettingData(mSettingData.animType, value); }
    bool PopGDPR() const { return mSettingData.popGDPR; }
    void SetPopGDPR(bool value) { ChangeSettingData(mSettingData.popGDPR, value); }
    bool PopNoti() const { return mSettingData.popNoti; }
    void SetPopNoti(bool value) { ChangeSettingData(mSettingData.popNoti, value); }
    bool PopProfile() const { return mSettingData.popProfile; }
    void SetPopProfile(bool value) { ChangeSettingData(mSettingData.popProfile, value); }
    bool PopRate() const { return mSettingData.popRate; }
    void SetPopRate(bool value) { ChangeSettingData(mSettingData.popRate, value); }
    bool HasHardTipPop() const { return mSettingData.popHardTip; }
    void SetHasHardTipPop(bool value) { ChangeSettingData(mSettingData.popHardTip, value); }
    bool NeedShowNextDayBubble() const { return mSettingData.needShowNextDayBubble; }
    void SetNeedShowNextDayBubble(bool value) {
        ChangeSettingData(mSettingData.needShowNextDayBubble, value);
    }
    int32_t BoxOpenCount() const { return mSettingData.boxOpenCount; }
    void SetBoxOpenCount(int32_t value) { ChangeSettingData(mSettingData.boxOpenCount, value); }
    int32_t LevelStartTimes() const { return mSettingData.levelStartTimes; }
    void SetLevelStartTimes(int32_t value);
    // Each of these guides has its own bool in the settings record. Marking the level 6 guide as
    // ended leaves the level 10 flag as it was.
    bool Level1GuideEnd() const { return mSettingData.level1GuideEnd; }
    void SetLevel1GuideEnd(bool value) { ChangeSettingData(mSettingData.level1GuideEnd, value); }
    bool Level6GuideEnd() const { return mSettingData.level6GuideEnd; }
    void SetLevel6GuideEnd(bool value) { ChangeSettingData(mSettingData.level6GuideEnd, value); }
    bool Level10GuideEnd() const { return mSettingData.level10GuideEnd; }
    void SetLevel10GuideEnd(bool value) { ChangeSettingData(mSettingData.level10GuideEnd, value); }
    bool Level12GuideEnd() const { return mSettingData.level12GuideEnd; }
    void SetLevel12GuideEnd(bool value) { ChangeSettingData(mSettingData.level12GuideEnd, value); }
    bool Level14GuideEnd() const { return mSettingData.level14GuideEnd; }
    void SetLevel14GuideEnd(bool value) { ChangeSettingData(mSettingData.level14GuideEnd, value); }
    bool Level16GuideEnd() const { return mSettingData.level16GuideEnd; }
    void SetLevel16GuideEnd(bool value) { ChangeSettingData(mSettingData.level16GuideEnd, value); }
    bool Level21GuideEnd() const { return mSettingData.level21GuideEnd; }
    void SetLevel21GuideEnd(bool value) { ChangeSettingData(mSettingData.level21GuideEnd, value); }
    bool LevelKeyLockGuideEnd() const { return mSettingData.levelKeyLockGuideEnd; }
    void SetLevelKeyLockGuideEnd(bool value) { ChangeSettingData(mSettingData.levelKeyLockGuideEnd, value); }
    bool LevelBombGuideEnd() const { return mSettingData.levelBombGuideEnd; }
    void SetLevelBombGuideEnd(bool value) { ChangeSettingData(mSettingData.levelBombGuideEnd, value); }
    bool LevelConjoinedGuideEnd() const { return mSettingData.levelConjoinedEnd; }
    void SetLevelConjoinedGuideEnd(bool value) { ChangeSettingData(mSettingData.levelConjoinedEnd, value); }
    // The step is stored apart from level16GuideEnd. Moving the step does not end the guide, and
    // ending the guide does not reset the step.
    int32_t Level16GuideStep() const { return mSettingData.level16GuideStep; }
    void SetLevel16GuideStep(int32_t value) { ChangeSettingData(mSettingData.level16GuideStep, value); }

    // --- computed queries ---
    float PayTotal() const { return mUserData.payTotal; }
    // Returns the stored counter without checking the date, so it is only right for today once the
    // day change has been applied to the record.
    int32_t LoginTimesToday() const { return mUserData.loginTimesToday; }
    int32_t LevelStarNum() const { return 0; }
    bool IsInIceBreakNoAdsTime() const;
    int32_t RvTodayWatched() const;
    void SetRvTodayWatched(int32_t value);
    int32_t RvTodayWatchedControl() const;
    void SetRvTodayWatchedControl(int32_t value);
    // 3 on a day without an entry.
    int32_t SnapDataTodayRecovered() const;
    void SetSnapDataTodayRecovered(int32_t value);
    // The reference follows later changes to the list. Do not hold iterators into it across
    // SetRecently3Consume() or AddRecentlyConsume(), since changing a vector can invalidate them.
    const std::vector<float>& Recently3Consume() const { return mUserData.recently3Consumes; }
    // Takes the list by value, so a caller that no longer needs its own can move it in.
    void SetRecently3Consume(std::vector<float> consumes);
    void AddRecentlyConsume(float consume);
    int32_t LastPaySinceDays() const;
    bool HasBeenRegisteredInDays(int32_t days) const;
    bool HasBeenRegisteredForDays(int32_t days) const;
    bool IsNewBeeForPurchase() const;
    int32_t DaysSinceLastLogin() const;
    int32_t GetActivityGroupDiffLevel(int32_t groupId) const;
    void UpdateActivityGroupDiffLevel(int32_t groupId, int32_t diffLevel);
    bool IsActivityGroupDiffListEmpty() const { return mUserData.activityGroupDiff.empty(); }
    // Unlike the setters above, this only assigns. The id reaches storage with the next save of
    // the player record, so it is lost if the game stops before one happens.
    void SetPlayingId(int32_t playingId) { mUserData.playingId = playingId; }
    void AddTotalPlayingSeconds(int64_t seconds);

    // --- tutorial guides and one-time analytics logs ---
    bool IsGuideCompletedById(int32_t id) const;
    void CompletedGuide(int32_t id);
    // Pairs with AddGuideLog(), as HasLoginLog() does with AddLoginLog(). For an event to go out
    // once, ask first, log it, then add exactly the same key.
    bool HasGuideLog(const std::string& eventKey) const;
    void AddGuideLog(const std::string& eventKey);
    bool HasLoginLog(const std::string& eventKey) const;
    void AddLoginLog(const std::string& eventKey);

    // --- ad revenue not yet reported ---
    // 0 when the stored text is not a number.
    float TaichiAdsRevenue() const;
    // Not saved; leaves a text that is not a number unchanged.
    void AddTaichiRevenue(double adRevenue);
    // Read TaichiAdsRevenue() before calling this, because the amount to report comes from the
    // stored text that is cleared here.
    void ClearTaichiRevenue();

    // --- coins won in the last level, still to fly into the coin bar (never saved) ---
    int32_t CoinInPool() const { return mCoinInPool; }
    // Affects only the pool and never the balance returned by Coins(). With 30 in the pool,
    // DelCoinsToPool(10) leaves 20 still to fly.
    void AddCoinsToPool(int32_t count) { mCoinInPool += count; }
    void DelCoinsToPool(int32_t count) { mCoinInPool -= count; }
    void ResetCoinInPool() { mCoinInPool = 0; }

    // Transient state of the home and win screens.
    int32_t mCoinInPool = 0;
    // Held in memory only, so it is false again whenever the proxy is created. FirstEnterGame() is
    // a different flag, kept in the player record.
    bool FirstEnterHome = false;
    std::vector<int32_t> winFlyCoins;
    bool homeSceneLevelWin = false;

private:
    // Field must refer to something inside mUserData, as that is the record saved afterwards.
    // Nothing compares old and new values, so each call saves, even for an unchanged value:
    // setting avatar, frame and badge one by one costs three saves.
    template <class Field, class Value> void ChangeUserData(Field& field, Value&& value) {
        // Forwarding lets a temporary be moved into the field, while a const reference, as the
        // string setters pass, is copied. The assignment must come before the save, or the old
        // value would be written.
        field = std::forward<Value>(value);
        SaveUserData2Local();
    }
    // The counterpart for fields of mSettingData. A player field passed here would change in
    // memory, but the settings record would be saved in its place.
    template <class Field, class Value> void ChangeSettingData(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        SaveSettingData();
    }

    void InternalInit();
    void FetchLastLogoutTimeStamp();

    // The records are held by value, so the references given out by the accessors point straight
    // at these members and must not outlive the proxy.
    UserData mUserData;
    SettingData mSettingData;
    LogData mLogData;
    TaichiData mTaichiData;
    engine::SaveSettings mNewTaichiSettings;
};

} // namespace merrowin
