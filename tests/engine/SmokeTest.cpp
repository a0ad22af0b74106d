/*
 * Checks in one pass that a 0.05 s timer fires exactly once in ten frames, objects are found by
 * name and unobserved notifications raise nothing.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Iterator.h"
#include "engine/Mvc.h"

using namespace merrowin::engine;

TEST(EngineSmoke, TimerFiresAndObjectsUpdate) {
    TestEngine engine;
    int fired = 0;
    Subscription timer = Timer(0.05f).Subscribe([&](const Unit&) { ++fired; });
    engine.Frames(10);
    EXPECT_EQ(fired, 1);
    GameObject& go = GameObject::Create("a");
    EXPECT_EQ(GameObject::Find("a"), &go);
    Facade::Instance().SendNotification("nothing");
}
