#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class GameObject;

// A virtualised list on a scroll rect that scrolls along one axis (horizontal or vertical, as set on
// the scroll rect): of any number of items, only those in (or touching) the viewport exist as objects;
// items scrolled out go back to a pool per template and are handed out again. Items are created by the
// factory from templates (the content's children that name them, hidden at set-up), laid out from
// the start edge, each as long as the first template plus the padding between items. With item
// snapping on, the nearest item's centre moves to the viewport's centre once the list slows below the
// snap velocity threshold (a snap target that cannot be centred stops at the end it lies at); the
// list tells when the item nearest the centre changes and when a drag ends.
class LoopListView final : public ScrollRect {
public:
    // Returns the item for an index (from NewListViewItem), or null for none.
    using ItemFactory = std::function<GameObject*(LoopListView& list, int index)>;
    using NearestChanged = std::function<void(LoopListView& list, GameObject* item)>;

    LoopListView() = default;
    // Takes the templates from the content's children, then SetListItemCount(count).
    void InitListView(int count, ItemFactory factory);
    bool IsInitialized() const { return mInitialized; }
    // Changes the count; `resetPosition` goes back to the first item, else the position is kept
    // (clamped). Items shown are refreshed.
    void SetListItemCount(int count, bool resetPosition = true);
    int ItemCount() const { return mCount; }
    // An item made from the named template (pooled); throws std::invalid_argument for an unknown
    // name. Only the factory calls this.
    GameObject& NewListViewItem(std::string_view templateName);
    // Gives every shown item back and asks the factory again.
    void RefreshAllShownItem();
    // The shown item of that index, or null.
    GameObject* GetShownItemByIndex(int index) const;
    // The index of a shown item, or -1.
    int IndexOfShownItem(const GameObject& item) const;
    std::size_t ShownItemCount() const;
    // How many item objects exist, shown or pooled.
    std::size_t LiveItemCount() const;

    // Puts the item's start edge at `offset` from the viewport's start edge, without animation.
    void MovePanelToItemIndex(int index, float offset = 0);
    // Snaps the item's centre to the viewport's centre (the index is clamped to the items).
    void SetSnapTargetItemIndex(int index, bool animated = true);
    void ClearSnapData();
    // The index of the item whose centre is nearest the viewport's centre (-1 without items).
    int CurSnapNearItemIndex() const { return mNearest; }
    bool ItemSnapEnable() const { return mSnapEnabled; }
    void SetItemSnapEnable(bool enable) { mSnapEnabled = enable; }
    float SnapVelocityThreshold() const { return mSnapThreshold; }
    void SetSnapVelocityThreshold(float threshold) { mSnapThreshold = threshold; }
    // Seconds a snap takes (animated).
    void SetSnapDuration(float seconds) { mSnapDuration = seconds; }
    float ItemPadding() const { return mPadding; }
    void SetItemPadding(float padding) { mPadding = padding; }
    // The scroll velocity along the list's axis (canvas units per second).
    float ScrollVelocity() const;
    // Where the item's start corner (top-left) lies from the viewport's top-left, in canvas units (x
    // right, y up).
    glm::vec2 ItemCornerInViewport(int index) const;

    void SetOnSnapNearestChanged(NearestChanged callback) { mOnNearest = std::move(callback); }
    void SetOnEndDrag(std::function<void()> callback) { mOnEndDrag = std::move(callback); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void AfterMovement(float deltaTime) override;

private:
    LoopListView(const LoopListView& other);
    int Axis() const { return Horizontal() ? 0 : 1; }
    float ItemLength() const;
    float ViewLength() const;
    // The scroll offset: how far the content has moved from its start (>= 0 into the list).
    float Offset() const;
    void SetOffset(float offset);
    float OffsetCentering(int index) const;
    void SizeContent();
    void UpdateShown();
    void Recycle(GameObject& item);
    void UpdateNearest();

    struct Shown {
        int index;
        WeakRef<GameObject> object;
        std::string templateName;
    };
    bool mInitialized = false;
    int mCount = 0;
    ItemFactory mFactory;
    std::vector<std::string> mTemplateNames;
    std::map<std::string, WeakRef<GameObject>, std::less<>> mTemplates;
    std::map<std::string, std::vector<WeakRef<GameObject>>, std::less<>> mPool;
    std::vector<Shown> mShown;
    std::string mCreatingTemplate;
    float mPadding = 0;
    bool mSnapEnabled = false;
    float mSnapThreshold = 100;
    float mSnapDuration = 0.3f;
    int mSnapTarget = -1;
    float mSnapFrom = 0;
    float mSnapTime = 0;
    int mNearest = -1;
    NearestChanged mOnNearest;
    std::function<void()> mOnEndDrag;
};

} // namespace merrowin::engine
