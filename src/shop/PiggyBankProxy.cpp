/*
 * Keeps the piggy bank's coins, size and debt in the player record and takes its limits from the
 * global settings. Init reads the settings before it ticks, because the first tick takes the
 * starting coins from them. While the bank is running, CollectCoins adds a random amount per win
 * up to the capacity, and the size selects the limits, the amounts and the shop row. A sale's
 * coins are noted by OweCoins and struck off by ClearOwedCoins; a debt still present at the next
 * Init is paid there.
 */
#include "shop/PiggyBankProxy.h"

#include "engine/Log.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "shell/ConstDefine.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"
#include "tables/TableHelper.h"

#include <algorithm>
#include <string>

namespace merrowin {
namespace {

// One unreadable setting does not stop the others: it is logged and becomes an empty list, for
// which EntryOf answers [0, 0].
std::vector<std::vector<int32_t>> ParseSetting(const std::string& text, const char* name) {
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("piggy bank: ") + name + " unreadable: " + error.what());
        return {};
    }
}

void Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

} // namespace

// Needs a registered user proxy. The getters that may be called earlier, such as Level, test
// UserProxy::Instance() first and answer 0.
PiggyBankVo& PiggyBankProxy::Vo() const {
    return RegisteredProxy<UserProxy>().GetUserData().piggyBankVo;
}

void PiggyBankProxy::Init() {
    mState = BeforeTick;
    mPiggyBankCoinNum.clear();
    mEasyAddCoinNum.clear();
    mHardAddCoinNum.clear();
    if (const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig()) {
        mPiggyBankCoinNum = ParseSetting(global->PiggyBankCoinNum, "PiggyBankCoinNum");
        mEasyAddCoinNum = ParseSetting(global->PiggyBankCoinAddCoin1, "PiggyBankCoinAddCoin1");
        mHardAddCoinNum = ParseSetting(global->PiggyBankCoinAddCoin2, "PiggyBankCoinAddCoin2");
    }
    Tick();
    mPreFull = IsFull();
    ResetCoinNumRecord();
    PayOwedCoins();
}

void PiggyBankProxy::Tick() {
    if (!IsUnlock()) {
        mState = Locked;
        return;
    }
    if (mState == Running) return;
    PiggyBankVo& vo = Vo();
    // Zero rounds marks a bank that was never started. The state begins anew at each Init, so this
    // count is what keeps the starting coins from being given again. With a size-0 entry of [1000,
    // 3000] the bank starts at 1000, which already reaches the threshold.
    if (vo.rounds == 0) {
        vo.rounds = 1;
        vo.coinNum = GetCoinNumWhenUnLock();
        vo.level = 0;
        ResetCoinNumRecord();
    }
    mState = Running;
}

void PiggyBankProxy::CollectCoins(int32_t levelHard) {
    if (mState != Running) return;
    // Taken before the coins are added, so it stays false for the very win that fills the bank.
    mPreFull = IsFull();
    if (mPreFull) return;
    const int32_t amount = GetCoinCountWhenLevelComplete(levelHard);
    PiggyBankVo& vo = Vo();
    // The part above the capacity is lost: 2950 coins plus 120 with a capacity of 3000 gives 3000.
    vo.coinNum = std::min(vo.coinNum + amount, GetCapacity());
    Save();
}

bool PiggyBankProxy::IsUnlock() const {
    return UnlockHelper::IsPiggyBankUnlock();
}

// When the setting is missing the capacity is 0, so the bank counts as full and wins add nothing.
bool PiggyBankProxy::IsFull() const {
    return GetCollectedCoinCount() >= GetCapacity();
}

bool PiggyBankProxy::IsPurchasable() const {
    return GetCollectedCoinCount() >= GetCoinsLimitPurchasable();
}

int32_t PiggyBankProxy::GetCollectedCoinCount() const {
    return UserProxy::Instance() != nullptr ? Vo().coinNum : 0;
}

int32_t PiggyBankProxy::Level() const {
    return UserProxy::Instance() != nullptr ? Vo().level : 0;
}

