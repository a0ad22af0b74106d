#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class MeshRenderer;
}

// Fades the outline colour of a model's materials; the scene's animation events call DoFadeOut. A
// model that fades gets its first material's outline colour back each time it is enabled.
class OutlineFade final : public engine::Component {
public:
    static constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";
    static constexpr std::string_view RENDER_TYPE = "RenderType";
    static constexpr std::string_view TRANSPARENT = "Transparent";

    bool willDoFade = false;
    std::vector<engine::WeakRef<engine::MeshRenderer>> meshRenderers;

    void Reset();
    // Every renderer's outline colour to transparent black over `duration` seconds.
    void DoFadeOut(float duration);
    const engine::Color& OriginColor() const { return mOriginColor; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<OutlineFade>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }

private:
    engine::Color mOriginColor;
};

} // namespace merrowin
