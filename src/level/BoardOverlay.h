#pragma once

#include "engine/GameObject.h"
#include "engine/Lifetime.h"

#include <any>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <utility>

namespace merrowin {

namespace engine {
class Camera;
}
class GamePlayVehicle;

// How the board's counters and icons, which live on the heads-up display's layer, find their place
// over the board objects they belong to.
namespace BoardOverlay {

// The bodies of the label notifications ("create_garage_num", ...): the label with the screen point
// it belongs at, or the label with the board object it floats over.
using LabelAtPoint = std::pair<engine::GameObject*, glm::vec3>;
using LabelOverObject = std::pair<engine::GameObject*, engine::GameObject*>;

// The level in play; null outside a level.
GamePlayVehicle* RunningLevel();
// The map camera of the level in play; null outside a level or before its scene root is linked.
engine::Camera* MapCamera();

// Puts the label at the user-interface camera's world point of the map camera's screen point of the
// world position (the screen point keeps its depth). Without a level in play or either camera the
// label stays where it is.
void PlaceOver(engine::Transform& label, const glm::vec3& worldPosition);

// Whether a label announced one frame later still needs a level in play then.
enum class Announce { Always, WhileInLevel };

// One rendered frame later sends the notification with the body made then (nothing is sent when the
// body comes out empty, or, for WhileInLevel, when no level is in play). The wait belongs to `owner`:
// cancelling it (the sender going back to its pool) drops the notification.
void AnnounceNextFrame(engine::LifetimeScope& owner, Announce when, std::string name,
                       std::function<std::any()> makeBody);

} // namespace BoardOverlay
} // namespace merrowin
