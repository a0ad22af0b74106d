#pragma once

namespace merrowin::engine {
class Camera;
}

// App-wide typed events, sent as one object per send through EventManager.
namespace merrowin::GameEvents {

// A window asks the tutorial for a step.
struct GuideStep {
    int Id = 0; // guide id
    bool Force = false;
};

// The player finished a tutorial step.
struct GuideStepCompleted {
    int Id = 0;
    bool CompletedFlag = false;
};

// Declared for the tutorial; nothing sends or handles it.
struct GuideStepNext {
    int Id = 0;
    bool Force = false;
};

// An overlay camera asks to be stacked on the base camera (when it is enabled) or taken off it (when
// it is disabled); the camera-stack manager orders the stack by priority. The camera is borrowed for
// the send: a handler that keeps it holds a WeakRef.
struct AddCameraToBase {
    engine::Camera* Cam = nullptr;
    int Priority = 0;
};
struct RemoveCameraFromBase {
    engine::Camera* Cam = nullptr;
};

// Heard by the difficulty controller; nothing sends them yet.
struct GameWin {
    int level = 0;
};
struct GameLose {
    int level = 0;
};

// Heard by the rate-us rules; nothing sends them yet.
struct RateClose {};
struct RecordRateOpen {};
struct RecordRateWinCount {};
struct RecordHasRate {};

// Sent by the debug console when it clears the daily-challenge data; nothing handles it.
struct ClearChallenge {};

// Level starts as events; nothing sends or handles them.
struct NormalGameStart {
    bool ignoreAd = false;
};
struct CalendarGameStart {
    bool isFromRvStart = false;
};

// Declared without fields; nothing sends or handles them.
struct InitGameViewBg {};
struct Bomb {};
struct Hint {};
struct Shuffle {};
struct ChangeTileTheme {};
struct GameViewUIClose {};
struct ClearGame {};
struct NextLevel {};
struct LastLevel {};
struct GameRestart {};
struct CalendarGameRestart {};
struct ChangeGameBg {};
struct ChallengeGameStart {};

} // namespace merrowin::GameEvents
