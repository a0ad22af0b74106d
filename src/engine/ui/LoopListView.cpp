/*
 * Scrolls through a long list while keeping objects only for the items in view. Every item is
 * taken to have the same length, so positions and indices convert by plain arithmetic on the
 * scroll offset. InitListView must come first: it gathers the templates and stores the factory.
 * UpdateShown then recycles items that left the view and asks the factory for missing ones; the
 * factory gets its objects from NewListViewItem, which draws on the pools. AfterMovement advances
 * snapping and repeats this as the content moves.
 */
#include "engine/ui/LoopListView.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace merrowin::engine {

// Only settings are copied. Templates, factory, shown items, pools and callbacks are not, so a
// clone needs its own InitListView call.
LoopListView::LoopListView(const LoopListView& other)
    : ScrollRect(other), mPadding(other.mPadding), mSnapEnabled(other.mSnapEnabled),
      mSnapThreshold(other.mSnapThreshold), mSnapDuration(other.mSnapDuration) {}

std::unique_ptr<Component> LoopListView::Clone() const {
    return std::unique_ptr<Component>(new LoopListView(*this));
}

void LoopListView::InitListView(int count, ItemFactory factory) {
    mFactory = std::move(factory);
    // Templates are gathered on the first call only, before any items join them under the content;
    // later calls just replace the factory and the count.
    if (!mInitialized) {
        mInitialized = true;
        if (RectTransform* content = Content()) {
            const Transform& transform = content->GetTransform();
            for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
                GameObject& child = transform.GetChild(i)->GetGameObject();
                // Of children with the same name, the first becomes the template.
                if (mTemplates.count(child.Name())) continue;
                mTemplateNames.push_back(child.Name());
                mTemplates.emplace(child.Name(), WeakRef<GameObject>(child));
            }
            for (auto& [name, object] : mTemplates)
                if (GameObject* found = object.Get()) found->SetActive(false);
        }
    }
    SetListItemCount(count, true);
}

// The first template that still exists and has a rect transform sets the length for all items. It
// is at least 1, and 100 if there is no such template.
float LoopListView::ItemLength() const {
    for (const std::string& name : mTemplateNames)
        if (auto it = mTemplates.find(name); it != mTemplates.end())
            if (GameObject* object = it->second.Get())
                if (const RectTransform* rect = RectTransform::Of(object->GetTransform()))
                    return std::max(1.0f, rect->Size()[Axis()]);
    return 100;
}

float LoopListView::ViewLength() const {
    return ViewBounds().Size()[Axis()];
}

// The content moves left or up as the list scrolls on; the sign is chosen so that the offset grows
// from 0 in both directions of layout.
float LoopListView::Offset() const {
    const glm::vec2 position = ContentPosition();
    return Axis() == 0 ? -position.x : position.y;
}

void LoopListView::SetOffset(float offset) {
    glm::vec2 position = ContentPosition();
    if (Axis() == 0)
        position.x = -offset;
    else
        position.y = offset;
    SetContentPosition(position);
}

// With length 100, padding 10 and a view of 300, index 5 wants 550 + 50 - 150 = 450. Index 0 wants
// -100 and gets 0, so items near the ends cannot be centred.
float LoopListView::OffsetCentering(int index) const {
    const float length = ItemLength();
    const float wanted =
        static_cast<float>(index) * (length + mPadding) + length * 0.5f - ViewLength() * 0.5f;
    // No padding follows the last item, so one is taken off.
    const float total = static_cast<float>(mCount) * (length + mPadding) - mPadding;
    return std::clamp(wanted, 0.0f, std::max(0.0f, total - ViewLength()));
}

void LoopListView::SizeContent() {
    RectTransform* content = Content();
    if (!content) return;
    const float length = ItemLength();
    const float total = std::max(0.0f, static_cast<float>(mCount) * (length + mPadding) - mPadding);
    // The content runs from the start edge: the left one across, the top one down.
    if (Axis() == 0) {
        // Anchors stretched across the list with a zero delta give the content its parent's size
        // there; only the length along the list is set.
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({total, 0.0f});
    } else {
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, total});
    }
}

void LoopListView::SetListItemCount(int count, bool resetPosition) {
    mCount = std::max(0, count);
    // The old target index may no longer exist.
    mSnapTarget = -1;
    // Comes before the offset is set, so the content already has its new length.
    SizeContent();
    if (resetPosition) {
        SetContentPosition(glm::vec2(0.0f));
    } else {
        const float total = static_cast<float>(mCount) * (ItemLength() + mPadding) - mPadding;
        // When the list shrinks, the view is pulled back to the new end.
        SetOffset(std::clamp(Offset(), 0.0f, std::max(0.0f, total - ViewLength())));
    }
    StopMovement();
    RefreshAllShownItem();
}

