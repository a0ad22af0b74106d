/*
 * Runs a snapping list of pages with dots below it. Bind finds the parts and sets up the list,
 * Fill then supplies the pages, and the list calls back into MakeItem to build each one from
 * mPageNodes. Tick and OnEndDrag only choose a snap target; the dots follow when the list reports
 * a new nearest page. mSnapIndex carries the start page from one Fill to the next.
 */
#include "ui/level/LoseCarousel.h"

#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/UIView.h"

#include <cmath>

namespace merrowin {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
}

} // namespace

void LoseCarousel::Bind(engine::GameObject& area, const std::string& prefabPath) {
    const auto find = [&area, &prefabPath](const std::string& path) -> engine::GameObject& {
        engine::Transform* found = area.GetTransform().Find(path);
        if (!found) throw engine::ViewBindError(prefabPath, area.Name() + "/" + path, "is missing");
        return found->GetGameObject();
    };
    bottomView = &area;
    engine::GameObject& list = find("list");
    loopListView2 = list.GetComponent<engine::LoopListView>();
    if (!loopListView2.Get()) throw engine::ViewBindError(prefabPath, area.Name() + "/list", "has no list");
    engine::GameObject& dots = find("dots");
    dotElementRoot = &dots;
    dotElements.clear();
    // The children of "dots" must be named slot0, slot1 and so on without a gap, or the lookup
    // throws.
    for (size_t k = 0; k < dots.GetTransform().ChildCount(); ++k)
        dotElements.emplace_back(&find("dots/slot" + std::to_string(k) + "/dot"));
    InitListView();
}

void LoseCarousel::StartOver() {
    mSnapIndex = 0;
    if (engine::LoopListView* list = loopListView2.Get(); list && PageCount() > 0) {
        list->MovePanelToItemIndex(0);
        list->SetSnapTargetItemIndex(0, false);
    }
}

void LoseCarousel::MoveTo(int index) {
    engine::LoopListView* list = loopListView2.Get();
    if (!list || index < 0 || index >= PageCount()) return;
    list->MovePanelToItemIndex(index);
    list->SetSnapTargetItemIndex(index, false);
}

void LoseCarousel::InitListView() {
    engine::LoopListView* list = loopListView2.Get();
    if (mLoopListViewInited || !list) return;
    mLoopListViewInited = true;
    list->SetItemSnapEnable(true);
    // The list never snaps by itself while moving: the drag rule and the turns choose the page.
    list->SetSnapVelocityThreshold(99999.0f);
    list->SetOnEndDrag([this] { OnEndDrag(); });
    list->SetOnSnapNearestChanged(
        [this](engine::LoopListView&, engine::GameObject*) { OnSnapNearestChanged(); });
    list->InitListView(PageCount(),
                       [this](engine::LoopListView& owner, int index) { return MakeItem(owner, index); });
}

engine::GameObject* LoseCarousel::MakeItem(engine::LoopListView& list, int index) {
    if (index < 0 || index >= PageCount()) return nullptr;
    const Page& page = mPageNodes[static_cast<size_t>(index)];
    engine::GameObject& item = list.NewListViewItem(page.templateName);
    if (page.init) page.init(item);
    item.SetActive(true);
    return &item;
}

void LoseCarousel::Fill(std::vector<Page> pages) {
    // Replaced before the list is touched, since its refresh calls MakeItem, which reads these
    // pages.
    mPageNodes = std::move(pages);
    const int n = PageCount();
    SetShown(dotElementRoot, n > 1);
    SetShown(bottomView, n >= 1);
    engine::LoopListView* list = loopListView2.Get();
    if (!list) return;
    list->SetListItemCount(n, true);
    list->RefreshAllShownItem();
    list->SetMovementType(n == 1 ? engine::ScrollRect::MovementType::Clamped
                                 : engine::ScrollRect::MovementType::Elastic);
    if (n < 1) return;
    // With three pages, successive fills start at 0, 1 and 2; the stored index is then 3, which is
    // out of range, and the next fill starts at 0 again. A shorter page list is caught the same
    // way.
    const int start = mSnapIndex < 0 || mSnapIndex >= n ? 0 : mSnapIndex;
    list->MovePanelToItemIndex(start);
    list->SetSnapTargetItemIndex(start, false);
    mSnapIndex = start + 1;
}

void LoseCarousel::Tick(float deltaTime) {
    engine::LoopListView* list = loopListView2.Get();
    engine::GameObject* area = bottomView.Get();
    if (!list || !area || !area->ActiveInHierarchy() || PageCount() < 1) return;
    tickTime += deltaTime;
    if (tickTime < ITEM_SLIDE_TIME) return;
    tickTime = 0.0f;
    // Counted from the page now in view, so a turn continues from wherever a drag ended. On the
    // last of three pages, 2 + 1 is no longer a valid index and the list goes back to 0.
    const int next = list->CurSnapNearItemIndex() + 1;
    list->SetSnapTargetItemIndex(next < PageCount() ? next : 0, true);
}

// A fast drag moves on one page unless the nearest page is still on its way to the origin. With v
// = 120 and nearest = 2, a corner at -30 is still moving right into place and gives 2, while a
// corner at 30 has passed it and gives 1.
int LoseCarousel::DragSnapTarget(float v, int nearest, float cornerX) {
    if (std::abs(v) < SLOW_DRAG) return nearest;
    if (v > 0) return cornerX < 0 ? nearest : nearest - 1;
    return cornerX > 0 ? nearest : nearest + 1;
}

void LoseCarousel::OnEndDrag() {
    engine::LoopListView* list = loopListView2.Get();
    if (!list) return;
    const int nearest = list->CurSnapNearItemIndex();
    // Without a shown item there is no corner to measure, so the snap is dropped.
    if (!list->GetShownItemByIndex(nearest)) {
        list->ClearSnapData();
        return;
    }
    list->SetSnapTargetItemIndex(
        DragSnapTarget(list->ScrollVelocity(), nearest, list->ItemCornerInViewport(nearest).x), true);
}

void LoseCarousel::OnSnapNearestChanged() {
    engine::LoopListView* list = loopListView2.Get();
    if (!list) return;
    const int nearest = list->CurSnapNearItemIndex();
    const int n = PageCount();
    if (nearest < 0 || nearest >= n || nearest >= static_cast<int>(dotElements.size())) return;
    SetShown(dotElementRoot, n > 1);
    for (size_t k = 0; k < dotElements.size(); ++k) {
        engine::GameObject* dot = dotElements[k].Get();
        if (!dot) continue;
        // The parent slot shows that a page exists and the dot that it is current: with five slots
        // and three pages, slots 3 and 4 are hidden.
        if (engine::Transform* slot = dot->GetTransform().Parent())
            slot->GetGameObject().SetActive(static_cast<int>(k) < n);
        dot->SetActive(static_cast<int>(k) == nearest);
    }
}

} // namespace merrowin
