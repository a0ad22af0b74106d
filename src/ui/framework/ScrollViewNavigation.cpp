/*
 * Turns the distance between an item's centre and the viewport's centre into a change of the
 * scroll view's normalized position, and tweens to it. Both centres are brought into the scroll
 * view's own space before they are compared. The references are filled on demand, so Navigate also
 * works before Start has run.
 */
#include "ui/framework/ScrollViewNavigation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace merrowin {

// The copied references still point at the original's objects; the map turns them to the clone's
// own.
void ScrollViewNavigation::OnAfterClone(const engine::CloneMap& map) {
    scrollRect = map.Map(scrollRect.Get());
    viewport = map.Map(viewport.Get());
    content = map.Map(content.Get());
}

void ScrollViewNavigation::FillReferences() {
    // References already set are kept, so a list with another hierarchy can assign its own.
    if (!scrollRect) scrollRect = GetGameObject().GetComponent<engine::ScrollRect>();
    const auto rectAt = [this](std::string_view path) -> engine::RectTransform* {
        engine::Transform* found = GetTransform().Find(path);
        return found ? engine::RectTransform::Of(*found) : nullptr;
    };
    if (!viewport) viewport = rectAt("Viewport");
    if (!content) content = rectAt("Viewport/Content");
}

glm::vec3 ScrollViewNavigation::ConvertLocalPosToWorldPos(const engine::RectTransform& target) {
    const engine::Transform& transform = target.GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 size = target.Size();
    const glm::vec2 pivot = target.Pivot();
    // The local position is that of the pivot, so the centre lies off it by the rest of the size:
    // with pivot 0 and width 200 it is 100 to the right, with pivot 0.5 there is no shift.
    const glm::vec3 centre(local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z);
    const engine::Transform* parent = transform.Parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

void ScrollViewNavigation::Navigate(const engine::RectTransform& item, std::function<void()> callback) {
    FillReferences();
    engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* view = viewport.Get();
    const engine::RectTransform* list = content.Get();
    // Without all three pieces nothing scrolls and the callback is not called.
    if (!scroll || !view || !list) return;
    const engine::Transform& own = scroll->GetTransform();
    const glm::vec3 itemCentre = own.InverseTransformPoint(ConvertLocalPosToWorldPos(item));
    const glm::vec3 viewCentre = own.InverseTransformPoint(ConvertLocalPosToWorldPos(*view));
    // How far the content can travel on each axis, which is the distance that a normalized change
    // of 1 stands for.
    const glm::vec2 room = list->Size() - view->Size();
    glm::vec2 target = scroll->NormalizedPosition();
    // With 1000 of room, a position of 0.5 and an item 200 below the centre, the vertical target
    // is 0.5 - 200 / 1000 = 0.3. The clamp stops items near an end from pulling the list past it,
    // and the test on room also avoids dividing by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (room[axis] > 0.0f)
            target[axis] =
                std::clamp(target[axis] - (viewCentre[axis] - itemCentre[axis]) / room[axis], 0.0f, 1.0f);
    // The tween runs on after this call returns, so it holds the scroll view weakly and checks it
    // at each step.
    const engine::WeakRef<engine::ScrollRect> scrolled(scroll);
    engine::Tweens::To<glm::vec2>(
        scroll->Token(), [scrolled] { return scrolled ? scrolled->NormalizedPosition() : glm::vec2(0.0f); },
        [scrolled](const glm::vec2& position) {
            if (engine::ScrollRect* target = scrolled.Get()) target->SetNormalizedPosition(position);
        },
        target, DURATION)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

} // namespace merrowin
