// The home page's level-path show and its small widgets headless on the manual clock: the nodes'
// numbers and tiles, the preparation and the step after a win, the hard markers' pool; the icon
// animation loop; the decoration button and the decoration unlock bar.
#include "../shell/PlayerFixture.h"
#include "DecorateFixture.h"
#include "ShippedAssets.h"
#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/SkeletonAnimHelper.h"
#include "support/SharedLayouts.h"
#include "ui/home/page/HomeShowControler.h"
#include "ui/home/widgets/HomePageDecorateButton.h"
#include "ui/home/widgets/HomePageDecorateProgress.h"
#include "ui/home/widgets/HomePageIconSpineIcon.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Drives home page views through a headless engine and checks the texts, materials, sprites, poses
// and animation starts they end up with. The player-based fixtures load their config tables first,
// then start the user, then build the view from a prefab, since the view reads both when it is
// initialised. Tests then change the player's state and call Init again on the same view, so a
// value left over from the case before shows up as a failure. The icon tests need no player: they
// only count animation starts while frames are stepped by hand.
constexpr int32_t MAX_LEVEL = 30;

class HomeShowTest : public PlayerFixture {
protected:
    HomeShowTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["MainLineMaxLevel"] = MAX_LEVEL;
        // Level 7 is hard, 8 timed, 9 hard and timed; every other level is normal.
        tables["levelconfig"] = nlohmann::json::array();
        // Rows go six past the maximum, to 36, because the path still numbers levels beyond it: at
        // level 29 the nodes read 29 to 32. The Id is level * 100 + 1, so level 7 is row 701.
        for (int level = 1; level <= MAX_LEVEL + 6; ++level)
            tables["levelconfig"].push_back({{"Id", level * 100 + 1},
                                             {"HighDiffLevel", level == 7 || level == 9 ? 1 : 0},
                                             {"TimerLeveltime", level == 8 || level == 9 ? 120 : 0}});
        LoadTables(tables);
        StartUser();
        HomeShowControler::RegisterPrefabs(engine.GetPrefabs());
    }

    static UserProxy& User() { return *UserProxy::Instance(); }
    // Takes the show from the pool on first use and keeps it, so every later call in a test
    // reaches the same nodes, vehicle and island.
    HomeShowControler& Show() {
        if (!mShow) {
            engine::GameObject* show = PoolManager::Instance()->Take(HomeShowControler::PREFAB_PATH, 1);
            EXPECT_NE(show, nullptr);
            mShow = show->GetComponent<HomeShowControler>();
        }
        return *mShow;
    }
    // What each node shows, nearest first: its number ("" blank) and its tile's material.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& node : Show().levelNodes)
            labels.push_back(node->levelNum->GetText());
        return labels;
    }
    // The last character of the material name tells the tiles apart: "1" normal, "2" hard, "3"
    // timed. The name must not be empty, or substr throws.
    static std::string Tile(const HomeShowLevelNode& node) {
        const std::string& name = node.nodeMesh->GetMaterial().Name();
        return name.substr(name.size() - 1);
    }
    // Counts the markers lying idle in the pool; one held by a node is not included.
    static int WaitingMarkers() {
        return PoolManager::Instance()->GetCachedItemCount(HomeShowLevelNode::HARD_PATH);
    }
    // Gives null when layer 0 has no state. The pointer refers to the animator's own state info,
    // so read it at once rather than keeping it across frames.
    const std::string* VehicleState() {
        const engine::Animator::StateInfo* state = Show().vehicleAnim->GetCurrentState(0);
        return state ? &state->name : nullptr;
    }
    glm::quat Island() { return Show().homeLand->GetTransform().LocalRotation(); }
    // A quaternion and its negative are the same rotation, hence the absolute value; equal
    // rotations give a dot product of 1. The tolerance of 1e-5 lets through about half a degree,
    // well below the 7.5 degrees of a step.
    static void ExpectTurnedTo(const glm::quat& actual, float x) {
        const float dot = std::abs(glm::dot(actual, engine::Transform::Euler({x, 180.0f, 0.0f})));
        EXPECT_NEAR(dot, 1.0f, 1e-5f) << "x " << x;
    }

