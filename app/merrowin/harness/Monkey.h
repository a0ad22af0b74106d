#pragma once

// The monkey: a new player from the first boot who presses anything. Most presses go to a widget that
// is shown and usable where a press at its centre lands, or to a vehicle on the board; some to a random
// point of the screen, some are the back key, some holds and drags. Now and then the player quits the
// game and starts it again on the same data folder, at once or after days away, or another player takes
// over: a new install in a folder of its own, moved to a random main level as --level moves one, often on
// a date inside a timed event's period, so that the run reaches what unlocks late and what takes turns.
// Every press goes through the screen's own input path, so the monkey finds what a finger would: a
// crash, a screen with nothing to press, a touch lock that never lets go, a press that did more than it
// should, a restart that lost the player's things.
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {
class Engine;
class GameObject;
class INotification;
} // namespace merrowin::engine

namespace merrowin::app {

class Ledger;

// The monkey found a fault; the message names the press, what it was, and the open windows.
class MonkeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Monkey {
public:
    // Frames with nothing on the screen a press could reach (no usable widget, no vehicle) before the
    // screen counts as stuck.
    static constexpr std::int64_t STUCK_FRAMES = 600;
    // A player waits while a window plays out rather than pressing what is not there: while the only
    // widgets are drawn with nothing (a reward window's buttons fade out as its items fly), up to this
    // many frames before pressing them anyway (an invisible hit area may be all there is).
    static constexpr std::int64_t UNSEEN_WAIT_FRAMES = 120;
    // While the touch lock is on, one press in this many is still made (a finger that does not wait,
    // which the lock must swallow); the others wait.
    static constexpr std::uint32_t LOCKED_PRESS_ONE_IN = 4;
    // Seconds of unscaled time the touch lock may stay on: the longest lock the game means, the lucky
    // wheel's bought spin (switching to its disc, an 8 s turn, 2 s before the reward window), is over
    // 10 s.
    static constexpr float TOUCH_LOCK_SECONDS = 15.0f;
    // A line of figures after every so many presses.
    static constexpr std::int64_t REPORT_PRESSES = 1000;
    // On average one quit and restart in this many presses.
    static constexpr std::uint32_t QUIT_ONE_IN = 400;
    // One vehicle press in this many is thought out: it waits for a moving board to settle (up to
    // THINK_FRAMES) and goes to the vehicle the autoplaying player would pick, so that the monkey's
    // players win levels in a row and reach what comes after; the others go to a vehicle at random.
    static constexpr std::uint32_t THOUGHT_ONE_IN = 1;
    static constexpr std::int64_t THINK_FRAMES = 180;
    // One restart in this many is another player's first boot rather than the same player's return.
    static constexpr std::uint32_t NEW_PLAYER_ONE_IN = 4;
    // One new player in this many stands a level short of a feature's unlock (the unlock table's level
    // less one), so that winning it opens what opens a feature; the others at a random main level.
    static constexpr std::uint32_t UNLOCK_EVE_ONE_IN = 3;
    // A new player's clock: a date inside a timed event's period within this many days of the run's
    // start, two times in three; else the clock as it stands.
    static constexpr std::int64_t EVENT_DATE_DAYS = 200;
    // One return of the same player in this many comes at once; the others after time away: an hour to
    // a day, a day to a week or a week to forty days, each as likely. Timed events end and hand their
    // turn to the next of their group, offers and privileges run out, and a month away is welcomed back.
    static constexpr std::uint32_t AT_ONCE_ONE_IN = 4;

    // What a press was, by kind.
    enum class Kind { Widget, Vehicle, Point, Back, Hold, Drag };

    // `presses`: how many to make; `dataDir`: the first player's folder, which holds the later players'
    // folders; `now`: the clock of the first boot (unix seconds); `out` gets a line of figures every
    // REPORT_PRESSES presses and the closing ones; `trace` writes every press to stderr. Made before
    // the first boot: its ledger stands in front of the analytics service from the start, and every
    // press answers to it.
    Monkey(std::int64_t presses, std::uint32_t seed, std::filesystem::path dataDir, std::int64_t now,
           std::ostream& out, bool trace = false);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // After every frame of a boot; `booted`: the main scene has taken over from the loading page.
    // Throws MonkeyError on a fault.
    void AfterFrame(engine::Engine& engine, bool booted);
    void OnNotification(const engine::INotification& notification);

    // Every press has been made and answered.
    bool Finished() const { return mFinished; }
    // The player quits now: the runner quits the game (its saves written as at any quit), lets the
    // engine go and boots the game again on the same data folder.
    bool WantsQuit() const { return mQuitWanted; }
    // Just before the quit: the player's record as it stands is what the next boot must bring back.
    void BeforeQuit();
    // The old engine is gone; the next frames are a new boot's.
    void AfterQuit();
    // Where and when the next boot starts: the same player's folder or another player's (made), and
    // its clock, never before the last boot's saves.
    struct Start {
        std::filesystem::path dataDir;
        std::int64_t now = 0;
        bool newPlayer = false;
    };
    const Start& NextStart() const { return mNextStart; }
    // The seed of the game's random sources for the next boot: each boot of a real device draws new
    // ones, and the same seed again would make the same "fresh" ids again.
    std::uint32_t BootSeed() const;

