/*
 * Gives one tab its selected or normal look, either at once through SetLook or tweened through the
 * two animation methods. Both routes write the same properties: the layout width, the icon's scale
 * and height, the badge's scale, the name's alpha and the background's alpha. Running tweens on a
 * property are therefore killed before it is set or tweened again. The locked state is a separate
 * layer put on top by UpdateLockedState, and taps go out through the callback given to Init.
 */
#include "ui/home/MainChromeTab.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/RectTransformExtersion.h"

namespace merrowin {
namespace {

// The bar starts one tab narrowing and another widening in the same call; at 0.24 against 0.25 the
// narrowing one reaches its width slightly first.
constexpr float MOVE_TIME = 0.25f;
constexpr float NAME_FADE_TIME = 0.1f;
constexpr float NORMAL_WIDTH_TIME = 0.24f;

// Changes alpha alone and keeps the graphic's colour; a null graphic is skipped, so callers can
// pass a weak reference's result directly.
template <class G> void SetAlpha(G* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace

void MainChromeTab::OnBind() {
    button = &Child<engine::Button>("");
    mLayoutElement = &Child<engine::LayoutElement>("");
    selectBg = &Child<engine::Image>("selectBg");
    iconRectTransform = &Child("icon");
    icon = &Child<engine::Image>("icon");
    redPoint = &Child("icon/redPoint");
    txtName = &Child<engine::FontText>("txtName");
    lockedObj = &Child("lockedObj");
    // OnSelect and ChromeTab are read at the time of the tap, so Init can run again with another
    // callback without binding the button again. Until Init has set a callback, a tap selects
    // nothing.
    VantorelAPIExtension::BindClickWithSound(button.Get(), GetGameObject(), [this] {
        if (OnSelect) OnSelect(ChromeTab);
    });
}

void MainChromeTab::Init(ChromeType tab, bool selected, bool unlocked,
                         std::function<void(ChromeType)> onSelect) {
    ChromeTab = tab;
    OnSelect = std::move(onSelect);
    if (selected)
        SetToSelect(unlocked);
    else
        SetToNormal(unlocked);
}

void MainChromeTab::ShowRedPoint(bool show) {
    if (engine::GameObject* point = redPoint.Get()) point->SetActive(show);
}

// Tweens are stopped first, because one still running would overwrite these values on its next
// step. The badge is a child of the icon and inherits its scale: on a normal tab 0.8 * 1.25 = 1.0,
// so the badge keeps the same size as on a selected tab, where both scales are 1.
void MainChromeTab::SetLook(bool selected) {
    StopTweens();
    // Only the width differs between the looks, 480 selected and 300 normal; the preferred height
    // is carried over.
    if (engine::LayoutElement* layout = mLayoutElement.Get())
        layout->SetPreferredSize({selected ? WIDTH_SELECT : WIDTH_NORMAL, layout->PreferredSize().y});
    const float iconScale = selected ? 1.0f : NORMAL_ICON_SCALE;
    const float pointScale = selected ? 1.0f : NORMAL_RED_POINT_SCALE;
    if (engine::GameObject* moved = iconRectTransform.Get()) {
        moved->GetTransform().SetLocalScale({iconScale, iconScale, 1.0f});
        if (engine::RectTransform* rect = engine::RectTransform::Of(moved->GetTransform()))
            rect->SetAnchoredPosition({0.0f, selected ? static_cast<float>(iconOffsetY) : 0.0f});
    }
    if (engine::GameObject* point = redPoint.Get())
        point->GetTransform().SetLocalScale({pointScale, pointScale, 1.0f});
    if (engine::TextGraphic* name = txtName.Get()) name->SetColor({1.0f, 1.0f, 1.0f, selected ? 1.0f : 0.0f});
    SetAlpha(selectBg.Get(), selected ? 1.0f : 0.0f);
}

// The look has to come before the locked state: SetLook gives the name alpha 1, and
// UpdateLockedState then takes it back to 0 on a locked tab.
void MainChromeTab::SetToSelect(bool unlocked) {
    SetLook(true);
    UpdateLockedState(unlocked);
}

void MainChromeTab::SetToNormal(bool unlocked) {
    SetLook(false);
    UpdateLockedState(unlocked);
}

void MainChromeTab::UpdateLockedState(bool unlocked) {
    if (engine::GameObject* locked = lockedObj.Get()) locked->SetActive(!unlocked);
    // The icon is hidden by alpha and its object stays active, since the badge hangs under it.
    SetAlpha(icon.Get(), unlocked ? 1.0f : 0.0f);
    // The name is only ever lowered here. Unlocking does not bring it back; that is left to
    // SetLook or the select animation.
    if (!unlocked) SetAlpha(txtName.Get(), 0.0f);
}

// The icon needs two kills, one for the scale tween on its transform and one for the position
// tween on its rect transform.
void MainChromeTab::StopTweens() {
    if (engine::GameObject* moved = iconRectTransform.Get()) {
        engine::Tweens::Kill(&moved->GetTransform());
        if (engine::RectTransform* rect = engine::RectTransform::Of(moved->GetTransform()))
            engine::Tweens::Kill(rect);
    }
    if (engine::GameObject* point = redPoint.Get()) engine::Tweens::Kill(&point->GetTransform());
    if (engine::TextGraphic* name = txtName.Get()) engine::Tweens::Kill(name);
    if (engine::LayoutElement* layout = mLayoutElement.Get()) engine::Tweens::Kill(layout);
}

void MainChromeTab::DoSelectAnimation() {
    StopTweens();
    if (engine::GameObject* moved = iconRectTransform.Get()) {
        engine::Tweens::Scale(moved->GetTransform(), 1.0f, MOVE_TIME);
        // Axis 1 is y: the icon rises to iconOffsetY, the same height SetLook gives a selected
        // tab.
        if (engine::RectTransform* rect = engine::RectTransform::Of(moved->GetTransform()))
            RectTransformExtersion::TweenAnchoredAxis(*rect, 1, static_cast<float>(iconOffsetY), MOVE_TIME,
                                                      rect->Token());
    }
    if (engine::GameObject* point = redPoint.Get())
        engine::Tweens::Scale(point->GetTransform(), 1.0f, MOVE_TIME);
    if (engine::TextGraphic* name = txtName.Get()) engine::Tweens::Fade(*name, 1.0f, NAME_FADE_TIME);
    if (engine::LayoutElement* layout = mLayoutElement.Get()) {
        engine::Tween widen = engine::Tweens::To<glm::vec2>(
            layout->Token(), [layout] { return layout->PreferredSize(); },
            [layout](const glm::vec2& size) { layout->SetPreferredSize(size); },
            glm::vec2(WIDTH_SELECT, layout->PreferredSize().y), MOVE_TIME);
        // A tween made with To writes through lambdas, so the target is set by hand; Kill(layout)
        // finds the tween by it.
        widen.SetTarget(layout);
    }
    SetAlpha(selectBg.Get(), 1.0f);
}

// Kills and restarts property by property, ending in the values of SetLook(false). The lock object
// and the icon's alpha are left as they are.
void MainChromeTab::DoNormalAnimation() {
    if (engine::LayoutElement* layout = mLayoutElement.Get()) {
        engine::Tweens::Kill(layout);
        engine::Tween narrow = engine::Tweens::To<glm::vec2>(
            layout->Token(), [layout] { return layout->PreferredSize(); },
            [layout](const glm::vec2& size) { layout->SetPreferredSize(size); },
            glm::vec2(WIDTH_NORMAL, layout->PreferredSize().y), NORMAL_WIDTH_TIME);
        narrow.SetTarget(layout);
    }
    if (engine::GameObject* moved = iconRectTransform.Get()) {
        engine::Tweens::Kill(&moved->GetTransform());
        if (engine::RectTransform* rect = engine::RectTransform::Of(moved->GetTransform()))
            engine::Tweens::Kill(rect);
        engine::Tweens::Scale(moved->GetTransform(), {NORMAL_ICON_SCALE, NORMAL_ICON_SCALE, 1.0f}, MOVE_TIME);
        if (engine::RectTransform* rect = engine::RectTransform::Of(moved->GetTransform()))
            RectTransformExtersion::TweenAnchoredAxis(*rect, 1, 0.0f, MOVE_TIME, rect->Token());
    }
    if (engine::GameObject* point = redPoint.Get()) {
        engine::Tweens::Kill(&point->GetTransform());
        engine::Tweens::Scale(point->GetTransform(), {NORMAL_RED_POINT_SCALE, NORMAL_RED_POINT_SCALE, 1.0f},
                              MOVE_TIME);
    }
    if (engine::TextGraphic* name = txtName.Get()) {
        engine::Tweens::Kill(name);
        engine::Tweens::Fade(*name, 0.0f, NAME_FADE_TIME);
    }
    // The background switches at once in both animations, with no tween to kill.
    SetAlpha(selectBg.Get(), 0.0f);
}

} // namespace merrowin