std::vector<int32_t> PiggyBankProxy::EntryOf(const Entries& entries, const char* setting) const {
    // The clamp keeps a recorded size outside 0 to 2 from being used as an index; the next line
    // still checks that the setting has that entry and both its numbers.
    const int32_t level = std::clamp(Level(), 0, MAX_LEVEL);
    if (static_cast<size_t>(level) < entries.size() && entries[level].size() >= 2) return entries[level];
    OfferRules::WarnOnce(std::string("piggy bank: ") + setting + " has no [a, b] entry for size " +
                         std::to_string(level));
    return {0, 0};
}

int32_t PiggyBankProxy::GetCoinsLimitPurchasable() const {
    return EntryOf(mPiggyBankCoinNum, "PiggyBankCoinNum")[0];
}

int32_t PiggyBankProxy::GetCapacity() const {
    return EntryOf(mPiggyBankCoinNum, "PiggyBankCoinNum")[1];
}

int32_t PiggyBankProxy::GetCoinNumWhenUnLock() const {
    // Reads size 0 whatever the current size is, and needs only the first number of the entry,
    // unlike EntryOf.
    if (mPiggyBankCoinNum.empty() || mPiggyBankCoinNum[0].empty()) {
        OfferRules::WarnOnce("piggy bank: PiggyBankCoinNum has no entry for size 0");
        return 0;
    }
    return mPiggyBankCoinNum[0][0];
}

int32_t PiggyBankProxy::GetCoinCountWhenLevelComplete(int32_t levelHard) const {
    const std::vector<int32_t> range = levelHard != 0 ? EntryOf(mHardAddCoinNum, "PiggyBankCoinAddCoin2")
                                                      : EntryOf(mEasyAddCoinNum, "PiggyBankCoinAddCoin1");
    return CommonUtils::GetRandom(range[0], range[1]);
}

int32_t PiggyBankProxy::GetCurrentLevelShopId() const {
    namespace Shop = ConstDefine::ShopIdInTable;
    switch (Level()) {
    case 2:
        return Shop::PiggyBank3;
    case 1:
        return Shop::PiggyBank2;
    default:
        return Shop::PiggyBank1;
    }
}

// Wipes the coin count, so a caller that pays it out has to read it beforehand. Sizes go 0, 1, 2
// and then stay at 2.
void PiggyBankProxy::Reset() {
    PiggyBankVo& vo = Vo();
    vo.rounds += 1;
    vo.coinNum = 0;
    vo.level = std::min(vo.level + 1, MAX_LEVEL);
    ResetCoinNumRecord();
    // Comes last because it compares the emptied bank with the capacity of the new size.
    mPreFull = IsFull();
}

void PiggyBankProxy::ResetCoinNumRecord() {
    if (IsUnlock()) mCoinNumWhenEnterGameView = GetCollectedCoinCount();
}

void PiggyBankProxy::OweCoins(int32_t coins) {
    // Debts add up: unpaid sales of 1000 and 2000 owe 3000. A negative amount counts as 0.
    Vo().owedCoins += std::max(coins, 0);
    Save();
}

int32_t PiggyBankProxy::OwedCoins() const {
    return UserProxy::Instance() != nullptr ? Vo().owedCoins : 0;
}

void PiggyBankProxy::ClearOwedCoins() {
    if (UserProxy::Instance() != nullptr) Vo().owedCoins = 0;
}

void PiggyBankProxy::PayOwedCoins() {
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr || Vo().owedCoins <= 0) return;
    ItemList coins = {{ConstDefine::ItemId::Coin, Vo().owedCoins}};
    engine::Log::Info("piggy bank: paying " + std::to_string(Vo().owedCoins) +
                      " coins of a purchase whose reward did not come");
    // The amount is already copied into the list, and the debt is zeroed before the grant, so a
    // save made by the grant holds both the coins and the cleared debt. In the other order that
    // save would still show the debt, and the next Init could pay it again.
    Vo().owedCoins = 0;
    user->ChapterRewardDataSaveAndLog(coins, REWARD_TAG, true);
}

} // namespace merrowin
