#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "ui/home/ChromeType.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class LayoutElement;
class TextGraphic;
} // namespace engine

// One tab of the home tab bar: selected it widens, lifts its icon and shows its name.
class MainChromeTab final : public engine::UIView {
public:
    static constexpr float WIDTH_NORMAL = 300.0f;
    static constexpr float WIDTH_SELECT = 480.0f;
    static constexpr float NORMAL_ICON_SCALE = 0.8f;
    static constexpr float NORMAL_RED_POINT_SCALE = 1.25f;

    engine::WeakRef<engine::TextGraphic> txtName;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::GameObject> iconRectTransform;
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::GameObject> lockedObj;
    engine::WeakRef<engine::GameObject> redPoint;
    ChromeType ChromeTab = ChromeType::Shop;
    engine::WeakRef<engine::LayoutElement> mLayoutElement;
    int iconOffsetY = 50;
    engine::WeakRef<engine::Image> selectBg;
    std::function<void(ChromeType)> OnSelect;

    void Init(ChromeType tab, bool selected, bool unlocked, std::function<void(ChromeType)> onSelect);
    void ShowRedPoint(bool show);
    // The looks, set at once.
    void SetToSelect(bool unlocked);
    void SetToNormal(bool unlocked);
    void UpdateLockedState(bool unlocked);
    // The same looks, tweened.
    void DoSelectAnimation();
    void DoNormalAnimation();

protected:
    void OnBind() override;

private:
    void SetLook(bool selected);
    void StopTweens();
};

} // namespace merrowin
