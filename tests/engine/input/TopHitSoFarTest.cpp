// The topmost hit of a question, found in one pass: what each raycaster offers is kept only when it
// lies over what was kept, and a raycaster can tell when it has nothing left that could.
#include "engine/input/BaseRaycaster.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace merrowin::engine;

namespace {

// The hits only name their objects: two tags stand for them.
GameObject* const A = reinterpret_cast<GameObject*>(std::uintptr_t{0x10});
// Neither address holds an object, so nothing under test may dereference a hit's object; the two
// only have to differ.
GameObject* const B = reinterpret_cast<GameObject*>(std::uintptr_t{0x20});

// The fields are the object, the depth of its camera, whether it belongs to the user interface,
// its draw index and its distance. Hits of the interface are ranked among themselves by draw
// index, scene hits by distance, so each helper fills the other value with a constant.
RaycastHit UiHit(GameObject* object, float depth, std::int64_t drawIndex) {
    return {object, depth, true, drawIndex, 0.0f};
}
RaycastHit SceneHit(GameObject* object, float depth, float distance) {
    return {object, depth, false, -1, distance};
}

struct OrderCase {
    // Becomes part of the test's name, so it must be unique in the list and free of spaces and
    // punctuation.
    const char* what;
    RaycastHit first, second;
    GameObject* top;
};

class TopHitOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TopHitOrder, KeepsTheHitThatLiesOverTheOtherInEitherOrder) {
    const OrderCase& c = GetParam();
    // Offering both ways round catches a rule that simply keeps the first or the last hit.
    for (const bool swapped : {false, true}) {
        TopHitSoFar top;
        top.Offer(swapped ? c.second : c.first);
        top.Offer(swapped ? c.first : c.second);
        ASSERT_NE(top.Hit(), nullptr);
        EXPECT_EQ(top.Hit()->object, c.top) << (swapped ? "second offered first" : "in order");
    }
}

// The cases run from the strongest rule to the weakest. The higher camera depth wins, even against
// a draw index of 100; at equal depth the user interface beats the scene, even at distance 0; then
// the higher draw index wins (7 over 3), or the smaller distance (2 over 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, TopHitOrder,
    ::testing::Values(OrderCase{"TheNearerCameraFirst", SceneHit(A, 2, 9), UiHit(B, 1, 100), A},
                      OrderCase{"TheUserInterfaceOverTheSceneOfOneCamera", SceneHit(A, 1, 0), UiHit(B, 1, 0),
                                B},
                      OrderCase{"WhatWasDrawnLater", UiHit(A, 1, 7), UiHit(B, 1, 3), A},
                      OrderCase{"WhatLiesNearerAlongTheView", SceneHit(A, 0, 5), SceneHit(B, 0, 2), B}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.what); });

TEST(TopHitSoFar, OfTwoAlikeTheFirstOfferedStays) {
    TopHitSoFar top;
    EXPECT_EQ(top.Hit(), nullptr);
    top.Offer(SceneHit(A, 0, 3));
    // An equal hit does not lie over the kept one, so it must not replace it.
    top.Offer(SceneHit(B, 0, 3));
    EXPECT_EQ(top.Hit()->object, A);
}

TEST(TopHitSoFar, TellsARaycasterWhatItMustPassToTakeOver) {
    // No draw index can exceed this value, so a raycaster told to pass it has nothing left to
    // offer.
    const std::int64_t NONE = std::numeric_limits<std::int64_t>::max();
    TopHitSoFar top;
    // The second argument tells whether the asker belongs to the user interface.
    EXPECT_TRUE(top.MayTake(0, false));
    EXPECT_EQ(top.DrawIndexToPass(0), -1) << "nothing kept: any hit";

    top.Offer(UiHit(A, 1, 40));
    EXPECT_EQ(top.DrawIndexToPass(1), 40) << "the same camera: drawn later only";
    EXPECT_EQ(top.DrawIndexToPass(2), -1) << "a nearer camera: any";
    EXPECT_EQ(top.DrawIndexToPass(0), NONE) << "a farther camera: none";
    EXPECT_FALSE(top.MayTake(1, false)) << "the scene lies under the user interface of its camera";
    EXPECT_TRUE(top.MayTake(2, false));

    TopHitSoFar scene;
    scene.Offer(SceneHit(B, 1, 5));
    EXPECT_TRUE(scene.MayTake(1, false)) << "a nearer collider may";
    // Any index from 0 up passes -1.
    EXPECT_EQ(scene.DrawIndexToPass(1), -1) << "the user interface lies over the scene";
    EXPECT_FALSE(scene.MayTake(0, true));
}

} // namespace
