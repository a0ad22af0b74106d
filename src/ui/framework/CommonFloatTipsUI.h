#pragma once

#include "engine/Lifetime.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>
#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// One toast: a text on a strip that holds, rises and fades. Driven by the window manager's queue,
// taken from and given back to its pool; never opened as a window.
class CommonFloatTipsUI final : public UIWindowBase {
public:
    static constexpr float START_DELAY = 0.15f;
    static constexpr float HOLD = 0.8f;
    static constexpr float RISE_DURATION = 1.0f;
    static constexpr float FADE_DURATION = 0.8f;
    // When the next toast may start, from the start of the sequence.
    static constexpr float NEXT_AT = 0.2f;
    // Two world units of a phone's 10-unit-high UI view, in canvas units.
    static constexpr float RISE = 2.0f * 1920.0f / 10.0f;

    engine::WeakRef<engine::FontText> msgText;
    engine::WeakRef<engine::Image> msgBg;

    CommonFloatTipsUI() { uiType = UIType::PopUp; }

    // Opaque strip and text at the layer's origin, showing msg.
    void Init(const std::string& msg);
    // After a short wait: hold, then rise and fade; `callback` runs 0.2 s into that, and at the end the
    // toast goes back to its pool.
    void Show(std::function<void()> callback);

    std::unique_ptr<Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    // A layout made as content carries no toast component: it is added and binds "msgBg" and "msgText".
    void OnBind() override;
};

} // namespace merrowin
