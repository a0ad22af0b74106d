// The level controller's taps, small events, result check, loss and exit, on a level without its scene.
#include "../shell/PlayerFixture.h"
#include "FeatureDoubles.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelLoseParam.h"
#include "level/LevelCodec.h"
#include "level/VehiclePassengerEntity.h"
#include "shell/Commands.h"
#include "shell/DifficultyProxy.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shop/GameAdsManager.h"
#include "support/TempDir.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameWinPorvantaUI.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// All the rows share these settings and differ only in Id. FreeCarPlace 3 gives a level three
// parking slots to start with, which the slot tests count on.
nlohmann::json LevelRow(int32_t id) {
    return {{"Id", id},
            {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
            {"CarColorWeights", "[3,4,2,1]"},
            {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
            {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
            {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
            {"FreeCarPlace", 3},
            {"LevelSeed", 5417}};
}

// Four vehicles in a row, all heading the same way: the first leaves freely, each one behind is blocked
// by the one in front.
const char* COLUMN_LEVEL = R"({"cells": [
    {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1},
    {"category": 1, "x": 3, "y": 0, "angle": 0, "pathIndex": 2},
    {"category": 2, "x": 6, "y": 0, "angle": 0, "pathIndex": 3},
    {"category": 1, "x": 10, "y": 0, "angle": 0, "pathIndex": 4}]})";

// A player on level 5 (no first-level tutorial) with one level on disk; the controller is stepped by
// hand, as the scene root would.
class LevelFlowTest : public PlayerFixture {
protected:
    TempDir assets;
    // Start() replaces the controller, and GameManager gets only the raw pointer to it. A test
    // that starts more than one level releases or resets the old one before the next Start().
    std::unique_ptr<GamePlayVehicle> gamePlay;
    // Vehicles parked by the tests, outside the board.
    std::vector<std::unique_ptr<LevelCell>> cells;
    // Each entity is built on a reference to its cell, so cells is declared first and destroyed
    // later. The unique_ptr elements keep vehicle addresses stable while the vector grows, since
    // the parking queue and the tests go on using them.
    std::vector<std::unique_ptr<VehicleEntity>> parked;
    // Passengers seated by hand. They are kept here because PassengerGetOn takes a reference, and
    // the vehicle must not outlast its riders within a test.
    std::vector<std::unique_ptr<VehiclePassengerEntity>> riders;

    LevelFlowTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        // The difficulty settings a level's exit books into; no level below 5 has a fixed score.
        tables["globalconfig"][0].update({
            {"LevelDiffficultyControlBasescore", {1000, 2000, 3000, 4000, 5000, 6000}},
            {"LevelDiffficultyControlLimitAndroid", "[[20,1500],[100,4000],[100000,30000]]"},
            {"LevelDiffficultyControlDes1", "[[6,4500],[1,1100]]"},
            {"LevelDiffficultyControlDes2", "[[1,2,800],[3,4,2]]"},
            {"LevelDiffficultyControlDes2Abtest1021", "[[1,2,700],[3,4,3]]"},
        });
        // Each booster used in a failed attempt takes one point off the score.
        tables["level_difficulty_control"] =
            nlohmann::json::array({{{"Id", 1},
                                    {"ControlType", DifficultyProxy::USE_ITEM},
                                    {"Level", {1, 100000}},
                                    {"Controldes", {1, 2, 3, 4}},
                                    {"Score", {-1, -2, -3, -4}}}});
        tables["levelconfig"] = nlohmann::json::array({LevelRow(100), LevelRow(103), LevelRow(107)});
        LoadTables(tables);
        // The tables are loaded before the user starts, and the asset root is set before any level
        // starts, because Start() loads level 1 from the file written below.
        StartUser().SetCurLevel(5);
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/1.json",
                     LevelCodec::Encode(COLUMN_LEVEL, LevelCodec::GetLevelKey()));
        // The UI manager is shared by all tests in the process. A result window left open by an
        // earlier test would satisfy the checks that a win or a loss opened one.
        UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>();
        UIManager::Instance().CloseUIWindow<GameLoseUI>();
    }
    // The level is released while the parked vehicles, their cells and the riders still exist;
    // members are destroyed only after this body. The asset root is cleared because the temporary
    // folder goes away with the fixture.
    ~LevelFlowTest() override {
        if (gamePlay) gamePlay->ReleaseLevel();
        engine::AssetBundleManager::Instance().SetAssetRoot({});
        // Touch locks are counted, so one unlock may not be enough. A test that stops on a failed
        // assertion during the lose banner would otherwise pass its lock on to the next test,
        // which expects a count of exactly 1.
        while (UIManager::Instance().TouchLockCount() > 0)
            UIManager::Instance().UnlockTouch();
    }

    // Builds a fresh play record and controller for the level file 1.json. The record is shared
    // with the controller, which lets tests compare its address with the one carried by the win
    // and lose commands.
    void Start(GamePlayMode mode = GamePlayMode::MainLevel, int32_t difficulty = 0) {
        auto param = std::make_shared<GamePlayParam>();
        param->Mode = mode;
        param->LevelId = 1;
        param->DifficultyLevel = difficulty;
        gamePlay = std::make_unique<GamePlayVehicle>();
        // Registration comes before Initialize, so the level is already the current one while it
        // sets itself up.
        GameManager::Instance().Register(gamePlay.get());
        gamePlay->Initialize(param);
    }

    // Runs one engine frame and then the controller's update with the same step. Results are
    // judged in that update, so a test that taps sees the outcome only after a Frame(), whereas
    // events take effect as soon as they are sent.
    void Frame() {
        engine.Frame();
        gamePlay->Update(engine.FrameStep());
    }

    // A vehicle of `specie` parked in the next free slot.
    VehicleEntity& Park(int32_t specie, VehicleCategory category = VehicleCategory::Vehicle4) {
        cells.push_back(std::make_unique<LevelCell>());
        cells.back()->category = category;
        parked.push_back(std::make_unique<VehicleEntity>(*cells.back(), specie));
        VehicleEntity& vehicle = *parked.back();
        ParkingQueue& slots = gamePlay->GetParkingQueue();
        // The slot is reserved and written into the vehicle before AddEntity, which receives
        // nothing but the vehicle. A free slot must exist, so callers park only while there is
        // room.
        vehicle.PlatformIndex = slots.GetAndLockPlatformIndex();
        slots.AddEntity(vehicle);
        return vehicle;
    }
    // A colour no vehicle of the level has, so no passenger wants it.
    int32_t UnwantedColour() const {
        // Returns the lowest positive number that no vehicle on the board uses: with 1, 2 and 4 on
        // the board it gives 3. Parked vehicles are not looked at, so repeated calls give the same
        // colour while the board is unchanged. The loop ends because the board is finite.
        for (int32_t colour = 1;; ++colour) {
            bool used = false;
            for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities())
                used = used || vehicle->Specie == colour;
            if (!used) return colour;
        }
    }
    // Fills every slot with vehicles nobody in the lines wants.
    void FillSlotsWithUnwantedColours() {
        // Each Park takes one slot, so this ends when none is left. Slots already taken stay as
        // they are, which lets a test park a special vehicle first and fill up the rest.
        while (gamePlay->GetParkingQueue().IsHaveEmptyPos())
            Park(UnwantedColour());
    }

    // The path index must be one of 1 to 4 from the column level and still on the board, as the
    // result is dereferenced without a check.
    VehicleEntity& VehicleByPath(int32_t pathIndex) { return *gamePlay->GetVehicleByPathID(pathIndex); }
    void Tap(VehicleEntity& vehicle) { EventManager::Send(GamePlayEvent::ClickVehicle{&vehicle}); }

    int Count(const std::string& name) const { return static_cast<int>(Sent(name).size()); }
};

