// The outline fade of a model: its colour kept when created, put back on enable, faded on request.
#include "gameplay/OutlineFade.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace merrowin;

namespace {

TEST(OutlineFade, ItKeepsTheFirstOutlineColourPutsItBackOnEnableAndFadesToTransparentBlack) {
    engine::TestEngine engine;
    const engine::Color outline{1.0f, 0.5f, 0.0f, 1.0f};
    engine::GameObject& model = engine::GameObject::Create("model");
    // The model is inactive while the component is added and its fields are filled, so the first
    // enable already finds willDoFade and both renderers in place.
    model.SetActive(false);
    auto& body = model.CreateChild("body").AddComponent<engine::MeshRenderer>();
    auto& roof = model.CreateChild("roof").AddComponent<engine::MeshRenderer>();
    body.GetMaterial().SetColor(OutlineFade::OUTLINE_COLOR, outline);
    // The roof starts with a colour other than the body's, so the check after the enable proves
    // that the first listed renderer's colour is written to both.
    roof.GetMaterial().SetColor(OutlineFade::OUTLINE_COLOR, {0.2f, 0.2f, 0.2f, 1.0f});
    auto& fade = model.AddComponent<OutlineFade>();
    fade.willDoFade = true;
    fade.meshRenderers = {&body, &roof};
    model.SetActive(true);
    EXPECT_EQ(fade.OriginColor(), outline);
    EXPECT_EQ(roof.GetMaterial().GetColor(OutlineFade::OUTLINE_COLOR), outline) << "enabled: put back";

    fade.DoFadeOut(0.5f);
    engine.Seconds(0.6f);
    for (const engine::MeshRenderer* renderer : {&body, &roof})
        EXPECT_EQ(renderer->GetMaterial().GetColor(OutlineFade::OUTLINE_COLOR), (engine::Color{0, 0, 0, 0}));
    // The materials now hold transparent black. Getting the orange back on this second enable
    // shows that the kept colour was not read again from the faded material.
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_EQ(body.GetMaterial().GetColor(OutlineFade::OUTLINE_COLOR), outline);

    // The body is orange again here. Transparent black at the end therefore shows two things: the
    // requested fade runs with the flag off, and the enable then leaves its result alone.
    fade.willDoFade = false;
    fade.DoFadeOut(0.1f);
    engine.Seconds(0.2f);
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_EQ(body.GetMaterial().GetColor(OutlineFade::OUTLINE_COLOR), (engine::Color{0, 0, 0, 0}))
        << "a model that does not fade keeps what it has";
}

TEST(OutlineFade, OnlyAModelThatFadesHasItsMaterialsDrawnAsTransparent) {
    // The same scene is built for both flag values, in a fresh engine per pass, so the tag can
    // differ only through willDoFade.
    for (const bool fades : {true, false}) {
        SCOPED_TRACE(fades ? "fades" : "does not fade");
        engine::TestEngine engine;
        engine::GameObject& model = engine::GameObject::Create("model");
        model.SetActive(false);
        auto& body = model.CreateChild("body").AddComponent<engine::MeshRenderer>();
        auto& roof = model.CreateChild("roof").AddComponent<engine::MeshRenderer>();
        auto& fade = model.AddComponent<OutlineFade>();
        fade.willDoFade = fades;
        fade.meshRenderers = {&body, &roof};
        model.SetActive(true);
        for (const engine::MeshRenderer* renderer : {&body, &roof})
            EXPECT_EQ(renderer->GetMaterial().GetTag(OutlineFade::RENDER_TYPE), fades ? "Transparent" : "");
    }
}

} // namespace
