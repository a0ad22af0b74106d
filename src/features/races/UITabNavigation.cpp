/*
 * Runs a row of tabs in which at most one is selected. A click goes from the tab to its group,
 * which unselects the whole row and then selects the clicked index. Each tab switches its own look
 * and calls OnSelected only when its state changes. Tabs must be added to a group before clicks
 * have any effect.
 */
#include "features/races/UITabNavigation.h"

#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"

#include <algorithm>

namespace merrowin {

void UITabNavigation::OnBind() {
    unSelectedObj = &Child("unSelectedObj");
    selectedObj = &Child("selectedObj");
    btnClick = &Child<engine::Image>("btnClick");
    const engine::WeakRef<UITabNavigation> self(this);
    VantorelAPIExtension::BindClickWithSound(btnClick.Get(), GetGameObject(), [self] {
        if (UITabNavigation* tab = self.Get()) tab->OnClick();
    });
}

void UITabNavigation::Show(bool selected) {
    if (engine::GameObject* o = unSelectedObj.Get()) o->SetActive(!selected);
    if (engine::GameObject* o = selectedObj.Get()) o->SetActive(selected);
}

void UITabNavigation::Init() {
    // The state stays None, so the group's first Select still makes this tab report false.
    Show(false);
}

void UITabNavigation::Select(bool callEvent) {
    if (mState == UITabNavigationState::Selected) return;
    mState = UITabNavigationState::Selected;
    Show(true);
    if (callEvent && OnSelected) OnSelected(true);
}

void UITabNavigation::UnSelect(bool callEvent) {
    if (mState == UITabNavigationState::UnSelected) return;
    Show(false);
    mState = UITabNavigationState::UnSelected;
    if (callEvent && OnSelected) OnSelected(false);
}

void UITabNavigation::RegisterGroup(UITabNavigationGroup* group, int32_t index) {
    mGroup = group;
    mIndex = index;
}

void UITabNavigation::OnClick() {
    // Without this check, clicking the selected tab would make the group unselect and reselect it,
    // reporting false and then true.
    if (mState == UITabNavigationState::Selected || mGroup == nullptr) return;
    mGroup->Select(mIndex);
}

void UITabNavigationGroup::Add(int32_t index, UITabNavigation* tab) {
    if (tab == nullptr) return;
    tab->Init();
    tab->RegisterGroup(this, index);
    // Negative indices become 0 and large ones the list size: with 2 tabs, index 5 inserts at 2.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), mList.size());
    mList.insert(mList.begin() + static_cast<std::ptrdiff_t>(at), engine::WeakRef<UITabNavigation>(tab));
}

void UITabNavigationGroup::Select(int32_t index) {
    for (const engine::WeakRef<UITabNavigation>& tab : mList)
        if (UITabNavigation* t = tab.Get()) t->UnSelect(true);
    if (index < 0 || static_cast<size_t>(index) >= mList.size()) return;
    if (UITabNavigation* t = mList[static_cast<size_t>(index)].Get()) t->Select(true);
}

} // namespace merrowin
