#pragma once

#include "engine/ui/UIView.h"
#include "ui/framework/FlyingCoin.h"

namespace merrowin {

namespace engine {
class Canvas;
class GameObject;
class Image;
} // namespace engine

// The component of a flying coin: its own canvas, the glow trail and sparks behind it, and the coin.
class FlyGold final : public engine::UIView {
public:
    // The coin's canvas draws at this order, its trail and sparks just under it.
    static constexpr int COIN_ORDER = FlyingCoin::COIN_ORDER;
    static constexpr int TRAIL_ORDER = FlyingCoin::TRAIL_ORDER;

    engine::WeakRef<engine::Canvas> canvas;
    engine::WeakRef<engine::GameObject> tr, par1;
    engine::WeakRef<engine::Image> icon;
    float speed = 1.0f;

    // The playback speed of the coin's own animation.
    void SetSpeed(float value) { speed = value; }
    // Lifts the coin in front of the windows, its trail and sparks just behind it, and makes the coin
    // opaque white.
    void SetDefaultSorting();

protected:
    void OnBind() override;
};

} // namespace merrowin
