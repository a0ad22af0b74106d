#include "ScriptedRun.h"

#include "engine/Notification.h"
#include "gameplay/GamePlayVehicle.h"

#include <utility>
#include <vector>

namespace merrowin::app {

ScriptedRun::ScriptedRun(const Options& options, std::ostream& out) : mOptions(options) {
    if (options.level) {
        std::optional<std::vector<TapStep>> taps;
        if (options.taps) taps = ReadTapScript(*options.taps);
        std::optional<AutoPlay> autoplay;
        if (options.autoplay)
            autoplay.emplace(options.autoplayRandom ? AutoPlay::Mode::Random : AutoPlay::Mode::Solve,
                             options.seed.value_or(0));
        mPlay.emplace(*options.level, std::move(taps), std::move(autoplay),
                      OtherLevel{options.bonus, options.challenge});
        if (options.seed) GamePlayVehicle::sSeedOverride = static_cast<std::int32_t>(*options.seed);
    }
    if (options.career)
        mCareer.emplace(*options.career, options.seed.value_or(0), out, options.trace);
}

std::int64_t ScriptedRun::FrameLimit() const {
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
}

void ScriptedRun::OnNotification(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    if (mPlay) mPlay->OnNotification(name);
    if (mCareer) mCareer->OnNotification(name);
}

int ScriptedRun::ExitStatus(std::ostream& err) const {
    if (mCareer) {
        if (mCareer->Finished()) return 0;
        err << "merrowin: the career did not end within its frames, " << mCareer->Where() << '\n';
        return 1;
    }
    if (!mOptions.taps && !mOptions.autoplay) return 0;
    if (mPlay->ExitStatus() == EXIT_UNFINISHED)
        err << "merrowin: level " << *mOptions.level << " did not end (" << mPlay->Unfinished() << ")\n";
    return mPlay->ExitStatus();
}

} // namespace merrowin::app
