#include "ui/framework/UIManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace merrowin;

TEST(UIManager, TheMainSceneGetsOneWindowCameraThatOutlivesSceneLoads) {
    engine::TestEngine engine;
    UIManager& manager = UIManager::Instance();
    manager.SetUICamera(nullptr);
    manager.Init();
    engine::Camera* camera = manager.UICamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Space(), engine::DrawSpace::UI);
    EXPECT_TRUE(camera->GetGameObject().IsPersistent());

    manager.Init();
    EXPECT_EQ(manager.UICamera(), camera) << "a second set-up keeps the camera";

    camera->GetGameObject().Destroy();
    engine.Frame();
    EXPECT_EQ(manager.UICamera(), nullptr);
    manager.Init();
    EXPECT_NE(manager.UICamera(), nullptr);
    manager.SetUICamera(nullptr);
}
