/*
 * Keeps a program-wide list of components that take part in layout and runs the layout pass over
 * them. A pass drops dead entries, returns early if neither the surroundings nor the tree's stamp
 * changed, refreshes the root canvases, then applies the controllers in sorted order until a round
 * moves no rectangle. Canvases go first so that the controllers work from up-to-date root sizes.
 */
#include "engine/ui/UILayout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <vector>

namespace merrowin::engine {

namespace {

// Everything that ever registered and may still be there; the pass drops what is gone.
std::vector<WeakRef<Component>>& Registered() {
    static std::vector<WeakRef<Component>> registered;
    return registered;
}

int Depth(const Component& component) {
    int depth = 0;
    for (const Transform* at = component.GetTransform().Parent(); at; at = at->Parent())
        ++depth;
    return depth;
}

// Within one object, what sizes the object goes before what places its children.
int Rank(const Component& component) {
    // The cast holds only for layout controllers, so canvases, which share the registry, must be
    // filtered out before this is called.
    return static_cast<const LayoutController&>(component).SizesItsObject() ? 0 : 1;
}

constexpr int MAX_PASSES = 4;

} // namespace

void LayoutController::OnEnable() {
    UILayout::Register(*this);
}

void UILayout::Register(Component& component) {
    auto& registered = Registered();
    for (const WeakRef<Component>& entry : registered)
        if (entry.Get() == &component) return;
    registered.emplace_back(component);
}

void UILayout::ForceUpdateCanvases() {
    auto& registered = Registered();
    // The loops below dereference entries without a null check and rely on this sweep.
    std::erase_if(registered, [](const WeakRef<Component>& entry) { return !entry.Get(); });
    // What every layout reads besides the tree: the screen and how texts measure.
    struct Surroundings {
        glm::vec2 screen{0.0f};
        Rect safeArea;
        const TextMetrics* metrics = nullptr;
        bool operator==(const Surroundings&) const = default;
    };
    static Surroundings last;
    static std::uint64_t settled = 0;
    Surroundings now;
    if (const Engine* engine = Engine::TryCurrent()) {
        now.screen = engine->GetScreen().Size();
        now.safeArea = engine->GetScreen().SafeArea();
    }
    now.metrics = &TextMetrics::Current();
    // True on the first call, because last.metrics starts null while now.metrics is the address of
    // an object.
    const bool everything = now != last;
    last = now;

    struct Entry {
        int depth;
        int rank;
        LayoutController* controller;
    };
    // A root canvas's size follows the screen and its canvas scaler, whose settings mark their change.
    if (!everything && Transform::LatestStamp() == settled) return;
    std::vector<Entry> controllers;
    for (const WeakRef<Component>& entry : registered) {
        Component* component = entry.Get();
        if (!component->IsActiveAndEnabled()) continue;
        if (component->Role() == ComponentRole::Canvas) {
            if (RectTransform* rect = RectTransform::Of(component->GetTransform());
                rect && static_cast<Canvas*>(component)->IsRootCanvas())
                rect->Refresh();
        }
    }
    for (const WeakRef<Component>& entry : registered) {
        Component* component = entry.Get();
        if (component->Role() == ComponentRole::Canvas || !component->IsActiveAndEnabled()) continue;
        auto* controller = static_cast<LayoutController*>(component);
        if (everything) controller->mAppliedStamp = 0;
        controllers.push_back({Depth(*component), Rank(*component), controller});
    }
    // A container may take its size from its children, so depth 3 is applied before depth 2. At
    // equal depth rank 0 precedes rank 1, and remaining ties keep their registration order.
    std::stable_sort(controllers.begin(), controllers.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.rank < b.rank;
    });
    bool converged = controllers.empty();
    for (int pass = 0; pass < MAX_PASSES && !converged; ++pass) {
        const unsigned long before = RectTransform::ChangeCount();
        for (const Entry& entry : controllers) {
            LayoutController& controller = *entry.controller;
            const Transform& transform = controller.GetTransform();
            if (transform.SubtreeStamp() == controller.mAppliedStamp) continue;
            controller.ApplyLayout();
            // Read after ApplyLayout, so that changes the controller made itself do not count as
            // new ones in the next round.
            controller.mAppliedStamp = transform.SubtreeStamp();
        }
        // A round that moves something is followed by another that checks it: if round one moves a
        // rectangle and round two leaves the count alone, the loop ends after two.
        converged = RectTransform::ChangeCount() == before;
    }
    // Still moving after the last pass: the next pass tries again.
    if (converged) settled = Transform::LatestStamp();
}

void UILayout::ForceRebuildLayoutImmediate(RectTransform& rect) {
    (void)rect;
    ForceUpdateCanvases();
}

} // namespace merrowin::engine