// Moves the ray start points of the blocked vehicle to chosen distances from its obstacle, so that
// both the choice of the nearest hit and the handling of a tie can be seen in the start point
// returned.
TEST_F(LevelFlowTest, TheNearestHitWinsAndATieKeepsTheEarlierRayStart) {
    Start();
    VehicleEntity& blocked = VehicleByPath(2);
    const glm::vec3 forward = blocked.WorldForward;
    // The heading turned a quarter in the ground plane. Its dot product with forward is x*z - z*x
    // = 0, so a shift along it leaves the distance to the obstacle's edge unchanged.
    const glm::vec3 side{forward.z, 0.0f, -forward.x};
    const glm::vec3 base = blocked.RayStartPoint.front();
    // Measured from the original first start point, before the points are replaced. It is the
    // reference for the shifts: going forward by reach - 3.9 leaves 3.9 still to travel.
    const float reach = gamePlay->FindObstacle(blocked).distance;
    ASSERT_TRUE(gamePlay->FindObstacle(blocked).hit);
    // Three start points whose rays meet the obstacle's edge after 4.2, 3.9 and 3.9.
    const auto at = [&](float distance, float across) {
        return base + forward * (reach - distance) + side * across;
    };
    // The farthest point comes first, so keeping the first hit would give 4.2 and fail. The last
    // two tie at 3.9, so replacing on an equal distance would return index 2 instead of 1.
    blocked.RayStartPoint = {at(4.2f, 0.0f), at(3.9f, 0.2f), at(3.9f, -0.2f)};

    const GamePlayVehicle::ObstacleHit hit = gamePlay->FindObstacle(blocked);
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.distance, 3.9f, 1e-4f);
    EXPECT_EQ(hit.startPoint, blocked.RayStartPoint[1]);
    EXPECT_EQ(hit.entity, static_cast<RayTestEntity*>(&VehicleByPath(1)));
    EXPECT_FLOAT_EQ(hit.hitPoint.y, 0.0f);
}

