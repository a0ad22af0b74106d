#pragma once

#include "engine/GameObject.h"
#include "engine/Reactive.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// Pieces the race windows share: the opponent search's wait and circling magnifier, the countdown text
// and a reward bubble over a widget.
namespace RaceWindowParts {

// After a wait drawn from [minDuration, maxDuration) seconds, runs `done`; disposing the returned
// subscription (the window closes) cancels it. `wait` receives the drawn wait.
[[nodiscard]] engine::Subscription StartSearch(double minDuration, double maxDuration, double& wait,
                                               std::function<void()> done);
// One frame of the magnifier circling its centre: `speed` degrees a second about the screen's z axis.
void CircleMarker(engine::GameObject* marker, float speed);
// The remaining seconds of a race: "UI_ACTIVITY_FINISHED" at 0, else days-hours, hours-minutes or
// minutes-seconds.
void SetTimerText(engine::FontText* text, int64_t seconds);
// Sends "show.item.bubbles.up" with the items over the widget's position, raised by `offsetY` world
// units, in screen coordinates of the UI camera; the bubble goes away after two seconds.
void ShowRewardBubble(const engine::GameObject& widget, float offsetY,
                      std::vector<std::vector<int32_t>> items);
// The avatar, frame and badge sprites of a race entry.
void SetAvatar(engine::Image* avatar, engine::Image* frame, engine::Image* badge, int32_t avatarId,
               int32_t avatarFrameId, int32_t avatarBadgeId);

} // namespace RaceWindowParts

} // namespace merrowin
