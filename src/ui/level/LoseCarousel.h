#pragma once

#include "engine/Lifetime.h"

#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
class LoopListView;
} // namespace engine

// The page carousel in the lower part of the lose window and the level-failed screen: event standings
// and bundles on a horizontal list that turns to the next page every 5 s while it is shown, snaps page
// by page after a drag, and marks the page in view with a dot. Each opening starts one page further
// than the last, wrapping to the first.
class LoseCarousel {
public:
    // A page: the list's item template it is made from and what fills the new item.
    struct Page {
        std::string templateName;
        std::function<void(engine::GameObject& item)> init;
    };
    static constexpr float ITEM_SLIDE_TIME = 5.0f;
    // Drags slower than this end on the page nearest the centre.
    static constexpr float SLOW_DRAG = 50.0f;

    engine::WeakRef<engine::LoopListView> loopListView2;
    std::vector<engine::WeakRef<engine::GameObject>> dotElements;
    engine::WeakRef<engine::GameObject> dotElementRoot, bottomView;

    // Takes the members from the carousel area of a window's layout: its list "list", the dot holder
    // "dots" and a dot "dots/slot<k>/dot" per slot; then InitListView. Throws engine::ViewBindError
    // naming the layout for a missing part.
    void Bind(engine::GameObject& area, const std::string& prefabPath);
    // Once, after the members are bound: snapping is left to the drag rule and the turns.
    void InitListView();
    // Puts `pages` in the list, hides what an empty or single-page carousel does not need and moves
    // to this opening's start page.
    void Fill(std::vector<Page> pages);
    // Back to the first page at once, and the next opening starts there too.
    void StartOver();
    // Turns to page `index` at once (the gallery shows a page with it).
    void MoveTo(int index);
    // The window's frame step; turns only while the carousel is shown.
    void Tick(float deltaTime);
    void OnEndDrag();
    void OnSnapNearestChanged();

    int PageCount() const { return static_cast<int>(mPageNodes.size()); }
    // The start page of the next opening.
    int SnapIndex() const { return mSnapIndex; }
    const std::vector<Page>& Pages() const { return mPageNodes; }

    // Where a drag that ends at velocity `v` with page `nearest` nearest the centre, its top-left
    // corner `cornerX` from the viewport's origin, comes to rest.
    static int DragSnapTarget(float v, int nearest, float cornerX);

private:
    engine::GameObject* MakeItem(engine::LoopListView& list, int index);

    std::vector<Page> mPageNodes;
    bool mLoopListViewInited = false;
    int mSnapIndex = 0;
    float tickTime = 0.0f;
};

} // namespace merrowin
