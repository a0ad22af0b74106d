#pragma once

#include "engine/GameObject.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace merrowin {

namespace engine {
class Image;
} // namespace engine

enum class UITabNavigationState : int32_t { None = 0, UnSelected = 1, Selected = 2 };

class UITabNavigationGroup;

// One tab of a row of tabs: two looks (unselected, selected) and a button. A tab reports only a change
// of its state, so a tab that is already unselected stays silent when the row switches.
class UITabNavigation final : public engine::UIView {
public:
    engine::WeakRef<engine::GameObject> unSelectedObj, selectedObj;
    engine::WeakRef<engine::Image> btnClick;
    // True when the tab became selected, false when it became unselected; set by the owning window.
    std::function<void(bool)> OnSelected;

    // Shows the unselected look; the state stays as it is.
    void Init();
    void Select(bool callEvent);
    void UnSelect(bool callEvent);
    void RegisterGroup(UITabNavigationGroup* group, int32_t index);

    UITabNavigationState State() const { return mState; }
    int32_t Index() const { return mIndex; }
    // The button's press: switches the group to this tab unless it is the selected one.
    void OnClick();

protected:
    void OnBind() override;

private:
    void Show(bool selected);

    UITabNavigationState mState = UITabNavigationState::None;
    UITabNavigationGroup* mGroup = nullptr; // the window's group; it outlives the window's tabs
    int32_t mIndex = 0;
};

// The tabs of one row, in index order; exactly one is selected after the first Select. Owned by the
// window whose children the tabs are.
class UITabNavigationGroup {
public:
    // Initialises the tab, makes it this group's tab at `index` and inserts it there (clamped to the
    // end of the list).
    void Add(int32_t index, UITabNavigation* tab);
    // Every tab unselected with notification, then the tab at index selected; an index outside the
    // list only unselects.
    void Select(int32_t index);
    size_t Count() const { return mList.size(); }
    UITabNavigation* At(size_t index) const {
        return index < mList.size() ? mList[index].Get() : nullptr;
    }

private:
    std::vector<engine::WeakRef<UITabNavigation>> mList;
};

} // namespace merrowin
