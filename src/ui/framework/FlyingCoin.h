#pragma once

namespace merrowin {

namespace engine {
class GameObject;
class Image;
} // namespace engine

// A coin on its way to a counter, from the home page or the reward window: it passes in front of every
// window, its trail and sparks just behind it.
namespace FlyingCoin {

inline constexpr int COIN_ORDER = 800;
inline constexpr int TRAIL_ORDER = 799;

// Gives the coin's canvas, trail and sparks canvases of their own on the last layer drawn (sparks with
// nothing to draw are left alone) and makes the coin opaque white. Any of them may be missing.
void SetDefaultSorting(engine::GameObject* canvas, engine::GameObject* trail, engine::GameObject* sparks,
                       engine::Image* icon);

} // namespace FlyingCoin
} // namespace merrowin
