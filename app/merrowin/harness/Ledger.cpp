#include "Ledger.h"

#include "OpenWindows.h"
#include "engine/Engine.h"
#include "features/daily/PassNewItem.h"
#include "features/events/WinningStreakProxy.h"
#include "shell/ItemType.h"
#include "framework/StringTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "platform/StoreService.h"
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/Commands.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/level/GuideItemView.h"

#include <algorithm>
#include <utility>

namespace merrowin::app {

namespace {

constexpr std::int32_t COINS = 1;

// The events of which one press sends at most one: a press buys once, and retries, leaves or
// revives a level once.
constexpr std::string_view ONCE_PER_PRESS[] = {"UseCoins", "RetryGame", "ExitGame", "ReviveGame"};

// The items whose counts the tool events carry after each grant or spend, by their keys.
constexpr std::pair<std::int32_t, std::string_view> HOLDING_KEYS[] = {
    {2, "res_undo"}, {3, "res_carcolor"}, {4, "res_queueshuffle"}, {5, "res_vip"}};

// Level modes that send "WinGame" when completed: main, timed and daily-challenge levels (a bonus
// level logs its coins only).
bool SendsWinGame(std::int64_t mode) {
    return mode == static_cast<std::int64_t>(GamePlayMode::MainLevel) ||
           mode == static_cast<std::int64_t>(GamePlayMode::TimerLevel) ||
           mode == static_cast<std::int64_t>(GamePlayMode::DailyChallengeLevel);
}

std::string ItemName(std::int32_t id) {
    return id == COINS ? std::string("coins") : "item " + std::to_string(id);
}

// Notifications reach the ledger in the stream of events, so both are taken in the order they came.
constexpr std::string_view NOTIFICATION_MARK = "notification ";

} // namespace

const std::vector<UnloggedGrant>& UnloggedGrants() {
    static const std::vector<UnloggedGrant> grants{
        {"a completed level's reward items besides coins (LevelCompletedCommand)",
         "the level reward logs only its coins (\"GetCoins\" at \"level_win\"); the ledger reads the "
         "level's reward row when the level completes"},
        {"the booster introduction's gift (GuideItemView, three of the booster)",
         "its continue button grants with no event; the ledger knows it by \"fly_guide_item\", which "
         "the window sends with the booster as it closes"},
        {"the winning streak's free boosters expire (WinningStreakProxy: items 24 and 25 set to 0)",
         "unspent free-once boosters are cleared at each level's start, win or loss and at start-up with "
         "no event; the ledger lets those items fall to 0 at any time, and counts the streak's grant at a "
         "level start from 0"},
        {"a new player's starting items and the returning player's undo gift (UserProxy)",
         "granted while the player record loads, before any press: the ledger's balance starts at the "
         "first press"},
    };
    return grants;
}

// Positions whose events are sent before their grant is made, so that their holdings figures are the
// balance before it: the pass's claims log the rewards, then the reward window grants them.
constexpr std::string_view LOGGED_BEFORE_GRANT[] = {PassNewItem::FREE_POS, PassNewItem::GOLD_POS};

const std::vector<std::int32_t>& Ledger::KeptItems() {
    static const std::vector<std::int32_t> items = [] {
        // Hearts are no tool the events report: they come back over time and a level start spends one,
        // neither logged as a grant or a spend.
        std::vector<std::int32_t> ids{COINS};
        for (const auto& [first, last] : {std::pair{2, 99}, std::pair{30001, 30005}})
            for (std::int32_t id = first; id <= last; ++id)
                if (GameLogManager::IsReportedTool(id)) ids.push_back(id);
        return ids;
    }();
    return items;
}

bool ExpiringBooster(std::int32_t id) {
    return id == static_cast<std::int32_t>(ItemType::Shuffle_Free_Once) ||
           id == static_cast<std::int32_t>(ItemType::Expansion_Free_Once);
}

LedgerSources LedgerSources::Game() {
    LedgerSources sources;
    sources.count = [](std::int32_t id) {
        const UserProxy* user = UserProxy::Instance();
        return user ? user->GetItemCount(id) : 0;
    };
    sources.storeRequests = [] { return platform::SandboxStore::Instance().PurchaseRequests(); };
    sources.openWindows = [] { return OpenWindowNames(); };
    sources.eventsFlowing = [] {
        return UserProxy::Instance() != nullptr && AnalyticsManager::Instance().IsReady();
    };
    sources.levelRewardItems = [] {
        std::map<std::int32_t, std::int32_t> items;
        const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
        if (!play) return items;
        const GamePlayParam& param = play->PlayParam();
        if (param.Mode != GamePlayMode::MainLevel && param.Mode != GamePlayMode::TimerLevel) return items;
        const Tab_Levelconfig* row =
            GamePlayVehicle::GetLevelConfigByID(LevelType::Main, param.LevelId, param.DifficultyLevel);
        if (!row) return items;
        for (const std::vector<std::int32_t>& pair : StringTool::ParseItemList(row->LevelReward))
            if (pair.size() >= 2 && pair[0] != COINS && pair[1] > 0) items[pair[0]] += pair[1];
        return items;
    };
    sources.grantsTime = [](std::int32_t id) {
        const Tab_Item* row = TableManager::GetItemByID(id);
        return row && row->EffectType == 1;
    };
    return sources;
}

// Stands in front of the analytics service: every event goes on to it, and to the ledger.
class Ledger::Observer final : public platform::AnalyticsService {
public:
    Observer(std::unique_ptr<platform::AnalyticsService> inner, Ledger& ledger)
        : mInner(std::move(inner)), mLedger(ledger) {}
    void CheckDependencies(std::function<void(platform::DependencyStatus)> continuation) override {
        mInner->CheckDependencies(std::move(continuation));
    }
    void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override {
        mLedger.OnEvent(name, parameters);
        mInner->LogEvent(name, parameters);
    }
    std::unique_ptr<platform::AnalyticsService> mInner;

private:
    Ledger& mLedger;
};

std::optional<std::int64_t> Ledger::Event::Int(std::string_view key) const {
    for (const platform::AnalyticsParameter& parameter : parameters)
        if (parameter.key == key) {
            if (const auto* number = std::get_if<std::int64_t>(&parameter.value)) return *number;
            if (const auto* real = std::get_if<double>(&parameter.value)) return static_cast<std::int64_t>(*real);
            return std::nullopt;
        }
    return std::nullopt;
}

std::string Ledger::Event::Text(std::string_view key) const {
    for (const platform::AnalyticsParameter& parameter : parameters)
        if (parameter.key == key)
            if (const auto* text = std::get_if<std::string>(&parameter.value)) return *text;
    return {};
}

Ledger::Ledger(LedgerSources sources) : mSources(std::move(sources)) {
    (void)platform::Platform::Analytics(); // the service in place, made now if it was not yet
    auto observer = std::make_unique<Observer>(platform::Platform::SetAnalytics(nullptr), *this);
    mObserver = observer.get();
    platform::Platform::SetAnalytics(std::move(observer));
    mStoreAtPress = mSources.storeRequests();
}

Ledger::~Ledger() {
    std::unique_ptr<platform::AnalyticsService> installed = platform::Platform::SetAnalytics(nullptr);
    if (installed.get() == mObserver)
        platform::Platform::SetAnalytics(std::move(mObserver->mInner));
    else
        platform::Platform::SetAnalytics(std::move(installed)); // someone else's by now: left as it is
}

void Ledger::OnEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) {
    const std::lock_guard<std::mutex> lock(mLock);
    mArrived.push_back({name, parameters});
}