// Meant to be called from the factory. An unknown name, or a template that no longer exists,
// throws. A reused object is only switched on again, so the factory must set everything that
// differs between items.
GameObject& LoopListView::NewListViewItem(std::string_view templateName) {
    const auto found = mTemplates.find(templateName);
    GameObject* original = found != mTemplates.end() ? found->second.Get() : nullptr;
    if (!original)
        throw std::invalid_argument("the list has no item template \"" + std::string(templateName) + "\"");
    auto& pool = mPool[std::string(templateName)];
    while (!pool.empty()) {
        GameObject* pooled = pool.back().Get();
        pool.pop_back();
        // A pooled object may have been destroyed meanwhile; its entry is dropped and the next one
        // tried.
        if (!pooled) continue;
        pooled->SetActive(true);
        // UpdateShown stores this name with the item, and Recycle later uses it to choose the
        // pool.
        mCreatingTemplate = std::string(templateName);
        return *pooled;
    }
    GameObject& item = GameObject::Instantiate(*original, &Content()->GetTransform());
    item.SetName(std::string(templateName));
    item.SetActive(true);
    mCreatingTemplate = std::string(templateName);
    return item;
}

// An object that is not among the shown items is ignored. The erase invalidates the iterator, so
// the method returns right after it.
void LoopListView::Recycle(GameObject& item) {
    for (auto it = mShown.begin(); it != mShown.end(); ++it)
        if (it->object.Get() == &item) {
            item.SetActive(false);
            mPool[it->templateName].emplace_back(item);
            mShown.erase(it);
            return;
        }
}

// Recycles everything first, so the factory is asked again for each item in view and can reuse
// those same objects. Recycle removes its entry, which is what ends the loop.
void LoopListView::RefreshAllShownItem() {
    while (!mShown.empty()) {
        if (GameObject* item = mShown.back().object.Get())
            Recycle(*item);
        else
            mShown.pop_back();
    }
    UpdateShown();
    UpdateNearest();
}

void LoopListView::UpdateShown() {
    if (!mInitialized || !Content()) return;
    // Entries of destroyed objects go first, so their indices count as missing and are filled
    // again.
    std::erase_if(mShown, [](const Shown& shown) { return !shown.object.Get(); });
    const float length = ItemLength(), step = length + mPadding, offset = Offset(), view = ViewLength();
    const auto visible = [&](int index) {
        const float start = static_cast<float>(index) * step;
        // An item that merely touches the edge is out: at offset 100, item 0 of length 100 is not
        // visible.
        return index >= 0 && index < mCount && start < offset + view && start + length > offset;
    };
    // Runs backwards because Recycle erases from mShown, and before the creation below so that
    // freed objects can be reused at once.
    for (std::size_t i = mShown.size(); i-- > 0;)
        if (!visible(mShown[i].index))
            if (GameObject* item = mShown[i].object.Get()) Recycle(*item);
    if (mCount == 0 || !mFactory) return;
    const int first = std::max(0, static_cast<int>(std::floor(offset / step)));
    const int last = std::min(mCount - 1, static_cast<int>(std::floor((offset + view) / step)));
    for (int index = first; index <= last; ++index) {
        // The range can include an item whose padding alone is in view: with step 110 and offset
        // 105 it starts at 0, yet item 0 ended at 100.
        if (!visible(index) || GetShownItemByIndex(index)) continue;
        // Keeps the name recorded for an earlier item from being stored with this one.
        mCreatingTemplate.clear();
        GameObject* item = mFactory(*this, index);
        // The factory may decline an index; it is asked again on the next update.
        if (!item) continue;
        mShown.push_back({index, WeakRef<GameObject>(item), mCreatingTemplate});
        if (RectTransform* rect = RectTransform::Of(item->GetTransform())) {
            const float start = static_cast<float>(index) * step;
            const glm::vec2 pivot = rect->Pivot();
            if (Axis() == 0) {
                rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
                rect->SetAnchoredPosition({start + rect->Size().x * pivot.x, 0.0f});
            } else {
                rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
                // Puts the item's top edge at its start whatever its pivot: start 220, height 100
                // and pivot 0.5 give -270.
                rect->SetAnchoredPosition({0.0f, -(start + rect->Size().y * (1 - pivot.y))});
            }
        }
    }
}

GameObject* LoopListView::GetShownItemByIndex(int index) const {
    for (const Shown& shown : mShown)
        if (shown.index == index) return shown.object.Get();
    return nullptr;
}

int LoopListView::IndexOfShownItem(const GameObject& item) const {
    for (const Shown& shown : mShown)
        if (shown.object.Get() == &item) return shown.index;
    return -1;
}

std::size_t LoopListView::ShownItemCount() const {
    return static_cast<std::size_t>(
        std::count_if(mShown.begin(), mShown.end(), [](const Shown& shown) { return shown.object.Get(); }));
}

