/*
 * Subscribes one listener to each of two camera events, sends both and a third event without a
 * listener, and compares what arrived. Each listener must hear its own class once, with the fields
 * that were sent.
 */
#include "shell/GameEvents.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/EventManager.h"

#include <gtest/gtest.h>
#include <vector>

using namespace merrowin;

// The camera-stack messages carry their camera and priority to whoever listens, each as its own class.
TEST(GameEvents, CameraStackEventsReachTheirOwnListenersWithTheirFields) {
    engine::TestEngine engine;
    engine::Camera& overlay = engine::GameObject::Create("overlay").AddComponent<engine::Camera>();
    std::vector<std::pair<engine::Camera*, int>> added;
    std::vector<engine::Camera*> removed;
    // Ends the subscriptions when it is destroyed. It is declared after the vectors that the
    // callbacks write to by reference, so it goes first and no callback outlives them.
    engine::LifetimeScope scope;
    EventManager::Register<GameEvents::AddCameraToBase>()
        .Subscribe([&](const GameEvents::AddCameraToBase& e) { added.emplace_back(e.Cam, e.Priority); })
        .AddTo(scope);
    EventManager::Register<GameEvents::RemoveCameraFromBase>()
        .Subscribe([&](const GameEvents::RemoveCameraFromBase& e) { removed.push_back(e.Cam); })
        .AddTo(scope);

    EventManager::Send(GameEvents::AddCameraToBase{&overlay, 3});
    EventManager::Send(GameEvents::RemoveCameraFromBase{&overlay});
    EventManager::Send(GameEvents::GuideStepNext{7, true}); // declared, heard by nobody
    EXPECT_EQ(added, (std::vector<std::pair<engine::Camera*, int>>{{&overlay, 3}}));
    EXPECT_EQ(removed, std::vector<engine::Camera*>{&overlay});
}