void Ledger::OnNotification(std::string_view name, std::optional<std::int32_t> body) {
    Event event{std::string(NOTIFICATION_MARK) + std::string(name), {}};
    if (name == Commands::LEVEL_COMPLETED && mSources.levelRewardItems)
        for (const auto& [id, count] : mSources.levelRewardItems())
            event.parameters.push_back({std::to_string(id), std::int64_t{count}});
    if (name == NotiName::FLY_GUIDE_ITEM && body && *body > 0)
        event.parameters.push_back({std::to_string(*body), std::int64_t{GuideItemView::GRANT_COUNT}});
    // Only what the ledger reads: the game sends many notifications a frame.
    if (name != Commands::LEVEL_COMPLETED && name != Commands::LEVEL_LOSE && name != NotiName::FLY_GUIDE_ITEM)
        return;
    const std::lock_guard<std::mutex> lock(mLock);
    mArrived.push_back(std::move(event));
}

void Ledger::BeforePress(std::string description) {
    Check();
    ++mPresses;
    mPress = std::move(description);
    mPressEvents.clear();
    mStoreAtPress = mSources.storeRequests();
}

void Ledger::AfterPress() {
    Check();
}

void Ledger::Finish() {
    Check();
    CloseLevel();
}

void Ledger::NewPlayer() {
    Check();
    CloseLevel();
    mBalance.reset();
    mAllowed.clear();
    mBoughtForUse.clear();
}

