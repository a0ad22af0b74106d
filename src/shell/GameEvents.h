#pragma once

// App-wide typed events, sent as one object per send through EventManager.
namespace merrowin::engine {
class Camera;
}

namespace merrowin::GameEvents {

// An overlay camera joins / leaves the base camera's stack, ordered by priority.
struct AddCameraToBase {
    engine::Camera* Cam = nullptr;
    int Priority = 0;
};
struct RemoveCameraFromBase {
    engine::Camera* Cam = nullptr;
};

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

} // namespace merrowin::GameEvents
