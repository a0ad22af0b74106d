#pragma once

#include <cstdint>

namespace merrowin {

enum class VibrationStrength { Level1 = 0, Level2 = 1, Level3 = 2 };

// Haptic feedback: plays a row of the vibration table through the vibration plug-in, when the player
// switched vibration on (it is off by default) and the game runs on a phone.
class GameVibration {
public:
    // Initialises the vibration plug-in; once, by the main scene.
    static void Init();

    // From API level 29 a row's predefined effect; else, below level 26 or without an intensity, a
    // plain vibration of the row's time; else a one-shot at the row's intensity. An id without a row
    // plays nothing (logged once per id).
    static void Vibrate(int id);
    static int64_t GetAndroidVibrateDuration(VibrationStrength strength);
    // The pattern 0, 30, 45, 30, 45, 30 ms, once.
    static void VibrateRepeatForMatched();

private:
    static bool Allowed();
};

} // namespace merrowin
