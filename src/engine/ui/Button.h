#pragma once

#include "engine/Reactive.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace merrowin::engine {

// A tap target. A tap on it (or on an element inside it that passes its tap up) while it is
// interactable emits on its click stream; a disabled button swallows the tap silently. Subscribers
// tie their subscription to a lifetime (the window's or the object's).
class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Observable<Unit> OnClick() const { return mOnClick.AsObservable(); }
    // A tap from code (a tutorial, a script): the same as a player's, interactable or not aside.
    void Press();

    void OnPointerClick() override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Button(*this));
    }

private:
    Button(const Button& other) : Selectable(other) {}
    Subject<Unit> mOnClick;
};

} // namespace merrowin::engine
