/*
 * Remembers an outline colour in Awake, writes it back to the materials in Reset and tweens it to
 * transparent in DoFadeOut. Renderers are held weakly, so each loop skips those that are gone.
 */
#include "gameplay/OutlineFade.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace merrowin {

void OutlineFade::Awake() {
    for (const auto& renderer : meshRenderers)
        if (engine::MeshRenderer* first = renderer.Get()) {
            // Must be read before the first Reset, which writes this value into every live
            // renderer's material.
            mOriginColor = first->GetMaterial().GetColor(OUTLINE_COLOR);
            break;
        }
    // A fading outline is drawn with blending, or its fall to alpha 0 would not show.
    if (!willDoFade) return;
    for (const auto& renderer : meshRenderers)
        if (engine::MeshRenderer* live = renderer.Get())
            live->GetMaterial().SetOverrideTag(RENDER_TYPE, TRANSPARENT);
}

void OutlineFade::Reset() {
    if (!willDoFade) return;
    for (const auto& renderer : meshRenderers)
        if (engine::MeshRenderer* live = renderer.Get())
            live->GetMaterial().SetColor(OUTLINE_COLOR, mOriginColor);
}

void OutlineFade::DoFadeOut(float duration) {
    for (const auto& renderer : meshRenderers) {
        engine::MeshRenderer* live = renderer.Get();
        if (!live) continue;
        engine::Material& material = live->GetMaterial();
        // The tween's lambdas keep a reference to the material, so the tween is bound to the
        // material's token.
        engine::Tweens::To<engine::Color>(
            material.Token(), [&material] { return material.GetColor(OUTLINE_COLOR); },
            [&material](const engine::Color& color) { material.SetColor(OUTLINE_COLOR, color); },
            engine::Color{0, 0, 0, 0}, duration);
    }
}

void OutlineFade::OnAfterClone(const engine::CloneMap& map) {
    // Clone copies the weak references as they are, so they still point at the original's
    // renderers. Without this remapping the copy would fade the original model.
    for (auto& renderer : meshRenderers) {
        engine::MeshRenderer* original = renderer.Get();
        renderer = map.Map(original);
    }
}

} // namespace merrowin