TEST_F(LevelFlowTest, ATapWithNoFreeSlotShowsTheToastAndChangesNothingElse) {
    Start();
    FillSlotsWithUnwantedColours();
    // Vehicle 1 heads the column and nothing blocks it, so the full slots are the only thing that
    // can keep it on the board.
    VehicleEntity& free = VehicleByPath(1);
    ASSERT_FALSE(gamePlay->FindObstacle(free).hit);
    // Sizes are taken before the tap, so the checks below measure what the tap alone changed.
    const size_t toasts = UIManager::Instance().FloatMessageQueue().size();
    const size_t onBoard = gamePlay->GetVehicleMap().VehicleEntities().size();

    Tap(free);

    ASSERT_EQ(UIManager::Instance().FloatMessageQueue().size(), toasts + 1);
    EXPECT_EQ(UIManager::Instance().FloatMessageQueue().back(), I18N::T("UI_TIPS_NOPARKING"));
    // The first toast shows at once: the shipped layout on the window layer, with the text a player reads.
    ASSERT_EQ(toasts, 0u);
    // The component is looked up under the UI manager's own object, which proves that the message
    // was really built on screen and not merely queued.
    const auto* toast = UIManager::Instance().GetGameObject().GetComponentInChildren<CommonFloatTipsUI>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->msgText->GetText(), I18N::T("UI_TIPS_NOPARKING"));
    EXPECT_EQ(gamePlay->GetVehicleMap().VehicleEntities().size(), onBoard);
    EXPECT_EQ(gamePlay->GetVehicleEntityOnMapById(free.Id), &free);
    EXPECT_EQ(gamePlay->Commands().Count(), 0);
    EXPECT_FALSE(gamePlay->OpRecordManager().CanUndo());
    EXPECT_TRUE(gamePlay->GettingCrossTrafficDic().empty());
    // The tap counted as the first move: the next frame judges the level.
    EXPECT_TRUE(gamePlay->HasRecordTemp());
}

// The slots are full from the start, a position that loses once a move has been made. Ten frames
// without a tap must still leave the result open.
TEST_F(LevelFlowTest, NoResultIsJudgedBeforeTheFirstTap) {
    Start();
    FillSlotsWithUnwantedColours();
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_EQ(gamePlay->Result(), GamePlayResult::None);
    EXPECT_EQ(Count(NotiName::SHOW_LOSE_BANNER), 0);
}

