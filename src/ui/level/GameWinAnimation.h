#pragma once

#include "engine/Component.h"
#include "services/GameVibration.h"

namespace merrowin {

// On a win animation's object: the animation's star event buzzes the phone.
class GameWinAnimation final : public engine::Component {
public:
    void StarAnimationCompleted() { GameVibration::Vibrate(4); }
};

} // namespace merrowin
