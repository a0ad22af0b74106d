/*
 * Flips toggles and keeps those sharing a group exclusive. Taps and the value setters go through
 * Toggle::Set, which stores the value, shows or hides the graphic, has the group switch the others
 * off and then emits. The group writes its members' mIsOn directly, so the guard in Set does not
 * stop it from switching one off. Toggle and group refer to each other weakly, so either may be
 * destroyed first.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace merrowin::engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other), mIsOn(other.mIsOn), mGraphic(other.mGraphic), mGroup(other.mGroup) {}

void Toggle::OnAfterClone(const CloneMap& map) {
    Selectable::OnAfterClone(map);
    mGraphic = map.Map(mGraphic.Get());
    ToggleGroup* group = map.Map(mGroup.Get());
    // The copied reference still names the source's group. Cleared first, it keeps SetGroup from
    // calling Remove on a group that never listed this copy.
    mGroup = nullptr;
    SetGroup(group);
}

void Toggle::SetGraphic(Graphic* graphic) {
    mGraphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.Get()) old->Remove(*this);
    mGroup = group;
    if (group) {
        group->Add(*this);
        if (mIsOn) group->NotifyOn(*this, true);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = mGroup.Get();
    // A group that must keep one on does not let its last one go off.
    if (!on && mIsOn && group && !group->AllowSwitchOff()) return;
    if (on == mIsOn) return;
    mIsOn = on;
    ShowGraphic();
    // With A on, switching B on emits false from A before true from B. Both values are stored by
    // then, so a subscriber to either sees the final state.
    if (on && group) group->NotifyOn(*this, notify);
    if (notify) mChanged.OnNext(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = mGraphic.Get()) graphic->SetEnabled(mIsOn);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) Set(!mIsOn, true);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = mGroup.Get()) group->Remove(*this);
}

void ToggleGroup::Add(Toggle& toggle) {
    for (const WeakRef<Toggle>& entry : mToggles)
        if (entry.Get() == &toggle) return;
    mToggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(mToggles,
                  [&](const WeakRef<Toggle>& entry) { return !entry.Get() || entry.Get() == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle, bool notify) {
    // Iterates a copy, since a subscriber called below may join or leave the group and so change
    // mToggles.
    std::vector<WeakRef<Toggle>> toggles = mToggles;
    for (const WeakRef<Toggle>& entry : toggles)
        if (Toggle* other = entry.Get(); other && other != &toggle && other->mIsOn) {
            other->mIsOn = false;
            other->ShowGraphic();
            if (notify) other->mChanged.OnNext(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const WeakRef<Toggle>& entry : mToggles)
        if (Toggle* toggle = entry.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

// Leaves none on even where mAllowSwitchOff is false, as it does not go through Set.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    std::vector<WeakRef<Toggle>> toggles = mToggles;
    for (const WeakRef<Toggle>& entry : toggles)
        if (Toggle* toggle = entry.Get(); toggle && toggle->mIsOn) {
            toggle->mIsOn = false;
            toggle->ShowGraphic();
            if (notify) toggle->mChanged.OnNext(false);
        }
}

std::size_t ToggleGroup::ToggleCount() const {
    return static_cast<std::size_t>(std::count_if(mToggles.begin(), mToggles.end(),
                                                  [](const WeakRef<Toggle>& entry) { return entry.Get(); }));
}

} // namespace merrowin::engine