private:
    HomeShowControler* mShow = nullptr;
};

} // namespace

TEST_F(HomeShowTest, PassedLevelsAreBlankAndTheCurrentLevelComesAfterOneOrTwoOfThem) {
    ASSERT_EQ(Show().levelNodes.size(), 6u);
    struct Case {
        int32_t level;
        bool pendingWin;
        std::vector<std::string> labels;
        int32_t stepIndex;
    };
    // The expected values follow parity. An odd level gives step index 1 and two nodes before it:
    // level 5 shows nodes 3 to 8, with 3 and 4 blank. An even level gives 0 and one node before
    // it. With a win pending at 6 the layout is that of 5, but 5 is already passed and so blank
    // too. From the maximum level on, every node is blank.
    const Case cases[] = {
        {5, false, {"", "", "5", "6", "7", "8"}, 1},
        {4, false, {"", "4", "5", "6", "7", "8"}, 0},
        {1, false, {"", "", "1", "2", "3", "4"}, 1},
        // A pending win starts from the level before it: the step moves it on.
        {6, true, {"", "", "", "6", "7", "8"}, 1},
        {MAX_LEVEL - 1, false, {"", "", "29", "30", "31", "32"}, 1},
        {MAX_LEVEL, false, {"", "", "", "", "", ""}, 0},
        {MAX_LEVEL + 3, false, {"", "", "", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        User().SetCurLevel(c.level);
        // Set for each case, as the user outlives the loop and a pending win from one case would
        // shift the next one's layout.
        User().homeSceneLevelWin = c.pendingWin;
        Show().Init();
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(Show().stepIndex, c.stepIndex);
        // Stops the test here when there is no state, because the next line dereferences the
        // pointer.
        ASSERT_NE(VehicleState(), nullptr);
        EXPECT_EQ(*VehicleState(), c.stepIndex == 1 ? "left_normal" : "right_normal");
        EXPECT_FALSE(Show().vehicleSmoke->ActiveSelf());
        // The island has one resting angle per side, and they lie one 7.5 degree step apart.
        ExpectTurnedTo(Island(), c.stepIndex == 1 ? 48.0f : 40.5f);
    }
}

TEST_F(HomeShowTest, TilesTellNormalHardAndTimedLevelsAndOnlyHardOnesCarryAMarker) {
    User().SetCurLevel(6); // nodes 5 (passed), 6 .. 10 after one blank
    Show().Init();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "6", "7", "8", "9", "10"}));
    // Tiles for levels 5 to 10. Level 9 is both hard and timed and gets "2", so hard wins over
    // timed.
    const std::vector<std::string> tiles = {"1", "1", "2", "3", "2", "1"};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const HomeShowLevelNode& node = *Show().levelNodes[k].Get();
        SCOPED_TRACE(k);
        EXPECT_EQ(Tile(node), tiles[k]);
        const bool hard = tiles[k] == "2";
        // An assertion rather than an expectation: the block below dereferences the marker when
        // the level is hard.
        ASSERT_EQ(node.hardObj.Get() != nullptr, hard);
        if (hard) {
            EXPECT_TRUE(node.hardObj->ActiveSelf());
            // The marker hangs under the number's transform, so it moves with the number and would
            // also be destroyed with it.
            EXPECT_EQ(node.hardObj->GetTransform().Parent(), &node.levelNum->GetTransform());
        }
    }
}

