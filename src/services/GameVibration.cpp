#include "services/GameVibration.h"

namespace merrowin {

// A desktop has no vibration motor, so there is nothing to play.
void GameVibration::Vibrate(int id) {
    (void)id;
}

} // namespace merrowin
