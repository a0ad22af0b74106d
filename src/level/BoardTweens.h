#pragma once

#include "engine/Transform.h"

namespace merrowin {

// The small looks the board's labels and icons share.
namespace BoardTweens {

// Stops the transform's tweens, then scales it up to 1.5 over 0.5 s and back to 1 over 0.5 s.
void Pulse(engine::Transform& transform);
// Stops the transform's tweens, then moves its local height up by `rise` over 2 s and back, for ever,
// starting after 0.3 s and a random part of a second.
void Bob(engine::Transform& transform, float rise);

} // namespace BoardTweens
} // namespace merrowin