// Counts shown and pooled objects that still exist; the templates are not included.
std::size_t LoopListView::LiveItemCount() const {
    std::size_t count = ShownItemCount();
    for (const auto& [name, pool] : mPool)
        count += static_cast<std::size_t>(std::count_if(
            pool.begin(), pool.end(), [](const WeakRef<GameObject>& item) { return item.Get(); }));
    return count;
}

// The offset leaves room before the item: with a step of 110, index 3 and offset 20 scroll to 310.
// The result is held within the list, so a late item may end up further along the view.
void LoopListView::MovePanelToItemIndex(int index, float offset) {
    const float total = static_cast<float>(mCount) * (ItemLength() + mPadding) - mPadding;
    const float wanted =
        static_cast<float>(std::clamp(index, 0, std::max(0, mCount - 1))) * (ItemLength() + mPadding) -
        offset;
    mSnapTarget = -1;
    StopMovement();
    SetOffset(std::clamp(wanted, 0.0f, std::max(0.0f, total - ViewLength())));
    UpdateShown();
    UpdateNearest();
}

void LoopListView::SetSnapTargetItemIndex(int index, bool animated) {
    if (mCount == 0) return;
    index = std::clamp(index, 0, mCount - 1);
    StopMovement();
    // A duration of 0 or less jumps too, which keeps AfterMovement from dividing by zero.
    if (!animated || mSnapDuration <= 0) {
        mSnapTarget = -1;
        SetOffset(OffsetCentering(index));
        UpdateShown();
        UpdateNearest();
        return;
    }
    // Only records the start of the animation; AfterMovement does the moving.
    mSnapTarget = index;
    mSnapFrom = Offset();
    mSnapTime = 0;
}

void LoopListView::ClearSnapData() {
    mSnapTarget = -1;
}

float LoopListView::ScrollVelocity() const {
    return Velocity()[Axis()];
}

// Computed from the index alone, so it works for items that are not shown. Down is negative y.
glm::vec2 LoopListView::ItemCornerInViewport(int index) const {
    const float along = static_cast<float>(index) * (ItemLength() + mPadding) - Offset();
    return Axis() == 0 ? glm::vec2(along, 0.0f) : glm::vec2(0.0f, -along);
}

void LoopListView::UpdateNearest() {
    int nearest = -1;
    if (mCount > 0) {
        const float step = ItemLength() + mPadding;
        // The offset at which an item would have to start to be centred. Offset 160, view 300 and
        // length 100 give 260; divided by a step of 110 that is 2.36, so index 2.
        const float center = Offset() + ViewLength() * 0.5f - ItemLength() * 0.5f;
        nearest = std::clamp(static_cast<int>(std::lround(center / step)), 0, mCount - 1);
    }
    if (nearest == mNearest) return;
    // Stored before the callback, so a callback that moves the list does not get the same change
    // reported again. The item passed is null when that index is not shown.
    mNearest = nearest;
    if (mOnNearest) mOnNearest(*this, GetShownItemByIndex(nearest));
}

void LoopListView::OnBeginDrag(const PointerEventData& data) {
    // A drag takes over from a running snap.
    mSnapTarget = -1;
    ScrollRect::OnBeginDrag(data);
}

void LoopListView::OnEndDrag(const PointerEventData& data) {
    // Read before the base call, which ends the drag; the callback fires only if there was one.
    const bool wasDragging = IsDragging();
    ScrollRect::OnEndDrag(data);
    if (wasDragging && mOnEndDrag) mOnEndDrag();
}

void LoopListView::AfterMovement(float deltaTime) {
    if (!mInitialized) return;
    if (mSnapTarget >= 0) {
        mSnapTime += deltaTime;
        const float t = std::min(1.0f, mSnapTime / mSnapDuration);
        // Eases in and out: a quarter of the time covers about 16% of the way.
        const float eased = t * t * (3 - 2 * t);
        StopMovement();
        // The target offset is worked out anew each time, so the snap still lands right if the
        // view's size changes on the way.
        SetOffset(mSnapFrom + (OffsetCentering(mSnapTarget) - mSnapFrom) * eased);
        if (t >= 1) mSnapTarget = -1;
    } else if (mSnapEnabled && !IsDragging() && mCount > 0 && std::abs(ScrollVelocity()) < mSnapThreshold) {
        // Refreshes mNearest for the current offset before it is used as the target.
        UpdateNearest();
        // The tolerance lets a list at rest stay at rest; otherwise a tiny rounding difference
        // would start a new snap each time.
        if (std::abs(Offset() - OffsetCentering(mNearest)) > 0.01f) SetSnapTargetItemIndex(mNearest, true);
    }
    // Items come before the nearest index, so that the callback can be given the item's object.
    UpdateShown();
    UpdateNearest();
}

} // namespace merrowin::engine
