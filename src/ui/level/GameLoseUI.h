#pragma once

#include "gameplay/LevelLoseParam.h"
#include "ui/framework/UIWindowBase.h"

#include <optional>
#include <variant>

namespace merrowin {

// The lose window: refreshed with a lose record (the cause and the revive offers) or, from the pause
// window, with a pause record (ask before replaying or leaving). Its content comes with the in-level
// screens.
class GameLoseUI : public UIWindowBase {
public:
    using Argument = std::variant<LevelLoseParam, LevelPauseParam>;
    // What the last refresh asked the window to show; none before.
    const std::optional<Argument>& Shown() const { return mShown; }

protected:
    void OnRefresh(const std::vector<std::any>& args) override {
        if (args.size() != 1) return;
        if (const auto* lose = std::any_cast<LevelLoseParam>(&args[0]))
            mShown = *lose;
        else if (const auto* pause = std::any_cast<LevelPauseParam>(&args[0]))
            mShown = *pause;
    }

private:
    std::optional<Argument> mShown;
};

} // namespace merrowin