    // The press being made or the last one, and the open windows, for a failure's message.
    std::string Where() const;
    // The closing figures.
    void PrintSummary();

    struct Figures {
        std::int64_t presses = 0;
        std::int64_t windowsOpened = 0;
        std::int64_t levelsWon = 0;
        std::int64_t levelsLost = 0;
        std::int64_t purchases = 0;
        std::int64_t restarts = 0;        // the same player's returns
        std::int64_t restartsChecked = 0; // restarts that brought everything back
        std::int64_t newPlayers = 0;      // boots after a quit that were another player's first
        std::int32_t highestLevelWon = 0; // of the main levels
        std::set<std::string> windows;    // every window that opened, by name
        std::map<Kind, std::int64_t> byKind;
    };
    const Figures& Counts() const { return mFigures; }

private:
    struct Snapshot {
        std::map<std::int32_t, std::int32_t> items; // coins, hearts and every other item by id
        std::int32_t level = 0;
        // Hearts the next start gives back: a level lost, left or cut off by the quit is refunded by
        // its snapshot, a few times a day.
        std::int32_t refundHearts = 0;
        std::int32_t maxHearts = 0;
        std::int64_t heartStamp = 0; // when the next heart's half hour started; 0: none is due
        // A ladder's reached rewards a quit left unpaid: the next start pays them while the round runs.
        struct Owed {
            std::map<std::int32_t, std::int32_t> items;
            std::int64_t until = 0; // the round's end
        };
        std::vector<Owed> ladders;
    };
    // A press in progress: a hold or a drag lasts several frames.
    struct Gesture {
        Kind kind = Kind::Point;
        glm::vec2 from{0.0f}, to{0.0f};
        std::int32_t frames = 0; // frames it lasts in all
        std::int32_t done = 0;
    };

    [[noreturn]] void Fail(const std::string& why) const;
    // Runs a check of the ledger; its failure is the monkey's, naming the press.
    template <class Check> void Checked(const Check& check);
    void WatchWindows();
    void WatchTouchLock(engine::Engine& engine);
    void CheckRestored();
    // The widgets a press at their centre would reach, and the board's vehicles with their on-screen
    // points.
    struct Target {
        std::string what;
        glm::vec2 point{0.0f};
        bool drawn = true; // some of it is drawn with some opacity
    };
    std::vector<Target> Widgets(engine::Engine& engine) const;
    std::vector<Target> Vehicles(engine::Engine& engine, bool tappableOnly) const;
    // Of `vehicles`, the one the autoplaying player would press now; none while the level moves.
    std::optional<Target> ThoughtVehicle(const std::vector<Target>& vehicles) const;
    // Makes a press, or waits: false when it made none.
    bool StartPress(engine::Engine& engine);
    void GoOn(engine::Engine& engine);
    void Pressed(Kind kind, std::string what);
    void AfterPress();
    void Report();
    std::uint32_t Below(std::uint32_t bound) { return bound == 0 ? 0 : mRandom() % bound; }
    glm::vec2 RandomPoint(engine::Engine& engine);
    std::optional<Snapshot> Record() const;
    // Picks the next boot's player: the same one, at once or after time away, or a new one of a random
    // main level and clock.
    void ChooseNextStart();
    // Seconds the same player stays away before coming back.
    std::int64_t TimeAway();
    // The main level a new player is moved to.
    std::int32_t NewPlayerLevel();
    // A moment inside a timed event's period (the activity table's cycles, the festival sales' dates)
    // within EVENT_DATE_DAYS of the run's start; nullopt without the tables.
    std::optional<std::int64_t> EventDate();

    std::int64_t mPresses;
    std::uint32_t mSeed;
    std::filesystem::path mDataDir;
    std::int64_t mStartNow;
    Start mNextStart;                    // the running boot's, then the next one's from the quit on
    std::int32_t mMoveToLevel = 0;       // a new player's main level, set as the record loads; 0: none
    std::ostream& mOut;
    std::mt19937 mRandom;
    std::unique_ptr<Ledger> mLedger;
    std::string mLedgerBreak; // a break found during a notification, for the next frame
    Figures mFigures;
    std::int64_t mBoots = 1;
    std::int64_t mFrame = 0;          // frames of this boot since it booted
    std::int64_t mWait = 0;           // frames until the next press
    std::int64_t mReachableFrame = 0; // the last frame a press had something to reach
    std::int64_t mDrawnFrame = 0;     // the last frame a press had something drawn to aim at
    std::int64_t mIdle = 0;           // frames until the next look, after a look that made no press
    bool mThinking = false;           // a vehicle press waits for the board to settle
    std::int64_t mThinkingSince = 0;  // since this frame
    float mLockedSeconds = 0;
    std::optional<Gesture> mGesture;
    std::string mLastPress = "no press yet";
    std::set<std::string> mOpen; // the windows open at the last frame
    std::string mOpenText = "none";
    std::optional<Snapshot> mSaved; // what the restart must bring back
    bool mQuitWanted = false;
    bool mFinished = false;
    bool mTrace;
};

} // namespace merrowin::app