TEST_F(HomeShowTest, AReusedNodeGivesItsMarkerBackFirstSoNoneStaysOnANormalLevel) {
    User().SetCurLevel(7);
    HomeShowLevelNode& node = *Show().levelNodes[2].Get();
    node.SetLevelInfo(7);
    engine::GameObject* marker = node.hardObj.Get();
    ASSERT_NE(marker, nullptr);
    // The only marker made so far is on the node, so none is waiting.
    EXPECT_EQ(WaitingMarkers(), 0);
    for (int32_t level : {8, 0, 3}) { // timed, blank, passed
        SCOPED_TRACE(level);
        // Puts a marker back on the node before each change. The count below stays at 1 through
        // all three rounds, which shows the pooled marker is taken again; a new one each time
        // would make it grow.
        node.SetLevelInfo(7);
        node.SetLevelInfo(level);
        EXPECT_EQ(node.hardObj.Get(), nullptr);
        EXPECT_EQ(WaitingMarkers(), 1);
        // The marker is pooled, not destroyed, so the old pointer can still be read; it must have
        // left the number's transform.
        EXPECT_NE(marker->GetTransform().Parent(), &node.levelNum->GetTransform());
    }
    // A level without its row shows its number and nothing else.
    node.SetLevelInfo(MAX_LEVEL + 50);
    // Level 80 lies past the last row, 36, and past the maximum, yet it is numbered because the
    // player is only at level 7.
    EXPECT_EQ(node.levelNum->GetText(), std::to_string(MAX_LEVEL + 50));
    EXPECT_EQ(node.hardObj.Get(), nullptr);
}

TEST_F(HomeShowTest, DestroyingANodeGivesItsMarkerBackToThePool) {
    User().SetCurLevel(7);
    HomeShowLevelNode& node = *Show().levelNodes[2].Get();
    node.SetLevelInfo(7);
    engine::GameObject* marker = node.hardObj.Get();
    ASSERT_NE(marker, nullptr);
    // The marker is a descendant of the node here, so it has to be handed back before the node's
    // children are destroyed; otherwise the pool would not have it to count or hand out.
    node.GetGameObject().DestroyImmediate();
    EXPECT_EQ(WaitingMarkers(), 1);
    EXPECT_NE(PoolManager::Instance()->Take(HomeShowLevelNode::HARD_PATH, 1), nullptr);
}

TEST_F(HomeShowTest, AStepRepeatsThePreparedPictureThenDrivesAndTurnsTheIslandBySevenAndAHalfDegrees) {
    struct Case {
        int32_t levelAfterWin;
        std::vector<std::string> labels;
        float from;
        const char* drive;
    };
    const Case cases[] = {
        {6, {"", "", "", "6", "7", "8"}, 48.0f, "right"},  // won 5 (odd): left to right
        {7, {"", "", "7", "8", "9", "10"}, 40.5f, "left"}, // won 6 (even): right to left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelAfterWin);
        User().SetCurLevel(c.levelAfterWin);
        User().homeSceneLevelWin = true;
        Show().Init();
        // Copied before the step begins, so that the labels afterwards can be compared with what
        // Init alone had shown.
        const std::vector<std::string> prepared = Labels();
        Show().OnLevelWin();
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(Labels(), prepared) << "the step starts from what the preparation showed";
        EXPECT_EQ(*VehicleState(), c.drive);
        // The index already names the side being driven to, while the vehicle is still on its way:
        // driving right gives 0, driving left gives 1.
        EXPECT_EQ(Show().stepIndex, std::string(c.drive) == "left" ? 1 : 0);
        EXPECT_TRUE(Show().vehicleSmoke->ActiveSelf());
        ExpectTurnedTo(Island(), c.from);
        // The cast drops a part frame, and the two extra frames make up for it and let the turn
        // finish. A move of 1.05 s at 0.1 s a frame would give 10 + 2 frames, or 1.2 s.
        engine.Frames(static_cast<int>(Show().moveDuration / engine.FrameStep()) + 2);
        // A step to the left ends at 40.5 + 7.5 = 48, the left resting angle. A step to the right
        // ends at 55.5, not at the right side's 40.5, which the next Init sets again.
        ExpectTurnedTo(Island(), c.from + HomeShowControler::TURN_STEP);
    }
}

