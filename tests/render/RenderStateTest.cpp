/*
 * Checks state held by renderers and assets: who owns a material and what that means for its
 * tweens, what loading returns for absent or mistyped assets, and how bounds and rays follow a
 * transform. Each test makes its TestEngine first and then creates objects or reaches the shared
 * asset manager without passing the engine on.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace merrowin::engine;

TEST(RenderState, EachRendererOwnsItsMaterialsAndTheirTweensDieWithThem) {
    TestEngine engine;
    GameObject& original = GameObject::Create("box");
    auto& renderer = original.AddComponent<MeshRenderer>();
    renderer.GetMaterial().SetFloat("_offx", 0.5f);
    renderer.GetMaterial().EnableKeyword("_SPECULAR_COLOR");
    GameObject& copy = GameObject::Instantiate(original);
    MeshRenderer& copied = *copy.GetComponent<MeshRenderer>();
    // Written after cloning, so the original must keep 0.5; the keyword was set before, so the
    // copy must have it.
    copied.GetMaterial().SetFloat("_offx", 0.9f);
    EXPECT_EQ(renderer.GetMaterial().GetFloat("_offx"), 0.5f);
    EXPECT_TRUE(copied.GetMaterial().IsKeywordEnabled("_SPECULAR_COLOR"));

    Material& fading = renderer.GetMaterial();
    bool completed = false;
    Tweens::Fade(fading, 0.0f, 1.0f).OnComplete([&completed] { completed = true; });
    // Three frames get the fade under way, far short of its one second.
    engine.Frames(3);
    renderer.SetMaterial(Material("replacement"));
    // Two seconds would be enough for the fade to finish, so a silent callback means the tween
    // ended with its material.
    engine.Seconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(renderer.GetMaterial().Name(), "replacement");
    EXPECT_EQ(renderer.GetMaterial().GetColor(), Color{});
}

TEST(RenderState, MaterialsAndTexturesLoadOnlyWhereTheAssetLayerHasThem) {
    TestEngine engine;
    AssetBundleManager& assets = AssetBundleManager::Instance();
    auto key = std::make_shared<Material>("key");
    key->SetColor(Material::BASE_COLOR, {1, 0, 0, 1});
    assets.Register("Assets/Game/GameRes/Materials/Test/key.mat", key);
    assets.Register("Assets/Game/GameRes/Materials/Test/not_a_material.mat", std::make_shared<Texture>("x"));

    const auto loaded = Material::Load("Assets/Game/GameRes/Materials/Test/key.mat");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Material::Load("Assets/Game/GameRes/Materials/Test/missing.mat"), nullptr);
    // A texture registered under a material's path gives null, the same as a missing asset.
    EXPECT_EQ(Material::Load("Assets/Game/GameRes/Materials/Test/not_a_material.mat"), nullptr);
    EXPECT_EQ(Texture::Load("Assets/Game/GameRes/Textures/Test/missing.png"), nullptr);
}

TEST(RenderState, WorldBoundsAndRaysFollowTheObjectsTransform) {
    TestEngine engine;
    GameObject& object = GameObject::Create("box");
    object.GetTransform().SetPosition({10, 0, 5});
    object.GetTransform().SetLocalEulerAngles({0, 90, 0});
    object.GetTransform().SetLocalScale({2, 1, 1});
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.localBounds = {{0, 0.5f, 0}, {1, 0.5f, 0.25f}}; // 2 long along local x
    const Bounds world = renderer.WorldBounds();
    EXPECT_NEAR(glm::distance(world.center, glm::vec3(10, 0.5f, 5)), 0, 1e-5);
    // The scale acts before the turn: half-lengths (1, 0.5, 0.25) become (2, 0.5, 0.25), then x
    // and z change places.
    EXPECT_NEAR(glm::distance(world.extents, glm::vec3(0.25f, 0.5f, 2)), 0, 1e-5) << "turned to run along z";

    auto& collider = object.AddComponent<BoxCollider>();
    // A full size, unlike the half-lengths above. Scaled and turned it spans z 3 to 7 and x 9.75
    // to 10.25, with its top at 0.5, so the ray from y = 10 travels 9.5.
    collider.size = {2, 1, 0.5f};
    const auto down = collider.Raycast({10, 10, 6.5f}, {0, -1, 0});
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(*down, 9.5f, 1e-4);
    EXPECT_FALSE(collider.Raycast({11, 10, 5}, {0, -1, 0}).has_value()) << "the short side is half a unit";
    EXPECT_FALSE(collider.Raycast({10, 10, 5}, {0, 1, 0}).has_value()) << "behind the ray";
}
