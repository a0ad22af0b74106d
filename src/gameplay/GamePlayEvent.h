/*
 * Defines the payloads of the in-level events as small nested structs: the type names the event,
 * the fields carry its data, and an empty struct is a bare signal.
 */
#pragma once

#include "gameplay/LevelLoseParam.h"

#include <cstdint>

namespace merrowin {

// Forward declarations are enough, as the records below only hold pointers to these classes.
class VehicleEntity;
class VehiclePassengerEntity;

// The typed in-level events, sent through EventManager. A sender builds a fresh record per send;
// every subscriber has run when the send returns.
struct GamePlayEvent {
    struct Exit {};
    struct UnDo {
        bool Free = false;
    };
    struct Shuffle {
        bool Free = false;
        int32_t VehicleRunAwayCount = 0;
        bool FreeOnce = false;
    };
    struct Exchange {
        bool Free = false;
    };
    struct Expansion {
        bool Free = false;
        bool FreeOnce = false;
        bool RevivalFree = false;
    };
    struct Revival {
        LevelLoseType LoseType = LevelLoseType::Normal;
        bool UseAds = false;
    };
    struct PowerFreeEnd {};
    struct CollectGold {
        int32_t Count = 0;
    };
    struct TimerModeStateChanged {
        bool Running = false;
    };
    struct CreateOneEmoji {};
    // The pointer is borrowed and good only while the entity lives, so a subscriber that acts
    // later should keep the vehicle's id instead.
    struct ClickVehicle {
        VehicleEntity* Vehicle = nullptr;
    };
    struct VehicleReachedPlatform {};
    struct ShuffleCompleted {};
    struct UndoWillReached {
        int32_t VehicleId = 0;
    };
    struct FireTruckPassengerAppear {};
    struct FireTruckPassengerDisappear {};
    struct AmbulancePassengerAppear {};
    struct AmbulancePassengerDisappear {};
    struct ActivePrivilege {};
    struct ClickPassenger {
        VehiclePassengerEntity* Passenger = nullptr;
    };
};

} // namespace merrowin