TEST_F(HomeShowTest, DisablingTheShowMidTurnStopsTheIsland) {
    User().SetCurLevel(6);
    User().homeSceneLevelWin = true;
    Show().Init();
    Show().OnLevelWin();
    // A few frames put the island between its two angles, so a jump to either end on disabling
    // would be noticed as well as a turn that goes on.
    engine.Frames(3);
    const glm::quat midway = Island();
    Show().GetGameObject().SetActive(false);
    engine.Frames(120);
    // The tween must be gone, not merely paused, or it could carry on when the show is enabled
    // again.
    EXPECT_FALSE(engine::Tweens::IsTweening(&Show().homeLand->GetTransform()));
    EXPECT_NEAR(std::abs(glm::dot(Island(), midway)), 1.0f, 1e-6f);
}

// ---- the icon animation loop ----

class IconSpineTest : public ::testing::Test {
protected:
    // Each frame is 0.1 s, which the frame counts below rely on. Members are built in the order
    // declared and destroyed in reverse, so the engine outlives the rest.
    engine::TestEngine engine{0.1f};
    std::shared_ptr<const engine::SkeletonData> data = std::make_shared<engine::SkeletonData>(
        engine::SkeletonData::Load(MERROWIN_FIXTURE_DIR "/skeletons/chest.json"));
    engine::GameObject& object = engine::GameObject::Create("icon");
    engine::SkeletonGraphic& graphic = object.CreateChild("art").AddComponent<engine::SkeletonGraphic>(data);
    // Declared before the subscription that writes to it, so it is still alive when that
    // subscription ends.
    std::vector<std::string> starts;
    engine::Subscription listening = graphic.GetAnimationState().StartStream().Subscribe(
        [this](engine::TrackEntry* entry) { starts.emplace_back(entry->AnimationName()); });

    // The object is switched off while the component is added, so that the delay and the animation
    // name are set before it first becomes active. Added to an active object, it could start with
    // its default values.
    HomePageIconSpineIcon& Loop(float delay) {
        object.AddComponent<SkeletonAnimHelper>();
        object.SetActive(false);
        auto& icon = object.AddComponent<HomePageIconSpineIcon>();
        icon.delay = delay;
        icon.animationName = "close"; // 0.4 s
        object.SetActive(true);
        return icon;
    }
};

TEST_F(IconSpineTest, WithADelayItPlaysOnceThenAgainThatLongAfterEachEnd) {
    Loop(2.0f);
    engine.Frames(1);
    EXPECT_TRUE(starts.empty()) << "it starts two rendered frames after it becomes active";
    engine.Frames(3);
    EXPECT_EQ(starts.size(), 1u);
    // 0.4 s of animation, then 2 s of rest.
    engine.Frames(20);
    EXPECT_EQ(starts.size(), 1u);
    engine.Frames(8);
    EXPECT_EQ(starts.size(), 2u);
    // The repeat comes from the component's own delay, not from a looping track, which would leave
    // no rest between plays.
    EXPECT_FALSE(graphic.GetAnimationState().GetCurrent(0)->Loop());
}

