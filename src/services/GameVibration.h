#pragma once

namespace merrowin {

class GameVibration {
public:
    // Plays row `id` of the vibration table when the game runs on a phone with vibration switched on.
    static void Vibrate(int id);
};

} // namespace merrowin
