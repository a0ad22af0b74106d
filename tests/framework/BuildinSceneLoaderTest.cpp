/*
 * Checks that a scene loader component swaps built-in scenes by index. A valid load waits for the
 * next frame, then replaces the scene's objects while those marked to stay survive; a bad index
 * throws at the call.
 */
#include "framework/BuildinSceneLoader.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace merrowin;
using engine::GameObject;

namespace {

class BuildinSceneLoaderTest : public ::testing::Test {
protected:
    // Each scene is a function that creates its objects, and its place in the list is its index: 0
    // builds Loading, 1 builds Main with a child Board.
    BuildinSceneLoaderTest() {
        engine::SceneLoader::SetBuiltinScenes(
            {[] { GameObject::Create("Loading"); }, [] { GameObject::Create("Main").CreateChild("Board"); }});
    }
    // The list is static and would otherwise stay in place for later tests.
    ~BuildinSceneLoaderTest() override { engine::SceneLoader::SetBuiltinScenes({}); }

    engine::TestEngine engine;
};

} // namespace

TEST_F(BuildinSceneLoaderTest, ASceneReplacesTheCurrentOneOnTheNextFrameAndKeptObjectsStay) {
    GameObject& kept = GameObject::Create("Managers");
    kept.DontDestroyOnLoad();
    BuildinSceneLoader& loader = GameObject::Create("Loading").AddComponent<BuildinSceneLoader>();
    loader.Load(1);
    EXPECT_NE(GameObject::Find("Loading"), nullptr) << "not before the next frame";
    EXPECT_EQ(GameObject::Find("Main"), nullptr);

    engine.Frame();
    EXPECT_EQ(GameObject::Find("Loading"), nullptr);
    EXPECT_NE(GameObject::Find("Main/Board"), nullptr);
    EXPECT_EQ(GameObject::Find("Managers"), &kept);
    // The roots are Managers and Main; Board is a child and does not count.
    EXPECT_EQ(engine.GetScene().RootCount(), 2u);
}

TEST_F(BuildinSceneLoaderTest, AnIndexWithoutASceneIsAnErrorAndChangesNothing) {
    BuildinSceneLoader& loader = GameObject::Create("Loading").AddComponent<BuildinSceneLoader>();
    // Two scenes mean indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(loader.Load(2), std::out_of_range);
    EXPECT_THROW(loader.Load(-1), std::out_of_range);
    // A valid load takes effect on the next frame, so frames are run to show that the refused
    // calls queued nothing.
    engine.Frames(2);
    EXPECT_EQ(GameObject::Find("Loading"), &loader.GetGameObject());
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}