TEST_F(IconSpineTest, HiddenItStopsAndShownAgainItRestartsAfterTwoFrames) {
    Loop(2.0f);
    engine.Frames(10); // started, and ended at 0.4 s: the next play is due 2 s later
    ASSERT_EQ(starts.size(), 1u);
    object.SetActive(false);
    // Runs to about frame 50, well past frame 26 when the next play was due.
    engine.Frames(40);
    EXPECT_EQ(starts.size(), 1u) << "the play due while hidden does nothing";
    object.SetActive(true);
    // One frame after being shown there is no new start: the missed play is not caught up, and the
    // two-frame wait begins anew.
    engine.Frames(1);
    EXPECT_EQ(starts.size(), 1u);
    engine.Frames(3);
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(IconSpineTest, WithoutADelayItLoopsOnItsOwn) {
    Loop(0.0f);
    // Three seconds hold about seven passes of the 0.4 s animation, but a looping track reports
    // its start only once.
    engine.Frames(30);
    EXPECT_EQ(starts.size(), 1u) << "one looping play";
    ASSERT_NE(graphic.GetAnimationState().GetCurrent(0), nullptr);
    EXPECT_TRUE(graphic.GetAnimationState().GetCurrent(0)->Loop());
}

TEST_F(IconSpineTest, DestroyedMidRestNothingPlaysAgain) {
    Loop(2.0f);
    engine.Frames(10);
    ASSERT_EQ(starts.size(), 1u);
    // Only the component is destroyed. The graphic and the listener live on, so a play left
    // scheduled would still be counted.
    object.GetComponent<HomePageIconSpineIcon>()->DestroyImmediate();
    engine.Frames(40);
    EXPECT_EQ(starts.size(), 1u);
}

// ---- the decoration widgets ----

TEST(HomePageDecorateButtonBox, TheBoxFollowsTheRewardsPlaceInItsScene) {
    struct Case {
        int32_t reward, scene, box;
    };
    // The expected boxes fit (reward - scene * 1000) modulo 3, plus 1: 2005 in scene 2 gives 5,
    // remainder 2, box 3. In the last case the difference is -1000, for which C++ % yields -1; the
    // remainder has to wrap to 2 to reach box 3.
    for (const Case& c : {Case{1001, 1, 2}, Case{1002, 1, 3}, Case{1003, 1, 1}, Case{2005, 2, 3},
                          Case{3000, 3, 1}, Case{1000, 2, 3}}) {
        EXPECT_EQ(HomePageDecorateButton::RewardBoxIndex(c.reward, c.scene), c.box) << c.reward;
    }
}

// The decoration fixture's two scenes, read through the button's shipped layout and sprites.
class DecorateButtonTest : public ShippedAssets, public DecorateFixture {
protected:
    // Tables and proxy are in place before Start, and the layout is registered before it is
    // instantiated. The view is then attached to the finished object tree.
    DecorateButtonTest() {
        nlohmann::json tables = Tables();
        tables["i18n"] = {{{"Id", "UI_DECORATE_SUITE"}, {"En", "Scene %n%"}}};
        LoadTables(tables);
        GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        Start();
        RegisterShippedLayout(engine.GetPrefabs(), HomePageDecorateButton::PREFAB_PATH);
        engine::GameObject* root = engine.GetPrefabs().Instantiate(HomePageDecorateButton::PREFAB_PATH);
        button = &engine::UIView::AttachTo<HomePageDecorateButton>(*root, HomePageDecorateButton::PREFAB_PATH);
    }
    // No sprite gives an empty name, so a missing box fails the comparison instead of
    // dereferencing null.
    std::string Box() const {
        const engine::Sprite* sprite = button->rewardBox->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    HomePageDecorateButton* button = nullptr;
};

TEST_F(DecorateButtonTest, InitShowsTheScenesNextRewardItsBoxTheRedPointAndTheTick) {
    button->Init();
    EXPECT_EQ(button->txtSceneName->GetText(), "Scene 1");
    EXPECT_EQ(button->txtProgress->GetText(), "0/2");
    EXPECT_FLOAT_EQ(button->progress->GetFillAmount(), 0.0f);
    EXPECT_EQ(Box(), "ui_decorate_box_2");
    EXPECT_TRUE(button->redPoint->ActiveSelf()) << "the four stars pay for a two-star building";
    EXPECT_FALSE(button->completedTick->ActiveSelf());
    EXPECT_FLOAT_EQ(button->rewardBox->GetColor().a, 1.0f);

    // With no stars nothing can be paid for, so the red point must go out even though buildings
    // remain.
    Record().collectedStar = 0;
    Restore({1001, 1002, 1003});
    button->Init();
    // Progress counts from the previous reward, at two buildings, not from the start of the scene:
    // 3 - 2 = 1 of 4 - 2 = 2.
    EXPECT_EQ(button->txtProgress->GetText(), "1/2") << "three restored: the reward at four";
    EXPECT_FLOAT_EQ(button->progress->GetFillAmount(), 0.5f);
    EXPECT_EQ(Box(), "ui_decorate_box_3");
    EXPECT_FALSE(button->redPoint->ActiveSelf());

    // Plenty of stars, so the red point can only be off below because no building is left.
    Record().collectedStar = 10;
    Restore({1004, 2002, 2001});
    ASSERT_TRUE(decorate->IsCompleted());
    button->Init();
    EXPECT_EQ(button->txtSceneName->GetText(), "Scene 2");
    EXPECT_TRUE(button->completedTick->ActiveSelf());
    EXPECT_FLOAT_EQ(button->rewardBox->GetColor().a, HomePageDecorateButton::COMPLETED_BOX_ALPHA);
    EXPECT_FALSE(button->redPoint->ActiveSelf()) << "nothing is left to build";
}

class DecorateProgressTest : public PlayerFixture {
protected:
    static UserProxy& User() { return *UserProxy::Instance(); }
    // Call this once per test, before using the user: it loads the tables, starts the user and
    // only then builds the bar. Every value column holds the same level, so the result does not
    // depend on which one is read.
    HomePageDecorateProgress& Make(int32_t unlockLevel) {
        nlohmann::json tables = BaseTables();
        tables["unlock"].push_back({{"Id", "decorate"},
                                    {"UnlockType", 1},
                                    {"UnlockValue", unlockLevel},
                                    {"ShowValue", unlockLevel},
                                    {"UnlockValue1", unlockLevel},
                                    {"ShowValue1", unlockLevel},
                                    {"UnlockValue2", unlockLevel},
                                    {"ShowValue2", unlockLevel},
                                    {"UnlockValue3", unlockLevel},
                                    {"ShowValue3", unlockLevel}});
        LoadTables(tables);
        StartUser();
        RegisterShippedLayout(engine.GetPrefabs(), HomePageDecorateProgress::PREFAB_PATH);
        engine::GameObject* root = engine.GetPrefabs().Instantiate(HomePageDecorateProgress::PREFAB_PATH);
        return engine::UIView::AttachTo<HomePageDecorateProgress>(*root,
                                                                  HomePageDecorateProgress::PREFAB_PATH);
    }
};

TEST_F(DecorateProgressTest, TheBarShowsLevelsPassedOfLevelsNeeded) {
    HomePageDecorateProgress& bar = Make(9);
    // Both numbers leave out the level not yet passed: unlocking at 9 needs 8 levels, and a player
    // at level 5 has passed 4, giving 4/8 and half a bar.
    for (auto [level, text, fill] : {std::tuple{1, "0/8", 0.0f}, {5, "4/8", 0.5f}, {9, "8/8", 1.0f}}) {
        User().SetCurLevel(level);
        bar.Init();
        EXPECT_EQ(bar.txtUnlockProgress->GetText(), text);
        EXPECT_FLOAT_EQ(bar.unlockProgress->GetFillAmount(), fill);
    }
}

TEST_F(DecorateProgressTest, ADecorationOpenFromTheFirstLevelShowsAFullBar) {
    HomePageDecorateProgress& bar = Make(1);
    bar.Init();
    EXPECT_EQ(bar.txtUnlockProgress->GetText(), "0/0");
    // Unlocking at level 1 needs 0 levels, so the fill cannot come from a plain division; 0/0 has
    // to count as full.
    EXPECT_FLOAT_EQ(bar.unlockProgress->GetFillAmount(), 1.0f);
}
