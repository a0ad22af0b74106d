#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The shared animation parameters of the windows. They come with the window framework.
class GameAnimationParam : public Singleton<GameAnimationParam> {
public:
    // Loads the parameters; once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<GameAnimationParam>;
    GameAnimationParam() = default;
};

} // namespace merrowin
