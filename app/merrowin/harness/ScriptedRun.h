#pragma once

// What a run of the game plays by itself, as the command line asks: a jump into a level (played by a
// tap file or the autoplaying player when one is given), or a whole career from a new player's boot.
// The game's entry steps it after every frame and hands it every notification; it says when a
// scripted run is done and with what exit status. A tap file, the autoplaying player and the career
// press under the ledger, which fails the run where a press did more than one press may do.
#include "../Options.h"
#include "Career.h"
#include "LevelPlay.h"
#include "Ledger.h"

#include <cstdint>
#include <optional>
#include <ostream>

namespace merrowin::engine {
class INotification;
}

namespace merrowin::app {

class ScriptedRun {
public:
    // Frames a level play with a tap file or the autoplaying player may take to end.
    static constexpr std::int64_t LEVEL_PLAY_FRAMES = 36000;
    // Frames a career may take per level, unless --frames says otherwise.
    static constexpr std::int64_t CAREER_FRAMES_PER_LEVEL = 40000;

    // Reads the tap file (throws TapScriptError) and pins the vehicles' seed when --seed is given.
    // `out` gets the career's line per level. Made before the boot: the ledger stands in front of the
    // analytics service from the first event on.
    ScriptedRun(const Options& options, std::ostream& out);

    // Something plays on its own: a level jump, a level play or a career.
    bool Any() const { return mPlay.has_value() || mCareer.has_value(); }
    // The level jump of --level; null without one.
    LevelPlay* Play() { return mPlay ? &*mPlay : nullptr; }
    // A tap file, the autoplaying player or a career plays, as fast as the frames go, until it ends.
    bool PlaysToTheEnd() const { return mOptions.career || mOptions.taps || mOptions.autoplay; }
    // The frames such a run may take (--frames, else its own bound).
    std::int64_t FrameLimit() const;
    // It has ended (a career: every level won and the home page back; a level play: the level ended
    // and its last press handled).
    bool Finished() const;

    // After every frame. `booted`: the main scene has taken over from the loading page. Throws
    // std::runtime_error where a player would be stuck or was wronged.
    void AfterFrame(bool booted);
    void OnNotification(const engine::INotification& notification);

    // The process's exit status once the frames are done; explains an unfinished run, or the
    // ledger's last check failing, on `err`.
    int ExitStatus(std::ostream& err);

private:
    const Options& mOptions;
    std::optional<Ledger> mLedger; // before the players, which hold it
    bool mLedgerDone = false;
    std::optional<LevelPlay> mPlay;
    std::optional<Career> mCareer;
};

} // namespace merrowin::app
