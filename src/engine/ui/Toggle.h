#pragma once

#include "engine/Reactive.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <vector>

namespace merrowin::engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a tap flips it (within a group that does not allow all off, tapping the one on
// keeps it on). Its graphic (a check mark) shows only while it is on. Changes emit the new value on
// its stream, unless set without notification.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Observable<bool> OnValueChanged() const { return mChanged.AsObservable(); }
    Graphic* GetGraphic() const { return mGraphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return mGroup.Get(); }
    // Joins a group (null: leaves it). Joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick() override;
    void OnAfterClone(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Toggle(*this));
    }

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    Toggle(const Toggle& other);
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool mIsOn = false;
    WeakRef<Graphic> mGraphic;
    WeakRef<ToggleGroup> mGroup;
    Subject<bool> mChanged;
};

// At most one of its toggles on; with all-off allowed, none may be.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::size_t ToggleCount() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // `toggle` went on: the others go off.
    void NotifyOn(Toggle& toggle, bool notify);
    std::vector<WeakRef<Toggle>> mToggles;
    bool mAllowSwitchOff = false;
};

} // namespace merrowin::engine
