#pragma once

// What a press did, counted. The scripted players (tap files, the autoplaying player, the career, the
// monkey) tell the ledger of every press; the ledger watches the analytics events the game sends, the
// store's purchase requests and the player's coins and items, and fails the run where a press did
// more than a finger's press may do:
//   - at most one store request per press;
//   - at most one "UseCoins", "RetryGame", "ExitGame" and "ReviveGame" per press;
//   - every change of the player's coins and logged items (the ids "GetTools" reports) matches the
//     "GetCoins", "UseCoins", "GetTools" and "UseTools" events, in amount and in order (each event's
//     holdings figures are the running balance after it), save the grants listed in
//     UnloggedGrants(), which log nothing by design;
//   - a level ("StartNewGame" to the next one) sends at most one "WinGame" or "FailGame", never
//     both; a completed main, timed or daily-challenge level exactly one "WinGame"; a "FailGame"
//     only after the level was lost.
//
// Use (one ledger per run, created before the game boots):
//   Ledger ledger;                        // stands in front of the analytics service
//   ledger.BeforePress("tap file line 7: ui Shop/btnBuy");   // the press is handed to the engine
//   ... frames ...
//   ledger.AfterPress();                  // the press has settled: checks what it did so far
//   ledger.OnNotification(name, body);    // every notification (level ends, the guide's gift)
//   ledger.Finish();                      // the run's end: checks the last press and the level
// Each check throws LedgerError naming the press, the open windows and expected against seen.
#include "platform/PlatformServices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::app {

// A press did what a press may not; the message names the press, the open windows and the numbers.
class LedgerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the ledger reads from the game. Game() reads the running game; tests give their own.
struct LedgerSources {
    // How many of the item the player holds (item 1: coins).
    std::function<std::int32_t(std::int32_t itemId)> count;
    // Purchases asked of the store so far.
    std::function<std::uint64_t()> storeRequests;
    // The open windows, for messages.
    std::function<std::string()> openWindows;
    // The game's analytics events reach the service as they are sent (not held back for it).
    std::function<bool()> eventsFlowing;
    // The items a level's reward grants besides coins (logged by nobody), read when it completes.
    std::function<std::map<std::int32_t, std::int32_t>()> levelRewardItems;
    // An item whose grant is time of its effect (double rewards, endless hearts), never a count: its
    // tool events log minutes the player holds nowhere as a number. None when not given.
    std::function<bool(std::int32_t itemId)> grantsTime;

    static LedgerSources Game();
};

// A grant the game makes without an event, and how the ledger knows it happened.
struct UnloggedGrant {
    std::string path;   // who grants
    std::string reason; // why it logs nothing
};
const std::vector<UnloggedGrant>& UnloggedGrants();

// The winning streak's free boosters (the shuffle and the extra slot free once): set to 0 with no
// event when a level starts (before the streak's grant), is won or lost, and at start-up, where a
// level the last run left open counts as lost.
bool ExpiringBooster(std::int32_t id);

class Ledger {
public:
    // Ids whose counts the ledger keeps: coins and every item the tool events report.
    static const std::vector<std::int32_t>& KeptItems();

    explicit Ledger(LedgerSources sources = LedgerSources::Game());
    ~Ledger(); // hands the analytics service back
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // A press is handed to the engine (before the frame that handles it). Checks what happened since
    // the press before, then counts what follows for this one. `description` names it in messages.
    void BeforePress(std::string description);
    // The press has settled: checks what it did so far. What comes later, until the next press, still
    // counts for it.
    void AfterPress();
    // Every notification the game sends; `body` its number, when it carries one.
    void OnNotification(std::string_view name, std::optional<std::int32_t> body = std::nullopt);
    // The run has ended: checks the last press and the level in progress.
    void Finish();

    // An analytics event, as the game sends it (the ledger's stand-in for the service calls this,
    // from any thread).
    void OnEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);

    std::int64_t Presses() const { return mPresses; }
    // Coins the logged "UseCoins" events took, over the whole run.
    std::int64_t CoinsSpent() const { return mCoinsSpent; }
    // The next boot is another player's (a new install): what the last one held and played is done
    // with, and the balance starts again from the new player's holdings.
    void NewPlayer();

private:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
        std::optional<std::int64_t> Int(std::string_view key) const;
        std::string Text(std::string_view key) const; // "" when absent or not a text
    };
    struct Level {
        std::int64_t mode = 0;
        std::string startedAt; // the press it started after
        int wins = 0, fails = 0;
        bool completed = false, lost = false;
    };

    void Check();
    void Apply(const Event& event);
    void ApplyHolding(const Event& event);
    // Whether the event's holdings figure of the item is the running balance before it.
    bool HoldingBefore(const Event& event, std::int32_t item) const;
    void CloseLevel();
    [[noreturn]] void Fail(const std::string& what) const;
    std::string EventsText() const;

    LedgerSources mSources;
    class Observer;
    Observer* mObserver = nullptr; // owned by the platform while installed

    mutable std::mutex mLock; // the events may arrive on another thread
    std::vector<Event> mArrived;

    std::int64_t mPresses = 0;
    std::int64_t mCoinsSpent = 0;
    std::string mPress = "before the first press";
    std::uint64_t mStoreAtPress = 0;
    std::map<std::string, int, std::less<>> mPressEvents; // of the current press, by name
    std::vector<std::string> mWindowEvents;                // of the current check, for messages
    std::optional<std::map<std::int32_t, std::int32_t>> mBalance; // what the events say the player holds
    std::map<std::int32_t, std::int32_t> mAllowed;                // unlogged grants seen since the last check
    std::map<std::int32_t, std::int32_t> mBoughtForUse;           // boosters got for a use that is to come
    std::map<std::int32_t, std::int32_t> mLoggedAhead;            // changes logged before their grant
    std::optional<Level> mLevel;
};

} // namespace merrowin::app
