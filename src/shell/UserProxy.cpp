/*
 * Owns the player record, settings, analytics log and ad revenue, and moves them between memory
 * and disk. Init loads all four before it saves anything, because an early save would replace
 * stored data with defaults; only then does it stamp the login. After that, setters typically
 * change a field and write the whole record at once, while a few touch memory only and rely on a
 * later save. Save errors are logged in the shared helpers, so play continues on the data in
 * memory.
 */
#include "shell/UserProxy.h"

#include "engine/Facade.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "features/events/UICollectionCardPackView.h"
#include "framework/FixedSeedRandom.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/BasePlatform.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/LoginManager.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace merrowin {
namespace {

constexpr int32_t COIN = 1;
constexpr int32_t UNDO = 2;
// The one item whose count is capped, by GetMaxPowerCount.
constexpr int32_t HEART = 7;
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int32_t SNAPSHOT_RECOVERIES_PER_DAY = 3;

int64_t Now() {
    return TimeTool::GetCurTimeStamp();
}

// Limits instead of wrapping: 2147483647 + 5, summed in 64 bits, stays 2147483647.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Day number in local time, so two stamps minutes apart on either side of local midnight differ.
int64_t LocalDay(int64_t stamp) {
    return TimeTool::GetLocalTimeStampDays(TimeTool::UnixTimeStampToDateTime(stamp));
}

// An item list of the global configuration; a text that is not one is logged and gives nothing.
ItemList GlobalItemList(const std::string Tab_Globalconfig::*setting, const char* name) {
    // The member pointer selects the setting; `name` serves the log messages alone.
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!config) {
        engine::Log::Error(std::string("no global configuration for ") + name);
        return {};
    }
    try {
        return StringTool::ParseItemList(config->*setting);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error(std::string("globalconfig ") + name + ": " + e.what());
        return {};
    }
}

