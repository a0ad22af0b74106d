#pragma once

namespace merrowin {

class GameVibration {
public:
    // Initialises the vibration platform; once, by the main scene. Nothing to set up off a phone.
    static void Init() {}

    // Plays row `id` of the vibration table when the game runs on a phone with vibration switched on.
    static void Vibrate(int id);
};

} // namespace merrowin