void Ledger::Fail(const std::string& what) const {
    std::string where = mPresses > 0 ? "after the press " + mPress : mPress;
    if (const engine::Engine* engine = engine::Engine::TryCurrent())
        where += " (frame " + std::to_string(engine->GetTime().FrameCount()) + ")";
    throw LedgerError("ledger: " + where + ": " + what + "; open windows: " +
                      (mSources.openWindows ? mSources.openWindows() : std::string("unknown")) +
                      "; events since the last check: " + EventsText());
}

std::string Ledger::EventsText() const {
    return Joined(mWindowEvents);
}

void Ledger::Check() {
    std::vector<Event> events;
    {
        const std::lock_guard<std::mutex> lock(mLock);
        events.swap(mArrived);
    }
    mWindowEvents.clear();
    // Holdings are compared only while the events flow as they are sent: held back for the service,
    // they would come later than the changes they log.
    const bool flowing = !mSources.eventsFlowing || mSources.eventsFlowing();
    if (!flowing) mBalance.reset();
    for (const Event& event : events)
        Apply(event);
    // The grants of events logged before them are made by now.
    mLoggedAhead.clear();

    const std::uint64_t requests = mSources.storeRequests() - mStoreAtPress;
    if (mPresses > 0 && requests > 1)
        Fail(std::to_string(requests) + " store purchase requests for one press (expected at most 1)");

    if (!flowing) return;
    if (!mBalance) {
        // The balance starts here: what was granted before the first check (a new player's items) is
        // the player's starting holdings.
        mBalance.emplace();
        for (const std::int32_t id : KeptItems())
            (*mBalance)[id] = mSources.count(id);
        mAllowed.clear();
        return;
    }
    for (const std::int32_t id : KeptItems()) {
        const std::int32_t seen = mSources.count(id);
        std::int32_t& expected = (*mBalance)[id];
        const std::int32_t unlogged = seen - expected;
        if (unlogged == 0) continue;
        if (seen == 0 && ExpiringBooster(id)) {
            expected = 0;
            continue;
        }
        std::int32_t& allowed = mAllowed[id];
        if (unlogged > 0 && unlogged <= allowed) {
            allowed -= unlogged;
            expected = seen;
            continue;
        }
        Fail(ItemName(id) + " changed by " + std::to_string(unlogged) + " with no matching event: the events " +
             "say " + std::to_string(expected) + ", the player holds " + std::to_string(seen));
    }
    mAllowed.clear();
}

void Ledger::Apply(const Event& event) {
    if (event.name.starts_with(NOTIFICATION_MARK)) {
        const std::string_view name = std::string_view(event.name).substr(NOTIFICATION_MARK.size());
        mWindowEvents.push_back(std::string(name));
        for (const platform::AnalyticsParameter& grant : event.parameters)
            mAllowed[std::stoi(grant.key)] += static_cast<std::int32_t>(std::get<std::int64_t>(grant.value));
        if (!mLevel) return;
        if (name == Commands::LEVEL_COMPLETED) mLevel->completed = true;
        if (name == Commands::LEVEL_LOSE) mLevel->lost = true;
        return;
    }

    std::string text = event.name;
    for (const std::string_view key : {"get_count", "use_count"})
        if (const auto count = event.Int(key))
            text += (key == "get_count" ? " +" : " -") + std::to_string(*count);
    if (const auto tool = event.Int("tool_id")) text += " of item " + std::to_string(*tool);
    mWindowEvents.push_back(std::move(text));
    if (event.name == "UseCoins") mCoinsSpent += event.Int("use_count").value_or(0);

    if (mPresses > 0 && std::find(std::begin(ONCE_PER_PRESS), std::end(ONCE_PER_PRESS), event.name) !=
                            std::end(ONCE_PER_PRESS)) {
        const int sent = ++mPressEvents[event.name];
        if (sent > 1)
            Fail(std::to_string(sent) + " \"" + event.name + "\" events for one press (expected at most 1)");
    }

    if (event.name == "StartNewGame") {
        CloseLevel();
        mLevel = Level{event.Int("mode").value_or(0), mPress};
        return;
    }
    if (event.name == "WinGame" || event.name == "FailGame") {
        if (!mLevel) mLevel = Level{event.Int("mode").value_or(0), mPress};
        const bool win = event.name == "WinGame";
        ++(win ? mLevel->wins : mLevel->fails);
        if (mLevel->wins + mLevel->fails > 1)
            Fail("a level sent " + std::to_string(mLevel->wins) + " \"WinGame\" and " +
                 std::to_string(mLevel->fails) + " \"FailGame\" (expected one of them, once)");
        if (win && !mLevel->completed) Fail("\"WinGame\" for a level that was not completed");
        if (!win && !mLevel->lost) Fail("\"FailGame\" for a level that was not lost");
        return;
    }
    ApplyHolding(event);
}