TEST_F(LevelFlowTest, FullSlotsWithNobodyToBoardShowTheBannerThenFailAfterItWithTouchLocked) {
    Start();
    FillSlotsWithUnwantedColours();
    // Vehicle 2 is blocked by vehicle 1, so this tap counts as the first move but takes no vehicle
    // off the board. Other tests use the same tap to switch judging on without disturbing their
    // setup.
    Tap(VehicleByPath(2));
    const size_t sounds = Sent(NotiName::PLAY_SOUND).size(); // the bump's
    Frame();

    ASSERT_EQ(gamePlay->Result(), GamePlayResult::Fail);
    const std::vector<std::any> banners = Sent(NotiName::SHOW_LOSE_BANNER);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(std::any_cast<LevelLoseType>(banners[0]), LevelLoseType::Normal);
    ASSERT_EQ(Sent(NotiName::PLAY_SOUND).size(), sounds + 1);
    EXPECT_EQ(std::any_cast<std::string>(Sent(NotiName::PLAY_SOUND).back()),
              "Assets/Game/GameRes/Audios/sound_game_lose.mp3");
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);

    // The loss command is due when the banner's whole duration has passed. The test stops 0.1 s
    // short of it and finds touch still locked, then goes on by 0.2 s and finds one command and no
    // lock.
    const float banner = LoseBannerParam{}.TotalDuration();
    engine.Seconds(banner - 0.1f);
    EXPECT_EQ(Count(Commands::LEVEL_LOSE), 0);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);
    // A failed level is judged no further.
    EXPECT_EQ(Count(NotiName::SHOW_LOSE_BANNER), 1);

    engine.Seconds(0.2f);
    const std::vector<std::any> failed = Sent(Commands::LEVEL_LOSE);
    ASSERT_EQ(failed.size(), 1u);
    const auto& lose = std::any_cast<const LevelLoseParam&>(failed[0]);
    EXPECT_EQ(lose.LoseType, LevelLoseType::Normal);
    // Compares addresses: the command must carry the level's own play record, not an equal copy.
    EXPECT_EQ(lose.PlayParam.get(), &gamePlay->PlayParam());
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    // The lose command opened the lose window with the record.
    const GameLoseUI* window = UIManager::Instance().GetUI<GameLoseUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Shown().has_value());
    EXPECT_EQ(std::get<LevelLoseParam>(*window->Shown()).LoseType, LevelLoseType::Normal);
}

// Each case has full slots and a tap, which would lose by itself, plus one condition that must
// hold the loss back. All cases run on one level, so the result has to stay open throughout.
TEST_F(LevelFlowTest, NoNormalLossWhileSomebodyCouldStillBoardOrAShuffleRuns) {
    Start();
    const VehiclePassengerEntity* head = gamePlay->PassengerQueue().GetFirstPassenger();
    ASSERT_NE(head, nullptr);
    struct Case {
        const char* what;
        bool headColourParked, shuffling, fullVehicle;
    };
    for (const Case c : {Case{"the line head fits a parked vehicle", true, false, false},
                         Case{"a shuffle runs", false, true, false},
                         Case{"a full vehicle is about to leave", false, false, true}}) {
        // The list still holds vehicles from earlier cases. Those with a negative PlatformIndex
        // occupy no slot and are skipped; the others are removed so that this case can park its
        // own set.
        for (const auto& vehicle : parked)
            if (vehicle->PlatformIndex >= 0) gamePlay->GetParkingQueue().RemoveEntity(*vehicle);
        // The special vehicle is parked before the rest fill up, so that it is sure of a slot. The
        // head's colour is read only in the first case, before any frame could have moved the
        // line.
        VehicleEntity& first = Park(c.headColourParked ? head->Specie : UnwantedColour());
        FillSlotsWithUnwantedColours();
        if (c.fullVehicle)
            for (int seat = 0; seat < first.SeatCount; ++seat) {
                // The riders are put on by direct call, bypassing the line, until every seat is
                // taken. The vehicle is then full and due to leave, which will free its slot.
                riders.push_back(std::make_unique<VehiclePassengerEntity>(9, seat, false, 0));
                first.PassengerGetOn(*riders.back());
            }
        // Set in every case, so the flag from the shuffle case is off again for the one after it.
        gamePlay->SetShuffling(c.shuffling);
        Tap(VehicleByPath(2));
        Frame();
        EXPECT_EQ(gamePlay->Result(), GamePlayResult::None) << c.what;
    }
    EXPECT_EQ(Count(NotiName::SHOW_LOSE_BANNER), 0);
}

TEST_F(LevelFlowTest, AnActiveAmbulanceOutOfStepsLosesUnlessTheSlotsAlreadyDid) {
    Start();
    // The slots are left empty here, so a normal loss is impossible and the banner can come only
    // from the ambulance. The tap goes to vehicle 2, which keeps the ambulance on the board.
    VehicleEntity& free = VehicleByPath(1);
    free.Ambulance = true;
    free.AmbulanceStep = 0;
    ASSERT_TRUE(free.Active);
    Tap(VehicleByPath(2));
    Frame();
    ASSERT_EQ(Sent(NotiName::SHOW_LOSE_BANNER).size(), 1u);
    EXPECT_EQ(std::any_cast<LevelLoseType>(Sent(NotiName::SHOW_LOSE_BANNER)[0]),
              LevelLoseType::AmbulanceDead);
}

