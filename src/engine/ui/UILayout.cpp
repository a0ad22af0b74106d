#include "engine/ui/UILayout.h"

#include "engine/GameObject.h"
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
    std::erase_if(registered, [](const WeakRef<Component>& entry) { return !entry.Get(); });
    struct Entry {
        int depth;
        int rank;
        Component* component;
    };
    std::vector<Entry> controllers;
    std::vector<Canvas*> canvases;
    for (const WeakRef<Component>& entry : registered) {
        Component* component = entry.Get();
        if (!component->IsActiveAndEnabled()) continue;
        if (component->Role() == ComponentRole::Canvas)
            canvases.push_back(static_cast<Canvas*>(component));
        else
            controllers.push_back({Depth(*component), Rank(*component), component});
    }
    std::stable_sort(controllers.begin(), controllers.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.rank < b.rank;
    });
    for (Canvas* canvas : canvases)
        if (RectTransform* rect = RectTransform::Of(canvas->GetTransform()); rect && canvas->IsRootCanvas())
            rect->Refresh();
    for (int pass = 0; pass < MAX_PASSES && !controllers.empty(); ++pass) {
        const unsigned long before = RectTransform::ChangeCount();
        for (const Entry& entry : controllers)
            static_cast<LayoutController*>(entry.component)->ApplyLayout();
        if (RectTransform::ChangeCount() == before) break;
    }
}

void UILayout::ForceRebuildLayoutImmediate(RectTransform& rect) {
    (void)rect;
    ForceUpdateCanvases();
}

} // namespace merrowin::engine
