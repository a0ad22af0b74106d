#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <cstdint>
#include <functional>

namespace merrowin {

namespace engine {
class Button;
class Image;
class TextGraphic;
class Transform;
} // namespace engine

// The lucky wheel's icon, from the wheel's unlock level on: the spin tokens held against what the next
// spin needs, as a text and a bar, and a tip bubble saying how many are missing (once by itself on the
// unlock level). After a won level that brought tokens, a token flies in and the count moves on.
class GameWinWheelIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinWheelIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.WheelView";
    static constexpr float BUBBLE_IN = 0.5f, BUBBLE_STAY = 1.0f, BUBBLE_OUT = 0.5f;

    engine::WeakRef<engine::Button> btnWheel;
    engine::WeakRef<engine::TextGraphic> txtProgress;
    engine::WeakRef<engine::Image> wheelProgress;
    engine::WeakRef<engine::TextGraphic> txtBubbleTips;
    // The bubble; its parent object is shown or hidden as a whole.
    engine::WeakRef<engine::GameObject> bubbleTransform;

    void Init();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The count at the tokens held now ("update.luckyspin.icon").
    void UpdateLuckySpinEntry();
    // Tokens granted on the home screen (a daily reward, a gift): the count moves on at once, and it is
    // the count a later won level's flight starts from, so the flight does not bring them again.
    void OnTokensGranted();
    // The tip bubble pops up, stays a second and shrinks away ("show_wheel_bubble").
    void ShowBubble();
    void UpdateProgressShow(int32_t spinCount);

protected:
    void OnBind() override;
    void Start() override;

private:
    static int32_t Need();
    static int32_t Held();
    engine::GameObject* BubbleParent() const;
};

} // namespace merrowin