// The same ambulance with no steps left, but on vehicle 2, which is blocked and therefore not
// active. The result shows that zero steps alone do not lose the level.
TEST_F(LevelFlowTest, AnInactiveAmbulanceOutOfStepsDoesNotLose) {
    Start();
    VehicleEntity& blocked = VehicleByPath(2);
    blocked.Ambulance = true;
    blocked.AmbulanceStep = 0;
    ASSERT_FALSE(blocked.Active);
    Tap(blocked);
    Frame();
    EXPECT_EQ(gamePlay->Result(), GamePlayResult::None);
}

// Both reasons to lose hold in the same frame. A single banner of the normal type shows that the
// slots are judged before the ambulance and that the first reason ends the check.
TEST_F(LevelFlowTest, FullSlotsAndADeadAmbulanceInOneFrameLoseTheNormalWay) {
    Start();
    VehicleEntity& free = VehicleByPath(1);
    free.Ambulance = true;
    free.AmbulanceStep = 0;
    FillSlotsWithUnwantedColours();
    Tap(VehicleByPath(2));
    Frame();
    ASSERT_EQ(Sent(NotiName::SHOW_LOSE_BANNER).size(), 1u);
    EXPECT_EQ(std::any_cast<LevelLoseType>(Sent(NotiName::SHOW_LOSE_BANNER)[0]), LevelLoseType::Normal);
}

TEST_F(LevelFlowTest, TheWinComesInTheFirstFrameWithBoardSlotsLinesAndQueuesEmpty) {
    Start();
    Tap(VehicleByPath(2));
    // Parked before the board is cleared, because the colour is chosen from the vehicles on it. On
    // an empty board the choice would be 1, which a waiting passenger might want.
    VehicleEntity& last = Park(UnwantedColour());
    gamePlay->GetVehicleMap().Clear();
    Frame();
    EXPECT_EQ(Count(Commands::LEVEL_COMPLETED), 0) << "passengers are left";
    // The conditions are met one at a time. The board is already empty, this empties the lines,
    // and the parked vehicle goes last, so each frame before that shows that one remaining item
    // holds back the win.
    gamePlay->PassengerQueue().Clear();
    Frame();
    EXPECT_EQ(Count(Commands::LEVEL_COMPLETED), 0) << "a vehicle is still parked";

    gamePlay->GetParkingQueue().RemoveEntity(last);
    Frame();
    const std::vector<std::any> completed = Sent(Commands::LEVEL_COMPLETED);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<GamePlayParam>>(completed[0]).get(), &gamePlay->PlayParam());
    EXPECT_EQ(gamePlay->Result(), GamePlayResult::Win);
    EXPECT_NE(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetUI<GameViewPorvantaUI>(), nullptr);
    // One more frame with everything still empty must not send the completion command again.
    Frame();
    EXPECT_EQ(Count(Commands::LEVEL_COMPLETED), 1);
}

TEST_F(LevelFlowTest, SmallEventsChangeThePlayRecordAndTheTimerFlag) {
    Start();
    EventManager::Send(GamePlayEvent::CollectGold{3});
    EventManager::Send(GamePlayEvent::CollectGold{5});
    EXPECT_EQ(gamePlay->PlayParam().CollectedCoin, 8);
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    EXPECT_TRUE(gamePlay->TimerRunning());
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{false});
    EXPECT_FALSE(gamePlay->TimerRunning());
}

TEST_F(LevelFlowTest, TheEndOfFreeLivesMarksAHeartOnlyWhenOneWasTaken) {
    // The end of free lives is handled through the heart count kept as item 7, so the power proxy
    // has to be registered before the event is sent.
    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    UserProxy& user = *UserProxy::Instance();
    struct Case {
        int32_t hearts;
        int32_t consumed, left;
    };
    for (const Case c : {Case{2, 1, 1}, Case{0, 0, 0}}) {
        // Sets the count rather than adding to it: the first case ends with 1 heart and the second
        // must begin with 0. Having 2 hearts gives 1 consumed and 1 left; having 0 gives 0
        // consumed and 0 left.
        user.UpdateItemCount(7, c.hearts);
        Start();
        EventManager::Send(GamePlayEvent::PowerFreeEnd{});
        EXPECT_EQ(gamePlay->PlayParam().ConsumeHeartCount, c.consumed) << c.hearts;
        EXPECT_EQ(user.GetItemCount(7), c.left) << c.hearts;
        // Without this the first level would still be listening while the second one starts.
        gamePlay->ReleaseLevel();
    }
}