// The whole text must be one finite number. "1.5" parses, while "1,5", "1.5 ", "inf" and an empty
// text give nothing. from_chars ignores the locale, so the device language cannot change the
// result.
std::optional<double> ParseRevenue(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// to_chars writes the shortest text that reads back as the same double, so repeated parse and
// format rounds add no error of their own.
std::string FormatRevenue(double value) {
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

template <class Value> bool Contains(const std::vector<Value>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// False when the value was there already.
template <class Value> bool AppendOnce(std::vector<Value>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// Drops from the front, where the oldest amounts are: {1, 2, 3, 4} becomes {2, 3, 4}.
void TrimToLastThree(std::vector<float>& consumes) {
    if (consumes.size() > 3) consumes.erase(consumes.begin(), consumes.end() - 3);
}

template <class Record>
void SaveRecord(const char* key, const Record& record, const engine::SaveSettings& settings,
                const char* what) {
    // The caller is not told of a failed write. The change stays in memory, and the next save
    // writes the complete record again.
    try {
        engine::SaveFile::Save(key, engine::ToJson(record), settings);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Error(std::string(what) + " not saved: " + e.what());
    }
}

enum class Loaded { Stored, Absent, Unusable };

// The record stored under `key` merged into a fresh one; Unusable is logged.
template <class Record>
Loaded ReadRecord(const char* key, Record& fresh, const engine::SaveSettings& settings, const char* what,
                  std::string& error) {
    std::optional<nlohmann::json> stored;
    try {
        stored = engine::SaveFile::Load(key, settings);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Error(std::string(what) + " could not be read: " + e.what());
        return Loaded::Unusable;
    }
    if (!stored) return Loaded::Absent;
    // `error` is filled only here, when the file decoded but its content did not fit. LoadRecord
    // uses that to tell this case from a file that could not be decoded.
    try {
        engine::MergeFromJson(*stored, fresh);
    } catch (const engine::RecordError& e) {
        error = e.what();
        return Loaded::Unusable;
    }
    return Loaded::Stored;
}

// Loads `record` from its key. A stored value that does not fit the record is logged, its file is
// kept aside as a copy, and the file's backup is tried in its place (a file that does not decode is
// kept aside and replaced by its backup by the save layer). When nothing usable is left the record
// stays as it is and the backup is moved aside, so the new record's first save cannot replace it:
// nothing is lost and the game starts. True when a stored record was loaded.
template <class Record>
bool LoadRecord(const char* key, Record& record, const engine::SaveSettings& settings, const char* what) {
    Record fresh;
    std::string error;
    Loaded loaded = ReadRecord(key, fresh, settings, what, error);
    // An empty `error` with Unusable means the save layer itself failed, and it has already tried
    // the backup.
    if (loaded == Loaded::Unusable && !error.empty()) {
        // Copied before RestoreBackup puts the backup in the file's place; afterwards the
        // unreadable content would be gone.
        std::filesystem::path copy = engine::SaveFile::KeepAside(settings);
        engine::Log::Error(
            std::string(what) + " could not be read: " + error +
            (copy.empty() ? std::string() : "; the file is kept as \"" + copy.filename().string() + "\""));
        if (engine::SaveFile::RestoreBackup(settings)) {
            // The failed merge may have filled some fields already, so the backup starts from a
            // clean record.
            fresh = Record();
            error.clear();
            loaded = ReadRecord(key, fresh, settings, what, error);
            if (loaded == Loaded::Stored) engine::Log::Warning(std::string(what) + " taken from the backup");
            if (!error.empty())
                engine::Log::Error(std::string(what) + " in the backup could not be read: " + error);
        }
    }
    // `record` is assigned only after a complete read, so a failed load leaves the caller's
    // defaults untouched.
    if (loaded == Loaded::Stored) {
        record = std::move(fresh);
        return true;
    }
    // Absent skips this branch: a first start has no old data to protect.
    if (loaded == Loaded::Unusable) {
        engine::SaveFile::KeepBackupAside(settings);
        engine::Log::Error(std::string(what) + " starts anew");
    }
    return false;
}

} // namespace

// Ad revenue lives in a file of its own; the other three records use the default save settings.
UserProxy::UserProxy()
    : engine::Proxy(NAME), mNewTaichiSettings(engine::SaveSettings::File(NEW_TAICHI_DATA_FILE)) {}

// Null when there is no facade, for instance before start-up, so callers have to check.
UserProxy* UserProxy::Instance() {
    engine::Facade* facade = engine::Facade::TryInstance();
    return facade ? facade->RetrieveProxy<UserProxy>(NAME) : nullptr;
}

// The settings are saved right after popRate is cleared, so the flag starts false in each run
// whatever was stored.
void UserProxy::Init() {
    LoginManager::Instance().Login(LoginType::ANONY);
    LoadUserDataFromLocal();
    LoadSettingData();
    LoadLogData();
    LoadTaichiData();
    mSettingData.popRate = false;
    SaveSettingData();
    InternalInit();
}

// Needs the loaded record: run on defaults, it would register the player again and invent a new
// name.
void UserProxy::InternalInit() {
    const int64_t now = Now();
    if (mUserData.regTimeStamp < 1) {
        mUserData.regTimeStamp = now;
        SaveUserData2Local();
    }
    if (mUserData.userId.empty()) SetUserId(BasePlatform::Instance().GetUdid());
    // Uses the last four characters of the id, or all of a shorter one: "abcdef12" gives
    // "Playeref12". The id must be set before this.
    if (mUserData.userName.empty()) {
        const std::string& id = mUserData.userId;
        SetUserName("Player" + id.substr(id.size() > 4 ? id.size() - 4 : 0));
    }
    if (mUserData.lastLogoutTimeStamp == 0) mUserData.lastLogoutTimeStamp = now;
    // The previous login has to be taken over before recentlyLoginTimeStamp is overwritten below.
    // A first run has none and uses the current time.
    mUserData.lastLoginTimeStamp =
        mUserData.recentlyLoginTimeStamp >= 1 ? mUserData.recentlyLoginTimeStamp : now;
    mUserData.recentlyLoginTimeStamp = now;
    // On a first run both stamps are equal, so the count goes from 0 to 1.
    mUserData.loginTimesToday =
        LocalDay(mUserData.lastLoginTimeStamp) == LocalDay(now) ? mUserData.loginTimesToday + 1 : 1;
    SaveUserData2Local();
    GameLogManager::Instance().SendAttributionSessionStart();
}

void UserProxy::Tick() {
    FetchLastLogoutTimeStamp();
}

// Memory only: writing the record on each tick would be costly, and the next save carries the
// stamp along.
void UserProxy::FetchLastLogoutTimeStamp() {
    mUserData.lastLogoutTimeStamp = Now();
}

// --- saving and loading ---

void UserProxy::SaveUserData2Local() {
    SaveRecord(USER_DATA_SAVE_KEY, mUserData, {}, "player record");
}

void UserProxy::SaveSettingData() {
    SaveRecord(SETTING_DATA_SAVE_KEY, mSettingData, {}, "settings");
}

void UserProxy::SaveLogData() {
    SaveRecord(LOG_DATA_SAVE_KEY, mLogData, {}, "analytics log");
}

void UserProxy::SaveTaichiData() {
    SaveRecord(NEW_TAICHI_DATA_SAVE_KEY, mTaichiData, mNewTaichiSettings, "ad revenue record");
}

void UserProxy::LoadUserDataFromLocal() {
    if (LoadRecord(USER_DATA_SAVE_KEY, mUserData, {}, "player record")) {
        // The clock shift comes first, because the Now() passed to the repairs must already be on
        // the shifted game clock.
        TimeTool::timeOffset = mUserData.timeOffset;
        mUserData.FixUpAfterLoad(Now());
        // The flag is set before AddItem, which saves the record; the gift and its mark therefore
        // reach the disk together.
        if (!mUserData.giveUndoItem) {
            mUserData.giveUndoItem = true;
            AddItem(UNDO, 3);
        }
        return;
    }
    // A new player gets the configured starting items instead of the undo gift, so the gift counts
    // as settled. Entries with fewer than two numbers are skipped.
    mUserData.giveUndoItem = true;
    for (const auto& pair : GlobalItemList(&Tab_Globalconfig::InitialItemNum, "InitialItemNum"))
        if (pair.size() >= 2) AddItem(pair[0], pair[1]);
}

void UserProxy::LoadSettingData() {
    LoadRecord(SETTING_DATA_SAVE_KEY, mSettingData, {}, "settings");
}

void UserProxy::LoadLogData() {
    LoadRecord(LOG_DATA_SAVE_KEY, mLogData, {}, "analytics log");
}

void UserProxy::LoadTaichiData() {
    LoadRecord(NEW_TAICHI_DATA_SAVE_KEY, mTaichiData, mNewTaichiSettings, "ad revenue record");
}

// --- levels ---

void UserProxy::SetCurLevel(int32_t level) {
    const int32_t last = ConstDefine::CUR_MAX_LEVEL;
    // One past the last authored level is the ceiling: with 100 levels, 105 is stored as 101,
    // which is what selects the repeat branch below.
    mUserData.curLevel = static_cast<int32_t>(std::min<int64_t>(level, int64_t{last} + 1));
    if (mUserData.curLevel <= last) {
        mUserData.nextLevel = mUserData.curLevel;
        mUserData.passedLevel = mUserData.curLevel - 1;
    } else {
        // With fewer authored levels than the repeats start at, every level repeats.
        const int32_t first = last >= FIRST_REPEAT_LEVEL ? FIRST_REPEAT_LEVEL : 1;
        int32_t drawn = engine::Random::Range(first, last + 1);
        // Avoids playing the same layout twice in a row by stepping down one, or up from level 1.
        // With a single authored level the repeat cannot be avoided.
        if (drawn == mUserData.nextLevel) drawn = drawn > 1 ? drawn - 1 : std::min(last, drawn + 1);
        mUserData.nextLevel = drawn;
        // curLevel no longer grows here, so each call counts as one more level passed.
        mUserData.passedLevel += 1;
        mUserData.nextSeed = FixedSeedRandom::GeneratorSeed();
    }
    SaveUserData2Local();
}

void UserProxy::SetCurBonusLevel(int32_t level) {
    const int32_t last = ConstDefine::CUR_MAX_BONUS_LEVEL;
    mUserData.bonusLevel = static_cast<int32_t>(std::min<int64_t>(level, int64_t{last} + 1));
    if (mUserData.bonusLevel <= last) {
        mUserData.nextBonusLevel = mUserData.bonusLevel;
    } else {
        int32_t drawn = engine::Random::Range(1, last + 1);
        // Steps down like the main levels, but wraps from 1 to the last: with 10 bonus levels a
        // repeated 1 becomes 10 and a repeated 4 becomes 3.
        if (drawn == mUserData.nextBonusLevel) drawn = drawn == 1 ? last : drawn - 1;
        mUserData.nextBonusLevel = drawn;
    }
    SaveUserData2Local();
}

// The schedule's first group lists single levels; its last group is a pattern that repeats after
// them, with its final number as the cycle length. With first {3, 8} and last {4, 10}, level 4
// matches since 4 - 1 is in the first group. Level 13 has offset 13 - 8 - 1 = 4 and matches the
// pattern, as does level 23 with offset 14, one turn later.
bool UserProxy::IsNextBonusLevel(int32_t curLevel) const {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!config) return false;
    ItemList schedule;
    try {
        schedule = StringTool::ParseItemList(config->BonuslevelLevelneed);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error(std::string("globalconfig BonuslevelLevelneed: ") + e.what());
        return false;
    }
    // The calls to front() and back() below need non-empty groups.
    if (schedule.empty() || schedule.front().empty() || schedule.back().empty()) return false;
    const auto& first = schedule.front();
    if (std::find(first.begin(), first.end(), curLevel - 1) != first.end()) return true;
    const int64_t cycle = schedule.back().back();
    // Guards the division and remainder below against a zero cycle.
    if (cycle <= 0) return false;
    const int64_t offset = int64_t{curLevel} - first.back() - 1;
    int64_t turns = offset / cycle;
    // An exact multiple belongs to the end of its turn. With cycle 10, offset 10 must stay 10 to
    // match the pattern's final number; without this it would become 0.
    if (offset % cycle == 0 && turns > 0) --turns;
    const int64_t inCycle = offset - cycle * turns;
    const auto& last = schedule.back();
    return std::find(last.begin(), last.end(), inCycle) != last.end();
}

// --- items ---

int32_t UserProxy::GetItemCount(int32_t itemId) const {
    auto it = mUserData.itemCount.find(itemId);
    return it == mUserData.itemCount.end() ? 0 : it->second;
}

// Sets the count outright, unlike AddItem. Negative counts become 0, and a change of coins also
// tells the coin view.
void UserProxy::UpdateItemCount(int32_t itemId, int32_t count) {
    count = std::max(count, 0);
    if (itemId == HEART) count = std::min(count, GetMaxPowerCount());
    mUserData.itemCount[itemId] = count;
    if (itemId == COIN) SendNotification(NotiName::UPDATE_COIN_VIEW);
    SaveUserData2Local();
}

// False means the item table has no such id and nothing was changed. Timed items extend an effect;
// others add to the count.
bool UserProxy::AddItem(int32_t itemId, int32_t count) {
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    if (!item) {
        engine::Log::Error("item " + std::to_string(itemId) + " is not in the item table; not granted");
        return false;
    }
    if (item->EffectType == 1) {
        AddLimitedItem(itemId, count);
    } else {
        // Summed in 64 bits so that a large grant cannot overflow before it is limited.
        int64_t total = int64_t{GetItemCount(itemId)} + count;
        // UpdateItemCount applies the same cap; this path writes the map itself and has to repeat
        // it.
        if (itemId == HEART) total = std::clamp<int64_t>(total, 0, GetMaxPowerCount());
        mUserData.itemCount[itemId] = Saturated(total);
    }
    SaveUserData2Local();
    return true;
}

void UserProxy::AddLimitedItem(int32_t itemId, int32_t count) {
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    if (!item) return;
    const auto type = static_cast<ItemType>(item->ItemType);
    // A running effect is extended and an ended one restarts from now. At time 1000 with Value1
    // 300 and count 2, an end of 1600 becomes 2200, while an end of 400 becomes 1600. AddItem does
    // the saving.
    const int64_t from = std::max(GetLimitedItemEndStamp(type), Now());
    mUserData.limitedItemAttr[type] = from + int64_t{count} * item->Value1;
}

int64_t UserProxy::GetLimitedItemEndStamp(ItemType itemType) const {
    auto it = mUserData.limitedItemAttr.find(itemType);
    return it == mUserData.limitedItemAttr.end() ? 0 : it->second;
}

bool UserProxy::IsInItemEffect(ItemType itemType) const {
    return Now() < GetLimitedItemEndStamp(itemType);
}

int64_t UserProxy::GetItemEffectRemainingSeconds(ItemType itemType) const {
    return std::max<int64_t>(0, GetLimitedItemEndStamp(itemType) - Now());
}

// All or nothing: with too few held, nothing is taken and no error is raised. Callers that need to
// know ask IsItemEnough first.
void UserProxy::ConsumeItem(int32_t itemId, int32_t count) {
    const int32_t held = GetItemCount(itemId);
    if (held >= count) UpdateItemCount(itemId, held - count);
}

bool UserProxy::IsItemEnough(int32_t itemId, int32_t count) const {
    return GetItemCount(itemId) >= count;
}

bool UserProxy::IsPurchasable(int32_t itemId, int32_t count) const {
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    // The price is multiplied in 64 bits, so a large count cannot wrap to a small cost. An unknown
    // item cannot be bought.
    return item && Coins() >= int64_t{count} * TableHelper::GetItemPrice(*item);
}

int32_t UserProxy::GetItemUsedCount(ItemType itemType) const {
    auto it = mUserData.itemUsedCount.find(itemType);
    return it == mUserData.itemUsedCount.end() ? 0 : it->second;
}

void UserProxy::RecordItemUsedCount(int32_t itemId) {
    // Only the boosters are counted; their item ids equal their item types, which makes the cast
    // below valid.
    if (itemId < 2 || itemId > 5) return;
    mUserData.itemUsedCount[static_cast<ItemType>(itemId)] += 1;
    SaveUserData2Local();
}

// --- VIP privilege ---

bool UserProxy::IsPrivilegeExpired() const {
    return mUserData.privilegeVo.IsExpired(Now());
}

// Checked on each call, so the cap returns to the default as soon as the privilege ends, without a
// separate step.
int32_t UserProxy::GetMaxPowerCount() const {
    return IsPrivilegeExpired() ? DEFAULT_MAX_POWER : mUserData.privilegeVo.maxPowerLimit;
}

int32_t UserProxy::VipParkingCount() const {
    return IsPrivilegeExpired() ? 0 : mUserData.privilegeVo.extraVipParking;
}

void UserProxy::ActivePrivilege(int64_t endTimestamp) {
    PrivilegeVo& vo = mUserData.privilegeVo;
    vo.endAtTimeStamp = endTimestamp;
    vo.maxPowerLimit = PRIVILEGE_MAX_POWER;
    vo.extraVipParking = 1;
    vo.dailyFreeReward = GetPrivilegeDailyCoins();
    vo.claimTodayRewardKey = std::string();
    // Must come last: the heart cap is read from the privilege fields set above, and this call
    // also saves them.
    UpdateItemCount(HEART, PRIVILEGE_MAX_POWER);
}

// No value means the privilege has expired; an empty list means it is active but the configuration
// gave no usable rewards.
std::optional<ItemList> UserProxy::VipDailyRewards() const {
    if (IsPrivilegeExpired()) return std::nullopt;
    return GlobalItemList(&Tab_Globalconfig::VipDailyCoins, "VipDailyCoins");
}

std::string UserProxy::GetPrivilegeDailyCoins() const {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    return config ? config->VipDailyCoins : std::string();
}

bool UserProxy::IsClaimedPrivilegeTodayRewards(const std::string& todayKey) const {
    return mUserData.privilegeVo.IsTodayCoinRewards(todayKey);
}

void UserProxy::SavePrivilegeTodayRewardsFlag(const std::string& todayKey) {
    mUserData.privilegeVo.SaveClaimTodayRewardsFlag(todayKey);
    SaveUserData2Local();
}

// --- rewards ---

void UserProxy::ChapterRewardDataSaveAndLog(ItemList& rewards, const std::string& pos, bool openPack) {
    // Works on the caller's list, so after the call `rewards` shows what was really granted.
    if (RewardDataWrapper::ShouldConvertCardPacks()) RewardDataWrapper::ConvertCardPacks(rewards);
    ItemList packs;
    for (const auto& pair : rewards) {
        if (pair.size() < 2) continue;
        // Coins take their own path and log event, and skip the item grant below.
        if (pair[0] == COIN) {
            ItemManager::Instance().ReceviveCoins(pair[1], pos);
            GameLogManager::Instance().SendGetCoinsLog(pair[1], pos);
            continue;
        }
        // An item the table does not know is logged by the grant and skipped; the rest still arrives.
        if (!ItemManager::Instance().AddItem(pair[0], ItemManager::ToCount(pair[1]))) continue;
        GameLogManager::Instance().SendGetToolsLog(pair[0], pair[1], pos);
        const Tab_Item* item = TableManager::GetItemByID(pair[0]);
        // Packs are collected and shown in one window after the loop, once all rewards have been
        // granted.
        if (item->ItemType == static_cast<int32_t>(ItemType::Collection_Pack)) packs.push_back(pair);
    }
    if (!packs.empty() && openPack)
        UIManager::Instance().OpenUIWindow<UICollectionCardPackView>()->Refresh({packs});
}

// Logs rewards without granting them. Unlike the method above, it does not convert card packs or
// check ids against the item table.
void UserProxy::ChapterRewardDataLog(const ItemList& rewards, const std::string& pos) const {
    for (const auto& pair : rewards) {
        if (pair.size() < 2) continue;
        if (pair[0] == COIN)
            GameLogManager::Instance().SendGetCoinsLog(pair[1], pos);
        else
            GameLogManager::Instance().SendGetToolsLog(pair[0], pair[1], pos);
    }
}

// --- profile and counters ---

bool UserProxy::HasPurchasedRemoveAds() const {
    // Also true while a timed ad-free effect runs, so it does not prove a purchase.
    return mUserData.hasPurchasedRemoveAds || IsInIceBreakNoAdsTime();
}

void UserProxy::SetCurDayLoginIndex(int32_t value) {
    // Seven login days form a round: 8 or more starts again at 1.
    mUserData.curDayLoginIndex = value >= 8 ? 1 : value;
    SaveUserData2Local();
}

void UserProxy::SetTimeOffset(int32_t value) {
    mUserData.timeOffset = value;
    // The record and the running clock have to change together, otherwise the shift would take
    // effect only after the next load.
    TimeTool::timeOffset = value;
    SaveUserData2Local();
}

// --- settings ---

void UserProxy::SetSoundOpened(bool value) {
    mSettingData.soundOpened = value;
    SaveSettingData();
    GameLogManager::Instance().LogSoundState(value);
}

void UserProxy::SetMusicOpened(bool value) {
    mSettingData.musicOpened = value;
    SaveSettingData();
    GameLogManager::Instance().LogMusicState(value);
}

void UserProxy::SetNotiOpened(bool value) {
    // Notifications already scheduled are withdrawn when the player switches them off; switching
    // on schedules nothing here.
    if (!value) NativeManager::RemoveLocalNoti();
    mSettingData.notiOpened = value;
    SaveSettingData();
}

void UserProxy::SetLevelStartTimes(int32_t value) {
    mSettingData.levelStartTimes = value;
    GameLogManager::Instance().SendStartTimesEventWhenRegisterTimeLess7days(value);
    SaveSettingData();
}

// --- computed queries ---

bool UserProxy::IsInIceBreakNoAdsTime() const {
    return Now() < GetLimitedItemEndStamp(ItemType::RemoveAds);
}

// Yesterday's entry has another key, so the count reads 0 after the day changes.
int32_t UserProxy::RvTodayWatched() const {
    auto it = mUserData.todayRvWatched.find(TimeTool::GetLocalTodayKey());
    return it == mUserData.todayRvWatched.end() ? 0 : it->second;
}

void UserProxy::SetRvTodayWatched(int32_t value) {
    mUserData.todayRvWatched[TimeTool::GetLocalTodayKey()] = value;
    SaveUserData2Local();
}

int32_t UserProxy::RvTodayWatchedControl() const {
    auto it = mUserData.todayRvWatchedControl.find(TimeTool::GetLocalTodayKey());
    return it == mUserData.todayRvWatchedControl.end() ? 0 : it->second;
}

void UserProxy::SetRvTodayWatchedControl(int32_t value) {
    mUserData.todayRvWatchedControl[TimeTool::GetLocalTodayKey()] = value;
    SaveUserData2Local();
}

// Uses GetNewLocalTodayKey, as its setter does; the ad counters use another key function, and the
// two must not be mixed.
int32_t UserProxy::SnapDataTodayRecovered() const {
    auto it = mUserData.todaySnapDataRecovered.find(TimeTool::GetNewLocalTodayKey());
    return it == mUserData.todaySnapDataRecovered.end() ? SNAPSHOT_RECOVERIES_PER_DAY : it->second;
}

void UserProxy::SetSnapDataTodayRecovered(int32_t value) {
    mUserData.todaySnapDataRecovered[TimeTool::GetNewLocalTodayKey()] = value;
    SaveUserData2Local();
}

void UserProxy::SetRecently3Consume(std::vector<float> consumes) {
    TrimToLastThree(consumes);
    mUserData.recently3Consumes = std::move(consumes);
    SaveUserData2Local();
}

// Stamp, total and list are updated before the one save, so they stay in step. With {1, 2, 3}
// held, adding 4 leaves {2, 3, 4} and raises the total by 4.
void UserProxy::AddRecentlyConsume(float consume) {
    mUserData.lastPayTimeStamp = Now();
    mUserData.payTotal += consume;
    mUserData.recently3Consumes.push_back(consume);
    TrimToLastThree(mUserData.recently3Consumes);
    SaveUserData2Local();
    // A purchase must survive the app being killed right after it.
    engine::SaveFile::Commit();
}

// -1 when no payment is recorded. Days are rounded down even if the clock went back: 90000 seconds
// give 1, and -90000 give -2.
int32_t UserProxy::LastPaySinceDays() const {
    if (mUserData.lastPayTimeStamp == 0) return -1;
    const int64_t elapsed = Now() - mUserData.lastPayTimeStamp;
    const int64_t days = elapsed / SECONDS_PER_DAY - (elapsed % SECONDS_PER_DAY < 0 ? 1 : 0);
    return Saturated(days);
}

// Exact opposite of HasBeenRegisteredForDays: a player registered exactly seven days ago is still
// within 7 days.
bool UserProxy::HasBeenRegisteredInDays(int32_t days) const {
    return Now() - mUserData.regTimeStamp <= int64_t{days} * SECONDS_PER_DAY;
}

bool UserProxy::HasBeenRegisteredForDays(int32_t days) const {
    return Now() - mUserData.regTimeStamp > int64_t{days} * SECONDS_PER_DAY;
}

// True for a player without purchases whose registration is more than seven days old.
bool UserProxy::IsNewBeeForPurchase() const {
    return mUserData.payTotal <= 0 && HasBeenRegisteredForDays(7);
}

// Whole days only: a gap of 47 hours counts as 1.
int32_t UserProxy::DaysSinceLastLogin() const {
    return Saturated((mUserData.recentlyLoginTimeStamp - mUserData.lastLogoutTimeStamp) / SECONDS_PER_DAY);
}

int32_t UserProxy::GetActivityGroupDiffLevel(int32_t groupId) const {
    auto it = mUserData.activityGroupDiff.find(groupId);
    return it == mUserData.activityGroupDiff.end() ? 2 : std::clamp(it->second, 1, 3);
}

// Neither limits the value nor saves the record; the getter does the limiting, and a later save
// stores it.
void UserProxy::UpdateActivityGroupDiffLevel(int32_t groupId, int32_t diffLevel) {
    mUserData.activityGroupDiff[groupId] = diffLevel;
}

void UserProxy::AddTotalPlayingSeconds(int64_t seconds) {
    const int64_t before = mUserData.totalPlayingSeconds;
    mUserData.totalPlayingSeconds += seconds;
    // Gets the totals from before and after, so the old one must be kept before adding.
    GameLogManager::Instance().SendTotalPlayingSecondsInSeven(before, mUserData.totalPlayingSeconds);
    SaveUserData2Local();
}

// --- tutorial guides and one-time logs ---

bool UserProxy::IsGuideCompletedById(int32_t id) const {
    return Contains(mSettingData.guideCompletedList, id);
}

void UserProxy::CompletedGuide(int32_t id) {
    // The file is written only when the id is new; repeated calls cost no save. The log lists
    // below work the same way.
    if (AppendOnce(mSettingData.guideCompletedList, id)) SaveSettingData();
}

bool UserProxy::HasGuideLog(const std::string& eventKey) const {
    return Contains(mLogData.guideLog, eventKey);
}

void UserProxy::AddGuideLog(const std::string& eventKey) {
    if (AppendOnce(mLogData.guideLog, eventKey)) SaveLogData();
}

bool UserProxy::HasLoginLog(const std::string& eventKey) const {
    return Contains(mLogData.loginLog, eventKey);
}

void UserProxy::AddLoginLog(const std::string& eventKey) {
    if (AppendOnce(mLogData.loginLog, eventKey)) SaveLogData();
}

// --- ad revenue ---

float UserProxy::TaichiAdsRevenue() const {
    return static_cast<float>(ParseRevenue(mTaichiData.revenue).value_or(0));
}

// Changes memory only; SaveTaichiData stores it. The sum is kept as text: "0.5" plus 0.25 becomes
// "0.75".
void UserProxy::AddTaichiRevenue(double adRevenue) {
    std::optional<double> held = ParseRevenue(mTaichiData.revenue);
    // A text that is not a number would otherwise swallow every later amount.
    if (!held)
        engine::Log::Warning("ad revenue text \"" + mTaichiData.revenue + "\" is not a number; counted as 0");
    mTaichiData.revenue = FormatRevenue(held.value_or(0) + adRevenue);
}

// Saved at once, so revenue cleared here does not come back at the next start.
void UserProxy::ClearTaichiRevenue() {
    mTaichiData.revenue = "0";
    SaveTaichiData();
}

} // namespace merrowin
