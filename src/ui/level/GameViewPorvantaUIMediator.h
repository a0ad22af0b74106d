#pragma once

#include "engine/Mediator.h"

#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class GameViewPorvantaUI;
struct TimerBreath;

// Binds the level screen to the game: its buttons, the notifications that update it, the timer
// display and pulses from the one-second tick, the level timer stopped while another window covers
// the screen, the lose banners, and the board's labels put over the objects that announce them. It
// acts only while the level screen is shown; what arrives while it is hidden is dropped.
class GameViewPorvantaUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameViewPorvantaUIMediator";

    explicit GameViewPorvantaUIMediator(GameViewPorvantaUI& window);

    // The root a label announcement goes under; null for another name.
    engine::Transform* RootFor(std::string_view notification) const;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    // A pulse starts on the first tick at or below its threshold: start - 1 < remaining <= start.
    static bool PulseDue(const TimerBreath& breath, float remaining);

    // The one-second tick of the level timer's display and pulses.
    void TimerTick(GameViewPorvantaUI& window);

private:
    GameViewPorvantaUI* Window() const;
    void PlaceLabel(const engine::INotification& notification);
    void HandleLoseBanner(GameViewPorvantaUI& window, const engine::INotification& notification);
};

} // namespace merrowin
