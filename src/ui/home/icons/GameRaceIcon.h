#pragma once

#include "ui/home/icons/GameWinCollectIcon.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// What the two race icons share: lock look, countdown and red point from their race's proxy, the tap
// that leads to the race, its sign-up or the lock explanation, and the family's collect animation
// without a label (the token lands, the icon pulses; the end comes 1.6 s after the call).
class GameRaceIcon : public GameWinCollectIcon {
public:
    static constexpr const char* LOCK_VIEW = "Vantorel.UI.LockBalloonRiseView";

    // The race as the icon shows it; a race without its proxy is hidden.
    struct RaceShow {
        bool shown = false;
        bool unlocked = false;
        bool redPoint = false;
        bool signedUp = false;
        int64_t remainingSeconds = 0;
        int32_t unlockLevel = 0;
    };

    engine::WeakRef<engine::Button> btnRace;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::GameObject> lockObj;
    engine::WeakRef<engine::GameObject> unlockObj;
    engine::WeakRef<engine::TextGraphic> txtUnlockLevel;

    void Init();
    // `hitCallback` runs when the token lands, `completedCallback` 0.5 s later; either may be empty.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The window a tap opens now: the race once signed up, its sign-up before, the lock while locked.
    std::string_view TapWindow() const;

protected:
    GameRaceIcon() = default;

    virtual RaceShow ReadRace() const = 0;
    virtual const char* RaceView() const = 0;
    virtual const char* SignUpView() const = 0;

    // The per-second refresh.
    void Refresh();
    // Binds the parts; `buttonPath` is the race's own name of its button.
    void BindRace(std::string_view buttonPath);
    void Start() override;
};

} // namespace merrowin