TEST_F(LevelFlowTest, APrivilegeBoughtInTheLevelAddsOneVipSlotOnceAndShiftsReservedSlots) {
    Start();
    ParkingQueue& slots = gamePlay->GetParkingQueue();
    VehicleEntity& parkedFirst = Park(UnwantedColour());
    ASSERT_EQ(parkedFirst.PlatformIndex, 0);
    EXPECT_FALSE(gamePlay->IsVip());

    // The new slot is put in at index 0, so capacity goes from 3 to 4 and the vehicle in slot 0
    // moves to slot 1. Both the vehicle's own index and the queue's lookup must follow, or they
    // would disagree about where it stands.
    EventManager::Send(GamePlayEvent::ActivePrivilege{});
    EXPECT_TRUE(gamePlay->IsVip());
    EXPECT_EQ(gamePlay->FreeParkCount(), 4);
    EXPECT_EQ(slots.Capacity(), 4);
    EXPECT_EQ(parkedFirst.PlatformIndex, 1);
    EXPECT_EQ(slots.GetEntity(1), &parkedFirst);
    EXPECT_EQ(slots.GetFirstEmptyIndex(), 0);

    // A repeated event must add nothing; capacity 5 here would mean the privilege was applied
    // twice.
    EventManager::Send(GamePlayEvent::ActivePrivilege{});
    EXPECT_EQ(gamePlay->FreeParkCount(), 4);
    EXPECT_EQ(slots.Capacity(), 4);
}

TEST_F(LevelFlowTest, ExitClearsTheLevelAndNoEventReachesItAfterwards) {
    Start();
    ASSERT_EQ(GameManager::Instance().CurrentGamePlay(), gamePlay.get());
    // Gives the exit something to clear in the slots too, as they would otherwise be empty from
    // the start.
    Park(UnwantedColour());
    EventManager::Send(GamePlayEvent::Exit{});
    EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
    EXPECT_TRUE(gamePlay->GetVehicleMap().IsEmpty());
    EXPECT_TRUE(gamePlay->GetParkingQueue().IsEmpty());
    EXPECT_EQ(gamePlay->PassengerQueue().RemainingCount(), 0);

    // The controller object still exists after the exit, so the coins staying at 0 shows that it
    // no longer listens.
    EventManager::Send(GamePlayEvent::CollectGold{4});
    EXPECT_EQ(gamePlay->PlayParam().CollectedCoin, 0);
}

TEST_F(LevelFlowTest, LeavingDuringTheLoseBannerCancelsItsStepAndGivesTouchBack) {
    Start();
    FillSlotsWithUnwantedColours();
    Tap(VehicleByPath(2));
    Frame();
    ASSERT_EQ(UIManager::Instance().TouchLockCount(), 1);
    gamePlay->ReleaseLevel();
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    // Runs half a second past the moment the loss command would have been due, so a step that was
    // merely delayed would show up as well.
    engine.Seconds(LoseBannerParam{}.TotalDuration() + 0.5f);
    EXPECT_EQ(Count(Commands::LEVEL_LOSE), 0);
}

// ---- Leaving a level ----

// The player on level 5 with the difficulty control and stand-ins for the streak features; the last
// interstitial request is a probe, so a request of the exit shows.
class LevelExitTest : public LevelFlowTest {
protected:
    // Records the calls made to the feature doubles in order. Take() hands them over and starts a
    // new list, so each round sees only its own calls.
    FeatureCalls calls;
    DifficultyProxy* difficulty = nullptr;

    LevelExitTest() {
        GameFacade::Instance().RegisterProxy(std::make_unique<DifficultyProxy>());
        difficulty = DifficultyProxy::Instance();
        GameAdsManager::Instance().ShowInterAds("probe");
    }

    // Writes the use straight into the attempt's single-use data, without going through the
    // booster itself, so the board and the lines stay as they were.
    void UseBooster(int32_t itemId) {
        GameManager::Instance().GetSingleUseData().SaveItemConsume(itemId, 1, LevelLoseType::Normal, false);
    }
    void Leave() { EventManager::Send(GamePlayEvent::Exit{}); }
};

// Listed in the order the exit informs them; the test compares whole sequences, so the order
// matters.
constexpr const char* STREAK_LOSSES[] = {"WinningStreak.LevelLose", "JungleAdventure.LevelLose",
                                         "TempleGold.LevelLose"};