bool Ledger::HoldingBefore(const Event& event, std::int32_t item) const {
    for (const auto& [id, key] : HOLDING_KEYS)
        if (id == item)
            if (const std::optional<std::int64_t> figure = event.Int(key)) {
                const auto known = mBalance->find(item);
                return *figure == (known == mBalance->end() ? 0 : known->second);
            }
    return false;
}

void Ledger::ApplyHolding(const Event& event) {
    if (!mBalance) return;
    std::int32_t item = 0, change = 0;
    if (event.name == "GetCoins" || event.name == "UseCoins") {
        item = COINS;
        change = static_cast<std::int32_t>(event.name == "GetCoins" ? event.Int("get_count").value_or(0)
                                                                   : -event.Int("use_count").value_or(0));
    } else if (event.name == "GetTools" || event.name == "UseTools") {
        item = static_cast<std::int32_t>(event.Int("tool_id").value_or(0));
        change = static_cast<std::int32_t>(event.name == "GetTools" ? event.Int("get_count").value_or(0)
                                                                   : -event.Int("use_count").value_or(0));
    } else {
        return;
    }
    if (item != COINS && mSources.grantsTime && mSources.grantsTime(item)) return;
    // The streak's grant at a level start comes right after its boosters were set to 0.
    if (event.name == "GetTools" && ExpiringBooster(item) && event.Text("pos") == WinningStreakProxy::GRANT_POS)
        (*mBalance)[item] = 0;
    // A booster bought with coins and used at once is logged as got and used, and never reaches the
    // stock: its GetTools reports the holdings as they were, and its UseTools takes nothing from them.
    std::int32_t& bought = mBoughtForUse[item];
    if (item != COINS && event.name == "GetTools" && change > 0 && HoldingBefore(event, item)) {
        bought += change;
        change = 0;
    } else if (item != COINS && event.name == "UseTools" && bought >= -change && change < 0) {
        bought += change;
        change = 0;
    }
    (*mBalance)[item] += change;
    const bool loggedFirst = std::find(std::begin(LOGGED_BEFORE_GRANT), std::end(LOGGED_BEFORE_GRANT),
                                       event.Text("pos")) != std::end(LOGGED_BEFORE_GRANT);
    // Several such events may come before their grants: each one's figure is the balance before all.
    if (loggedFirst) mLoggedAhead[item] += change;
    // Each event carries what the player holds after it: anything else changed before it went unlogged.
    const auto compare = [&](std::int32_t id, std::string_view key) {
        const std::optional<std::int64_t> figure = event.Int(key);
        if (!figure) return;
        std::int32_t& expected = (*mBalance)[id];
        if (loggedFirst && *figure == expected - mLoggedAhead[id]) return;
        const auto unlogged = static_cast<std::int32_t>(*figure - expected);
        if (unlogged == 0) return;
        std::int32_t& allowed = mAllowed[id];
        if (unlogged > 0 && unlogged <= allowed) {
            allowed -= unlogged;
            expected += unlogged;
            return;
        }
        Fail("\"" + event.name + "\" says " + ItemName(id) + " are " + std::to_string(*figure) +
             " after it, the events before say " + std::to_string(expected) + " (" +
             std::to_string(unlogged) + " changed with no matching event, or the event came before its change)");
    };
    if (item == COINS) {
        compare(COINS, "res_count");
    } else {
        for (const auto& [id, key] : HOLDING_KEYS)
            compare(id, key);
    }
}

void Ledger::CloseLevel() {
    if (!mLevel) return;
    const Level level = *mLevel;
    mLevel.reset();
    if (level.completed && SendsWinGame(level.mode) && level.wins != 1)
        Fail("a completed level (mode " + std::to_string(level.mode) + ", started after " + level.startedAt +
             ") sent " + std::to_string(level.wins) + " \"WinGame\" (expected 1)");
}

} // namespace merrowin::app
