/*
 * Drives at most one level play and one career through a run, handing both the same ledger. Each
 * frame steps the players first, then closes the ledger once the run has ended. Notifications go
 * to the ledger before the players, and the exit status is worked out after the last frame.
 */
#include "ScriptedRun.h"

#include "engine/Notification.h"
#include "gameplay/GamePlayVehicle.h"

#include <utility>
#include <vector>

namespace merrowin::app {

// Only a reference to `options` is kept and later calls read it, so the caller's object must
// outlive this one.
ScriptedRun::ScriptedRun(const Options& options, std::ostream& out) : mOptions(options) {
    if (PlaysToTheEnd()) mLedger.emplace();
    // Points into the member itself, so the ledger has to be in place before either player is
    // built; null for a bare level jump.
    Ledger* ledger = mLedger ? &*mLedger : nullptr;
    if (options.level) {
        std::optional<std::vector<TapStep>> taps;
        if (options.taps) taps = ReadTapScript(*options.taps);
        std::optional<AutoPlay> autoplay;
        if (options.autoplay)
            autoplay.emplace(options.autoplayRandom ? AutoPlay::Mode::Random : AutoPlay::Mode::Solve,
                             options.seed.value_or(0));
        mPlay.emplace(*options.level, std::move(taps), std::move(autoplay),
                      OtherLevel{options.bonus, options.challenge}, ledger);
        if (options.seed) GamePlayVehicle::sSeedOverride = static_cast<std::int32_t>(*options.seed);
    }
    if (options.career)
        mCareer.emplace(*options.career, options.seed.value_or(0), out, options.trace, ledger);
}

std::int64_t ScriptedRun::FrameLimit() const {
    // --frames replaces the whole product, not the per-level share: a career of 3 levels gets
    // 120000 frames without it.
    if (mCareer) return mOptions.frames.value_or(CAREER_FRAMES_PER_LEVEL * *mOptions.career);
    return mOptions.frames.value_or(LEVEL_PLAY_FRAMES);
}

bool ScriptedRun::Finished() const {
    if (mCareer) return mCareer->Finished();
    return mPlay && mPlay->Finished();
}

void ScriptedRun::AfterFrame(bool booted) {
    if (mPlay) mPlay->AfterFrame(booted);
    if (mCareer) mCareer->AfterFrame(booted);
    if (mLedger && !mLedgerDone && Finished()) {
        // Set before Finish(), so that if it throws, ExitStatus does not run the closing check
        // again.
        mLedgerDone = true;
        mLedger->Finish();
    }
}

void ScriptedRun::OnNotification(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    if (mLedger) {
        // A body that is not an int32 reaches the ledger as nullopt.
        const auto* body = notification.BodyAs<std::int32_t>();
        mLedger->OnNotification(name, body ? std::optional(*body) : std::nullopt);
    }
    if (mPlay) mPlay->OnNotification(name);
    if (mCareer) mCareer->OnNotification(name);
}

int ScriptedRun::ExitStatus(std::ostream& err) {
    // A run that ran out of frames still answers for its last press.
    if (mLedger && !mLedgerDone) {
        mLedgerDone = true;
        try {
            mLedger->Finish();
        } catch (const LedgerError& failure) {
            err << "merrowin: " << failure.what() << '\n';
            return 1;
        }
    }
    if (mCareer) {
        if (mCareer->Finished()) return 0;
        err << "merrowin: the career did not end within its frames, " << mCareer->Where() << '\n';
        return 1;
    }
    // A bare level jump has no outcome to judge, so it exits with 0.
    if (!mOptions.taps && !mOptions.autoplay) return 0;
    if (mPlay->ExitStatus() == EXIT_UNFINISHED)
        err << "merrowin: level " << *mOptions.level << " did not end (" << mPlay->Unfinished() << ")\n";
    return mPlay->ExitStatus();
}

} // namespace merrowin::app