// An attempt counts as failed if the player tapped or used a counted booster. With boosters {4, 2,
// 3} the undo is left out, so two count and the score changes by -2. Only main and timed levels
// inform the streak features, while the space treasure is reset in every mode as long as it runs.
TEST_F(LevelExitTest, AnUnwonLevelIsBookedAsALossByItsModeAndWhetherThePlayerMoved) {
    struct Case {
        const char* what;
        GamePlayMode mode;
        bool tapped;
        std::vector<int32_t> boosters; // item ids used in the level
        bool spaceTreasureRuns;
        int32_t failedAttempts; // booked for the difficulty
        int32_t scoreChange;    // one point off per counted booster
        bool streaksTold;
    };
    // Items: 2 undo, 3 exchange, 4 shuffle, 5 expansion; the undo is not counted.
    const Case cases[] = {
        {"a main level lost after a tap", GamePlayMode::MainLevel, true, {}, true, 1, 0, true},
        {"a timed level lost after a tap", GamePlayMode::TimerLevel, true, {}, true, 1, 0, true},
        {"a main level left before any tap", GamePlayMode::MainLevel, false, {}, true, 0, 0, true},
        {"a main level left untapped after boosters",
         GamePlayMode::MainLevel,
         false,
         {4, 2, 3},
         true,
         1,
         -2,
         true},
        {"a main level while the space treasure does not run",
         GamePlayMode::MainLevel,
         true,
         {5},
         false,
         1,
         -1,
         true},
        {"a bonus level lost after a tap", GamePlayMode::BonusLevel, true, {}, true, 1, 0, false},
        {"a bonus level left before any tap", GamePlayMode::BonusLevel, false, {}, true, 0, 0, false},
        {"a daily challenge lost after a tap",
         GamePlayMode::DailyChallengeLevel,
         true,
         {4},
         true,
         1,
         -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WatchFeatures(calls, c.spaceTreasureRuns);
        // The previous round ended with "gamelose" as the last request, so the probe is set again;
        // otherwise a missing request would go unnoticed.
        GameAdsManager::Instance().ShowInterAds("probe");
        Start(c.mode);
        if (c.tapped) Tap(VehicleByPath(2));
        for (const int32_t item : c.boosters)
            UseBooster(item);
        // A copy, taken after the tap and the boosters. The streak and score carry over between
        // rounds, so the checks compare with this copy rather than with fixed numbers.
        const DifficultyLevelVo before = difficulty->Vo();

        Leave();

        EXPECT_EQ(difficulty->Vo().failStreak, before.failStreak + c.failedAttempts);
        EXPECT_EQ(difficulty->Vo().score, before.score + c.scoreChange);
        std::vector<std::string> expected;
        if (c.spaceTreasureRuns) expected.push_back("SpaceTreasure.ResetWinStreak");
        if (c.streaksTold)
            expected.insert(expected.end(), std::begin(STREAK_LOSSES), std::end(STREAK_LOSSES));
        EXPECT_EQ(calls.Take(), expected);
        EXPECT_EQ(GameAdsManager::Instance().InterPos(), "gamelose");
        EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
        gamePlay.reset();
    }
}

TEST_F(LevelExitTest, LeavingALevelPlayedAtTheTopDifficultyDropsTheScoreToTheFallback) {
    // Difficulty 3 is the counterexample: its score stays at 2500, while leaving at 7 gives 6000 +
    // 500 = 6500. Neither round taps or uses a booster, so no failed attempt alters the score as
    // well.
    for (const int32_t played : {3, 7}) {
        Start(GamePlayMode::MainLevel, played);
        difficulty->Vo().score = 2500;
        Leave();
        // The fallback is the sixth base score plus 500.
        EXPECT_EQ(difficulty->Vo().score, played == 7 ? 6500 : 2500) << played;
        gamePlay.reset();
    }
}

TEST_F(LevelExitTest, LeavingAWonLevelBooksNoLossAndRequestsNoLoseAdvert) {
    WatchFeatures(calls);
    for (const GamePlayMode mode : {GamePlayMode::MainLevel, GamePlayMode::BonusLevel}) {
        // Difficulty 7, a tap and a counted booster would each change the booking if the level
        // were left unwon. The win has to override all three.
        Start(mode, 7);
        Tap(VehicleByPath(2));
        UseBooster(4);
        gamePlay->WinManual();
        Frame();
        ASSERT_EQ(gamePlay->Result(), GamePlayResult::Win);
        calls.Take(); // what the win itself reported
        // Copied after the win, since winning may change these numbers itself. The probe request
        // follows for the same reason: only the exit's own effects are to be measured.
        const DifficultyLevelVo before = difficulty->Vo();
        GameAdsManager::Instance().ShowInterAds("probe");

        Leave();

        EXPECT_EQ(difficulty->Vo().failStreak, before.failStreak) << static_cast<int>(mode);
        EXPECT_EQ(difficulty->Vo().score, before.score) << static_cast<int>(mode);
        EXPECT_EQ(calls.Take(), std::vector<std::string>{}) << static_cast<int>(mode);
        EXPECT_EQ(GameAdsManager::Instance().InterPos(), "probe") << static_cast<int>(mode);
        EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
        gamePlay.reset();
    }
}

// ---- Boarding still under way ----

// Every slot taken, one parked vehicle wanted by the run of passengers at the head of the line, with a
// seat to spare once the run has boarded, and nobody behind the run wanting a parked vehicle: each
// boarding starts a check again a frame later, and the level is not lost until that check has run.
TEST_F(LevelFlowTest, NoNormalLossWhileABoardingCheckIsStillToRunAfterTheLastBoarding) {
    Start();
    const std::vector<VehiclePassengerEntity*>& line = gamePlay->PassengerQueue().Passengers();
    ASSERT_FALSE(line.empty());
    // The colour and the run length are copied out of the line before any frame runs, because line
    // refers to the live queue, which shrinks as passengers board.
    const int32_t colour = line.front()->Specie;
    // Index of the first passenger of another colour, which equals the length of the run at the
    // head: colours 3, 3, 5 give 2. If all had one colour it would equal the size of the line,
    // which the next assertion rules out.
    const auto run = static_cast<int32_t>(
        std::find_if(line.begin(), line.end(), [&](const auto* p) { return p->Specie != colour; }) -
        line.begin());
    ASSERT_LT(run, static_cast<int32_t>(line.size())) << "the run ends inside the line";
    ASSERT_LT(run, 10);
    VehicleEntity& wanted = Park(colour, run < 4 ? VehicleCategory::Vehicle4 : VehicleCategory::Vehicle10);
    // Leaves run + 1 seats free. With four seats and a run of 2, one rider is seated beforehand,
    // the run brings it to three and one seat stays empty. A full vehicle would leave and free its
    // slot, and the level would not be lost.
    for (int32_t seat = 0; seat < wanted.SeatCount - run - 1; ++seat) {
        riders.push_back(std::make_unique<VehiclePassengerEntity>(colour, seat, false, 0));
        wanted.PassengerGetOn(*riders.back());
    }
    const int32_t seatedBefore = wanted.CurrentPassengerCount();
    // Nobody in the line wants the others.
    FillSlotsWithUnwantedColours();
    Tap(VehicleByPath(2));

    int frames = 0;
    // Stops at the frame in which the last passenger of the run sits down; the limit of 60 frames
    // keeps a stalled boarding from looping forever. The result is checked in every frame, as a
    // loss at any point before this would be too early.
    while (wanted.CurrentPassengerCount() < seatedBefore + run && frames < 60) {
        Frame();
        ++frames;
        ASSERT_EQ(gamePlay->Result(), GamePlayResult::None) << "frame " << frames;
    }
    ASSERT_EQ(wanted.CurrentPassengerCount(), seatedBefore + run);
    // With a seat still empty and nobody walking, the pending check is the only thing left that
    // holds back the loss.
    ASSERT_FALSE(wanted.IsFull());
    ASSERT_TRUE(gamePlay->GettingOnPassengerDict().empty()) << "nobody walks without a scene";
    EXPECT_TRUE(gamePlay->IsBoardingPending()) << "the check after the last boarding";
    EXPECT_EQ(Count(NotiName::SHOW_LOSE_BANNER), 0);

    // Once that check has found nobody, the next frame loses.
    Frame();
    EXPECT_EQ(gamePlay->Result(), GamePlayResult::Fail);
    ASSERT_EQ(Sent(NotiName::SHOW_LOSE_BANNER).size(), 1u);
    EXPECT_EQ(std::any_cast<LevelLoseType>(Sent(NotiName::SHOW_LOSE_BANNER)[0]), LevelLoseType::Normal);
}

} // namespace
