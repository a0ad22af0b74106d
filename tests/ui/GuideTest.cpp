// The tutorial headless on the manual clock: the level-entry decision, the steps and completions the
// gameplay taps report, the hands, what leaving a level cancels, and the text panel's layouts.
#include "../gameplay/BoosterLevel.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/VehiclePassengerEntity.h"
#include "shell/NotiName.h"
#include "support/SharedLayouts.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateProxy.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// A decoration record that holds every step already.
class DecorationDone : public DecorateProxy {
public:
    // Answers true for whatever step is asked, so a decoration step sent to the guide manager
    // looks finished before it starts.
    bool IsGuideStepCompleted(int32_t) const override { return true; }
    // Counts attempts to record a step. The test expects it to stay 0, which shows that finished
    // steps are not written a second time.
    int recorded = 0;
    void GuideStepCompleted(int32_t) override { ++recorded; }
};

// Fixture for the guide tests. The guide manager and the UI manager are singletons that outlive a
// test, so the constructor and destructor bring both to a known state. Tests drive the guide
// through events and read the result from the notifications in `sent`, the panel, the hand and the
// player's records.
class GuideTest : public BoosterLevel {
protected:
    std::vector<int32_t> taps; // vehicle ids of every ClickVehicle sent
    // Declared after `taps`, so it is destroyed before the vector its handler appends to.
    engine::Subscription tapEvents;

    GuideTest() {
        RegisterShippedLayout(engine.GetPrefabs(), GuideInfoView::PREFAB_PATH);
        GuideManager::RegisterHandTemplates(engine.GetPrefabs());
        // The unlock levels decide where the booster guides start. The tests enter level 10 for
        // undo, 20 for exchange and 40 for expansion, and use 21 as a level that unlocks nothing.
        tables["unlock"] = nlohmann::json::array();
        for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{
                 {"item_undo", 10}, {"item_exchange", 20}, {"item_shuffle", 30}, {"item_expansion", 40}})
            tables["unlock"].push_back(
                {{"Id", id}, {"UnlockType", 1}, {"UnlockValue", level}, {"ShowValue", level}});
        LoadTables(tables);
        // An earlier test may have left a running guide, a pending id or tapped species in the
        // singleton, so these are cleared before Init.
        GuideManager& guide = Guide();
        guide.mGuiding = false;
        guide.mGuidingId = 0;
        guide.mMatchSpecies.clear();
        guide.Init();
        // Records taps made by the test as well as those the guide simulates. Tests that count
        // simulated taps therefore clear the vector after entering the level.
        tapEvents = EventManager::Register<GamePlayEvent::ClickVehicle>().Subscribe(
            [this](const GamePlayEvent::ClickVehicle& evt) {
                // A click without a vehicle is kept as -1, so it still counts as a tap and cannot
                // be mistaken for silence.
                taps.push_back(evt.Vehicle ? evt.Vehicle->Id : -1);
            });
    }
    // A failed ASSERT leaves a test at once, perhaps with the panel open or touch locked. Cleaning
    // up here instead of at the end of each test keeps that state out of the next one.
    ~GuideTest() override {
        UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
        UIManager::Instance().ForceUnlockTouch();
        GuideManager& guide = Guide();
        guide.mGuiding = false;
        guide.mGuidingId = 0;
    }

    static GuideManager& Guide() { return GuideManager::Instance(); }
    static GuideInfoView* Panel() { return UIManager::Instance().GetUI<GuideInfoView>(); }
    UserProxy& User() { return *UserProxy::Instance(); }
    // Sends the gameplay event directly rather than a pointer click. The guide sees what it would
    // see after a real tap, and no button or screen position is needed.
    void Tap(VehicleEntity& vehicle) { EventManager::Send(GamePlayEvent::ClickVehicle{&vehicle}); }
    // Gathers the guide ids carried by one notification, in the order sent. A body of another type
    // is skipped, because the pointer form of any_cast returns null on a mismatch; use Count when
    // the body does not matter.
    std::vector<int32_t> Ids(const char* name) const {
        std::vector<int32_t> ids;
        for (const std::any& body : Sent(name))
            if (const auto* id = std::any_cast<int32_t>(&body)) ids.push_back(*id);
        return ids;
    }
    int Count(const char* name) const { return static_cast<int>(Sent(name).size()); }
    bool Logged(const std::string& key) const { return UserProxy::Instance()->HasGuideLog(key); }
    // The hand must exist already, since the pointer is not checked. Tests assert that it is
    // there, or have it made, before they ask for its position.
    glm::vec3 HandAt() const { return Guide().GuideHand()->GetTransform().Position(); }
    // A missing part counts as hidden, so a layout check reports a plain failure and does not
    // crash on a null pointer.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveSelf(); }
    // The order matters: the level number is set before the board is built, and `sent` is cleared
    // after Play, so what is counted afterwards comes from the guide entry and not from building
    // the board. It does not leave a level that is already running.
    void Enter(int32_t level, const std::vector<BoardCar>& cars) {
        User().SetCurLevel(level);
        Play(cars);
        sent.clear();
        Guide().StartGuideWhenEnterGame();
    }
    // Leaves the level as the game does, and starts another one in its place.
    void LeaveAndPlayAnother(const std::vector<BoardCar>& cars) {
        // The manager disposes of the level before the test lets go of it, and then the new board
        // is built. The current level number and `sent` stay as they were and no guide is started,
        // so callers do those steps themselves when they need them.
        GameManager::Instance().Dispose();
        gamePlay.reset();
        Play(cars);
    }
};

// One vehicle of each colour from 1 to 4. That is one more than the three taps of the level-one
// guide, so that guide ends by its count and not because the board is empty.
const std::vector<BoardCar> FOUR_COLOURS = {{VehicleCategory::Vehicle4, 1},
                                            {VehicleCategory::Vehicle4, 2},
                                            {VehicleCategory::Vehicle4, 3},
                                            {VehicleCategory::Vehicle4, 4}};

// Follows the flag across two levels. Entry leaves it false, the first tap sets it, the third tap
// ends the level-one guide but keeps it set, and the first slot tap on level 2 clears it.
TEST_F(GuideTest, LevelOneLeadsTheHandToThreeVehiclesAndKeepsGuidingUntilLevelTwosFirstSlotTap) {
    Enter(1, FOUR_COLOURS);
    EXPECT_EQ(Count(NotiName::LEVEL_1_GUIDE_START), 1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetNewGuideInfo()->GuideId, GuideManager::GUIDE_LEVEL_1);
    EXPECT_TRUE(Logged("Guide02_Step2"));
    EXPECT_FALSE(Guide().Guiding()) << "the entry sets no flag";
    ASSERT_NE(Guide().GuideHand(), nullptr);
    const VehicleEntity& first = *gamePlay->GetVehicleByPathID(1);
    // The hand sits at a fixed offset from the vehicle's world position, 3 up and 0.6 back along
    // z. The loop below expects the same offset for every vehicle.
    EXPECT_EQ(HandAt(), first.WorldPos + glm::vec3(0.0f, 3.0f, -0.6f));
    EXPECT_FLOAT_EQ(Guide().GuideHand()->GetTransform().LocalScale().x, 2.5f);

    std::vector<int32_t> species;
    // The hand is checked before the tap, because the tap itself moves it on. With paths 1, 2 and
    // 3 it must already be on path 2 when the second round begins.
    for (int32_t path = 1; path <= 3; ++path) {
        VehicleEntity& next = *gamePlay->GetVehicleByPathID(path);
        EXPECT_EQ(HandAt(), next.WorldPos + glm::vec3(0.0f, 3.0f, -0.6f)) << "hand on path " << path;
        species.push_back(next.Specie);
        Tap(next);
        EXPECT_TRUE(Guide().Guiding()) << "after tap " << path;
    }
    // The manager keeps the species of the tapped vehicles in tap order, so the lists must agree
    // in order as well as in content.
    EXPECT_EQ(Guide().MatchSpecies(), species);
    EXPECT_EQ(Count(NotiName::LEVEL_1_GUIDE_END), 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(Guide().GuideHand()->ActiveSelf());
    EXPECT_TRUE(Logged("Guide03_Step3"));
    EXPECT_FALSE(User().IsGuideCompletedById(GuideManager::GUIDE_LEVEL_1)) << "never recorded";

    // Level 2: no guide at entry; the flag holds until the first tap to a slot.
    LeaveAndPlayAnother(FOUR_COLOURS);
    // The first level has to be left before another is played, and Enter does not do that. So its
    // remaining steps are written out here: set the level, clear what was sent, start the guide.
    User().SetCurLevel(2);
    sent.clear();
    Guide().StartGuideWhenEnterGame();
    EXPECT_TRUE(Guide().Guiding());
    EXPECT_TRUE(sent.empty());
    Tap(*gamePlay->GetVehicleByPathID(1));
    EXPECT_FALSE(Guide().Guiding());
    // The end notification of level 2 carries guide id 19, the same id for which the panel has a
    // floating line of its own.
    EXPECT_EQ(Ids(NotiName::LEVEL_2_GUIDE_END), (std::vector<int32_t>{19}));
    EXPECT_TRUE(Logged("Guide05_Step5"));
    Tap(*gamePlay->GetVehicleByPathID(2));
    EXPECT_EQ(Ids(NotiName::LEVEL_2_GUIDE_END).size(), 1u) << "once only";
}

// The manager lives as long as the process, so a second start finds the state of the first. Init
// has to drop the flag, the id and the species, or level two's waiting state would leak into a new
// session.
TEST_F(GuideTest, ANewStartBeginsWithoutTheGuideOfAnEarlierRun) {
    Enter(1, FOUR_COLOURS);
    for (int32_t path = 1; path <= 3; ++path)
        Tap(*gamePlay->GetVehicleByPathID(path));
    ASSERT_TRUE(Guide().Guiding()) << "level one's guide hands its flag on to level two";

    Guide().Init(); // the next start in the same process
    EXPECT_FALSE(Guide().Guiding());
    // Init sets the id to 0, whereas completing a guide leaves -1. Both mean that no guide is
    // pending.
    EXPECT_EQ(Guide().GuidingId(), 0);
    EXPECT_TRUE(Guide().MatchSpecies().empty());
}

// The level-one guide is never recorded as completed, and that is what lets it run again here. The
// current level is still 1, because leaving and replaying does not change it.
TEST_F(GuideTest, AReplayOfLevelOneRunsItsGuideAgain) {
    Enter(1, FOUR_COLOURS);
    for (int32_t path = 1; path <= 3; ++path)
        Tap(*gamePlay->GetVehicleByPathID(path));
    ASSERT_EQ(Count(NotiName::LEVEL_1_GUIDE_END), 1);

    LeaveAndPlayAnother(FOUR_COLOURS);
    sent.clear();
    // The first run left three species in the list. They are cleared by hand so the replay begins
    // with none.
    Guide().mMatchSpecies.clear();
    Guide().StartGuideWhenEnterGame();
    EXPECT_EQ(Count(NotiName::LEVEL_1_GUIDE_START), 1);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(Guide().GuideHand()->ActiveSelf());
}

// The guide normally takes three taps. With one vehicle on the board there is nothing left to
// point at after the first, so it must end there instead of waiting for two more.
TEST_F(GuideTest, LevelOneWithFewerVehiclesThanThreeEndsWhenNoneIsLeft) {
    Enter(1, {{VehicleCategory::Vehicle4, 1}});
    Tap(*gamePlay->GetVehicleByPathID(1));
    EXPECT_EQ(Count(NotiName::LEVEL_1_GUIDE_END), 1);
    EXPECT_EQ(Guide().MatchSpecies().size(), 1u);
}

// The campaign name and test group 5 together select the variant that taps by itself. The timed
// taps belong to the level: one has fired by 0.7 s, and the later ones must die with the level
// instead of hitting the vehicles of the next board.
TEST_F(GuideTest, GroupFiveTapsTheAmbulanceAtItsTimesAndLeavingEarlyStopsTheRest) {
    User().SetCampaign("qz_AdROAS_test");
    SetAbGroups({{"qz_level_abtest_20260330", 5}});
    BoardCar ambulance{VehicleCategory::Vehicle4, 2};
    ambulance.ambulance = true;
    ambulance.ambulanceStep = 9;
    Enter(1, {{VehicleCategory::Vehicle4, 1}, ambulance});
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetNewGuideInfo()->Content, I18N::T("UI_ABTEST_TIPS1"));
    taps.clear();

    engine.Seconds(0.7f);
    EXPECT_EQ(taps.size(), 1u) << "the 0.5 s tap";
    LeaveAndPlayAnother({{VehicleCategory::Vehicle4, 1}, ambulance});
    engine.Seconds(2.0f);
    EXPECT_EQ(taps.size(), 1u) << "no tap of the left level reaches the next";
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
}

// The guide runs on a timeline. Touch is locked at entry, by 0.6 s a wrong vehicle has been
// tapped, and by 1.1 s the panel is open and the lock released. The second half leaves between
// those two moments, when the lock is still held.
TEST_F(GuideTest, TheUndoGuideTapsAWrongVehicleThenOpensItsPanelAndLeavingGivesTheLockBack) {
    // The head passenger wants colour 1; the second vehicle is the wrong one.
    Enter(10, {{VehicleCategory::Vehicle4, 2}, {VehicleCategory::Vehicle4, 1}});
    // Read before the clock moves, so the simulated tap is compared with the passenger who headed
    // the queue when the guide chose its vehicle.
    const int32_t head = gamePlay->PassengerQueue().GetFirstPassenger()->Specie;
    ASSERT_TRUE(Guide().Guiding());
    EXPECT_EQ(Guide().GuidingId(), GuideManager::GUIDE_ITEM_UNDO);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);
    taps.clear();
    engine.Seconds(0.6f);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NE(gamePlay->GetVehicleById(taps[0])->Specie, head);
    EXPECT_EQ(Panel(), nullptr);
    engine.Seconds(0.5f);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    ASSERT_NE(Panel(), nullptr);
    // The simulated tap already points at the undo button (a step of the running guide), the panel
    // at 1.0 s again.
    EXPECT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{18, 18}));

    // Left at 0.7 s: the lock is given back and no panel opens later.
    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
    LeaveAndPlayAnother(FOUR_COLOURS);
    Guide().StartGuideWhenEnterGame();
    engine.Seconds(0.7f);
    LeaveAndPlayAnother(FOUR_COLOURS);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    sent.clear();
    // With the 0.7 s already spent, this brings the total to 1.7 s, well past the 1.0 s at which
    // the panel of the left level was due.
    engine.Seconds(1.0f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Ids(NotiName::GUIDE_START_BY_ID).empty());
}

// One player goes through all the cases in turn. The two campaign rows differ in the case of their
// letters and both give 0, so the name is matched without regard to case. Level 21 gives 0 because
// no booster unlocks there.
TEST_F(GuideTest, BoosterGuidesStartOnTheirUnlockLevelsUnlessTheCampaignIsAdRoas) {
    struct Case {
        int32_t level;
        const char* campaign;
        int32_t guide; // 0: none
    };
    for (const Case& c : std::vector<Case>{
             {20, "", 15}, {20, "qz_adroas_ww", 0}, {20, "QZ_AdROAS_D7", 0}, {21, "", 0}, {40, "", 17}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.campaign);
        // Cases share the manager and the panel, so the guide of the case before is closed and
        // reset first. Otherwise level 20 without a guide could pass or fail on what the first row
        // left behind.
        UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
        Guide().ResetGuiding();
        User().SetCampaign(c.campaign);
        User().SetHasHardTipPop(true);
        if (gamePlay) GameManager::Instance().Dispose();
        Enter(c.level, FOUR_COLOURS);
        // Booster guides may open their panel after a delay of about a second, so 1.1 s is enough
        // to see a guide that starts and to be sure about one that does not.
        engine.Seconds(1.1f);
        const std::vector<int32_t> started = Ids(NotiName::GUIDE_START_BY_ID);
        if (c.guide == 0) {
            EXPECT_TRUE(started.empty());
            EXPECT_EQ(Panel(), nullptr);
        } else {
            EXPECT_EQ(started, (std::vector<int32_t>{c.guide}));
            ASSERT_NE(Panel(), nullptr);
            EXPECT_TRUE(Shown(Panel()->infoTransBottom.Get()));
        }
    }
    // The player is asked after the loop. The guides of levels 20 and 40 were both started and
    // neither was finished, so the difference between the two answers is purely the moment of
    // recording.
    EXPECT_TRUE(User().IsGuideCompletedById(GuideManager::GUIDE_ITEM_EXPANSION)) << "recorded when it starts";
    EXPECT_FALSE(User().IsGuideCompletedById(GuideManager::GUIDE_ITEM_EXCHANGE)) << "recorded when it ends";
}

// The expansion guide is recorded as soon as it starts. An entry before the tip has been shown
// must therefore neither start nor record it, or the second attempt on the same board would find
// it done and stay silent.
TEST_F(GuideTest, TheExpansionGuideWaitsForTheHardLevelTip) {
    User().SetHasHardTipPop(false);
    Enter(40, FOUR_COLOURS);
    EXPECT_TRUE(Ids(NotiName::GUIDE_START_BY_ID).empty());
    EXPECT_FALSE(User().IsGuideCompletedById(GuideManager::GUIDE_ITEM_EXPANSION));
    User().SetHasHardTipPop(true);
    Guide().StartGuideWhenEnterGame();
    EXPECT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{17}));
}

// The same vehicle gives two forms of the guide. On level 66 the player is led by the hand and a
// slot tap finishes it; on level 67 there is a mask and a button, and the click on the button
// finishes it.
TEST_F(GuideTest, AFeatureGuideLeadsByHandOnAGuideLevelAndAsksForGotItElsewhere) {
    BoardCar vip{VehicleCategory::Vehicle4, 1};
    vip.VIPSeat = true;
    const std::vector<BoardCar> board = {vip, {VehicleCategory::Vehicle4, 2}};

    Enter(66, board);
    ASSERT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{GuideManager::GUIDE_VIP_SEAT}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->GetNewGuideInfo()->Standard);
    EXPECT_FALSE(Shown(Panel()->gotItBtn.Get()));
    EXPECT_FALSE(Panel()->maskObject->ActiveSelf());
    // Without the button the top block sits at -220; the form with the button places it lower, at
    // -500.
    EXPECT_EQ(Panel()->infoTransTop->AnchoredPosition(), glm::vec2(0.0f, -220.0f));
    ASSERT_NE(Guide().GuideHand(), nullptr);
    EXPECT_TRUE(Guide().GuideHand()->ActiveSelf());
    EXPECT_EQ(HandAt(), gamePlay->GetVehicleByPathID(1)->WorldPos + glm::vec3(0.0f, 3.0f, -0.6f));

    // The next tap to a slot completes and records it.
    Tap(*gamePlay->GetVehicleByPathID(1));
    EXPECT_EQ(Ids(NotiName::GUIDE_CLOSED_BY_ID), (std::vector<int32_t>{GuideManager::GUIDE_VIP_SEAT}));
    EXPECT_TRUE(User().IsGuideCompletedById(GuideManager::GUIDE_VIP_SEAT));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(Guide().GuideHand()->ActiveSelf());
    EXPECT_FALSE(Guide().Guiding());

    // Elsewhere the same guide (not recorded in this player) asks for the got-it button.
    User().GetSettingData().guideCompletedList.clear();
    Guide().HideGuideHand();
    LeaveAndPlayAnother(board);
    User().SetCurLevel(67);
    sent.clear();
    Guide().StartGuideWhenEnterGame();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->GetNewGuideInfo()->Standard);
    EXPECT_TRUE(Shown(Panel()->gotItBtn.Get()));
    EXPECT_TRUE(Panel()->maskObject->ActiveSelf());
    EXPECT_EQ(Panel()->infoTransTop->AnchoredPosition(), glm::vec2(0.0f, -500.0f));
    EXPECT_FALSE(Guide().GuideHand()->ActiveSelf());

    // The button completes it; a repeated completion changes nothing.
    ASSERT_TRUE(engine::SendPointerClick(Panel()->gotItBtn->GetGameObject()));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(User().IsGuideCompletedById(GuideManager::GUIDE_VIP_SEAT));
    // Taken after the click, so the comparison covers only the repeated event and not the
    // completions before it.
    const size_t ends = Ids(NotiName::GUIDE_CLOSED_BY_ID).size();
    EventManager::Send(GameEvents::GuideStepCompleted{GuideManager::GUIDE_VIP_SEAT, true});
    EXPECT_EQ(Ids(NotiName::GUIDE_CLOSED_BY_ID).size(), ends);
}

// A streak and a guide can both want the start of a level. The cards go first: the guide's id is
// stored while the flag stays false, and AfterWinningStreakGuide turns that pending id into a
// running guide.
TEST_F(GuideTest, OnAGuideLevelAQualifyingStreakPlaysTheCardsFirstAndTheGuideFollows) {
    GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
    User().GetUserData().winningStreakVo.winningStreakNumber = 5;
    User().GetUserData().winningStreakVo.firstUnlock = false; // its introduction seen
    BoardCar vip{VehicleCategory::Vehicle4, 1};
    vip.VIPSeat = true;

    Enter(66, {vip});
    EXPECT_EQ(Count(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT), 1);
    EXPECT_FALSE(Guide().Guiding());
    EXPECT_EQ(Guide().GuidingId(), GuideManager::GUIDE_VIP_SEAT) << "pending";
    EXPECT_EQ(Panel(), nullptr);
    Guide().AfterWinningStreakGuide();
    EXPECT_TRUE(Guide().Guiding());
    EXPECT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{GuideManager::GUIDE_VIP_SEAT}));

    // While a guide runs, resuming does nothing.
    sent.clear();
    // The flag guards the resume. Without that check the guide would be announced a second time
    // while its panel is already open.
    Guide().AfterWinningStreakGuide();
    EXPECT_TRUE(sent.empty());

    // Off the guide levels the guide starts at once; the streak's introduction makes it wait.
    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
    // Closing the panel does not complete the guide, so it was not recorded and can start again on
    // the next board once the manager is reset.
    Guide().ResetGuiding();
    LeaveAndPlayAnother({vip});
    User().SetCurLevel(67);
    sent.clear();
    Guide().StartGuideWhenEnterGame();
    EXPECT_EQ(Count(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT), 0);
    EXPECT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{GuideManager::GUIDE_VIP_SEAT}));

    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
    Guide().ResetGuiding();
    // With the introduction still to come, the guide is left pending without a single
    // notification. The stored id is the only trace of it.
    User().GetUserData().winningStreakVo.firstUnlock = true;
    sent.clear();
    Guide().StartGuideWhenEnterGame();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Guide().GuidingId(), GuideManager::GUIDE_VIP_SEAT);
}

// Covers ids that can be left in the manager when nothing waits for the streak, among them -1
// after a completion and 0 after Init, as well as ids of guides that are not resumed this way.
TEST_F(GuideTest, ResumingAnIdOutsideTheResumableOnesDoesNothing) {
    for (const int32_t id : {-1, 0, 6, 14, 15, 19}) {
        // The flag is cleared for each id, so the id check alone has to stop the resume. A running
        // guide would have stopped it anyway and hidden a mistake.
        Guide().mGuiding = false;
        Guide().mGuidingId = id;
        sent.clear();
        Guide().AfterWinningStreakGuide();
        EXPECT_TRUE(sent.empty()) << id;
        EXPECT_FALSE(Guide().Guiding()) << id;
    }
}

TEST_F(GuideTest, APathOneStepWithoutAHandMovesNothingAndFailsNothing) {
    // A traffic guide outside the guide levels shows no hand; its path-1 step must still be safe.
    User().SetCurLevel(70);
    Play(FOUR_COLOURS);
    // The step below is meant to run without a hand, so the test first makes sure none has been
    // created.
    ASSERT_EQ(Guide().GuideHand(), nullptr);
    sent.clear();
    // The step still stores its id and announces itself; it merely skips the hand and does not
    // create one.
    EventManager::Send(GameEvents::GuideStep{GuideManager::GUIDE_TRAFFTIC, false});
    EXPECT_EQ(Guide().GuideHand(), nullptr);
    EXPECT_EQ(Guide().GuidingId(), GuideManager::GUIDE_TRAFFTIC);
    EXPECT_EQ(Ids(NotiName::GUIDE_START_BY_ID), (std::vector<int32_t>{GuideManager::GUIDE_TRAFFTIC}));

    // With a hand made, the step moves it to the path-2 vehicle (the tunnel's a little lower).
    Guide().ShowGuideHand();
    EventManager::Send(GameEvents::GuideStep{GuideManager::GUIDE_TUNNEL, false});
    EXPECT_EQ(HandAt(), gamePlay->GetVehicleByPathID(2)->WorldPos + glm::vec3(0.0f, 3.0f, -1.0f));
}

// The step looks for the vehicle on path 2, and a board of one vehicle has none. The guide then
// completes at once and is recorded, so the player is not left with a guide that cannot be
// finished.
TEST_F(GuideTest, APathStepWithoutAPathTwoVehicleCompletesTheGuide) {
    User().SetCurLevel(70);
    Play({{VehicleCategory::Vehicle4, 1}});
    EventManager::Send(GameEvents::GuideStep{GuideManager::GUIDE_KEY_CAR, false});
    EXPECT_TRUE(User().IsGuideCompletedById(GuideManager::GUIDE_KEY_CAR));
    EXPECT_EQ(Guide().GuidingId(), -1);
}

TEST_F(GuideTest, DecorationStepsAlreadyRecordedDoNothingAtAll) {
    auto decoration = std::make_unique<DecorationDone>();
    // The reference is taken before the pointer is moved into the facade. Moving a unique_ptr does
    // not move the object, so it stays valid for as long as the proxy is registered.
    DecorationDone& record = *decoration;
    GameFacade::Instance().RegisterProxy(std::move(decoration));
    for (const int32_t step : {1, 2, 3}) {
        sent.clear();
        EventManager::Send(GameEvents::GuideStep{step, false});
        // Both ends of a step are tried, the start by event and the completion by direct call, and
        // both must stop at the finished record.
        Guide().CompleteGuide(step, true);
        EXPECT_TRUE(sent.empty()) << step;
        EXPECT_FALSE(Guide().Guiding()) << step;
    }
    // Read before the proxy is removed, because the facade owns the object by now.
    EXPECT_EQ(record.recorded, 0);
    GameFacade::Instance().RemoveProxy(DecorateProxy::NAME);
}

// ---- the text panel ----

class GuidePanelTest : public GuideTest {
protected:
    // Refreshes the panel directly, so a layout can be tested without a level or a running guide.
    // EXPECT is used because ASSERT needs a function that returns void.
    GuideInfoView& Open(int32_t id, bool standard, const std::string& text = "words") {
        GuideInfoView* panel = UIManager::Instance().OpenUIWindow<GuideInfoView>({}, false);
        EXPECT_NE(panel, nullptr);
        panel->Refresh({NewGuideInfo(id, standard, text)});
        return *panel;
    }
};

TEST_F(GuidePanelTest, EachGuideHasItsLayout) {
    struct Case {
        int32_t id;
        bool standard;
        bool top, bottom, line1, gotIt, mask, avatar;
        float topY;
    };
    // For example, id 6 without the hand shows the top block, the avatar, the button and the mask
    // at -500, while id 12 with the hand keeps the top block and avatar at -220 and shows neither
    // button nor mask. Id 4 shows none of the parts.
    for (const Case& c : std::vector<Case>{
             {7, true, false, false, false, false, false, false, -220},
             {14, true, false, false, true, false, false, false, -220},
             {16, true, false, true, false, false, false, false, -220},
             {19, true, false, false, true, false, false, false, -220},
             {6, false, true, false, false, true, true, true, -500},
             {12, true, true, false, false, false, false, true, -220},
             {27, false, true, false, false, true, true, true, -500},
             {4, false, false, false, false, false, false, false, -220},
         }) {
        SCOPED_TRACE(c.id);
        GuideInfoView& panel = Open(c.id, c.standard);
        EXPECT_EQ(Shown(panel.infoTransTop.Get()), c.top);
        EXPECT_EQ(Shown(panel.infoTransBottom.Get()), c.bottom);
        EXPECT_FALSE(Shown(panel.infoTransMiddle.Get()));
        EXPECT_EQ(Shown(panel.txtGuide1.Get()), c.line1);
        EXPECT_EQ(Shown(panel.gotItBtn.Get()), c.gotIt);
        EXPECT_FALSE(Shown(panel.gotItBtnBottom.Get()));
        EXPECT_EQ(panel.maskObject->ActiveSelf(), c.mask);
        EXPECT_EQ(Shown(panel.topAvatar.Get()), c.avatar);
        EXPECT_EQ(panel.infoTransTop->AnchoredPosition().y, c.topY);
        const float width =
            engine::RectTransform::Of(panel.infoTextTop->GetGameObject().GetTransform())->SizeDelta().x;
        // The avatar takes room beside the text, so the line is 380 narrower when it is shown: 520
        // instead of 900.
        EXPECT_EQ(width, c.avatar ? 520.0f : 900.0f);
        // The words go into the bottom text even when that block is hidden. The choice of block is
        // a matter of visibility, not of where the text is written.
        EXPECT_EQ(panel.infoTextBottom->GetText(), "words");
        EXPECT_FLOAT_EQ(panel.infoTextTop->BestFitMax(), 60.0f);
    }
}

// The second Open refreshes the window that is already open, so `line` still points at the same
// text. That also shows that the anchor moves with the guide: from the bottom edge, 410 up, to the
// centre, 600 down.
TEST_F(GuidePanelTest, TheFirstLevelsPlaceTheirFloatingLine) {
    GuideInfoView& panel = Open(14, true, "tap");
    auto* line = engine::RectTransform::Of(panel.txtGuide1->GetGameObject().GetTransform());
    EXPECT_EQ(panel.txtGuide1->GetText(), "tap");
    EXPECT_EQ(line->AnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(line->AnchoredPosition(), glm::vec2(0.0f, 410.0f));
    Open(19, true, "two");
    EXPECT_EQ(line->AnchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(line->AnchoredPosition(), glm::vec2(0.0f, -600.0f));
}

// Id 6 is opened first because it shows both the top block and the mask, so there is something to
// hide. An empty refresh also empties the stored guide info.
TEST_F(GuidePanelTest, AnEmptyRefreshHidesEverythingAndTheBackKeyLeavesThePanelOpen) {
    GuideInfoView& panel = Open(6, false);
    panel.Refresh({});
    EXPECT_FALSE(Shown(panel.infoTransTop.Get()));
    EXPECT_FALSE(panel.maskObject->ActiveSelf());
    EXPECT_FALSE(panel.GetNewGuideInfo().has_value());
    panel.Back();
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(GuidePanelTest, GotItCompletesTheGuideAndPlaysTheCardsWhenTheStreakQualifies) {
    GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
    // The two values sit on either side of the limit: 4 completes the guide without the cards, 5
    // plays them once.
    for (const int32_t streak : {4, 5}) {
        SCOPED_TRACE(streak);
        User().GetSettingData().guideCompletedList.clear();
        User().GetUserData().winningStreakVo.winningStreakNumber = streak;
        // No guide was started here, only the panel opened, so the flag is set by hand to give the
        // click something to clear.
        Guide().mGuiding = true;
        GuideInfoView& panel = Open(GuideManager::GUIDE_FENCE, false);
        sent.clear();
        ASSERT_TRUE(engine::SendPointerClick(panel.gotItBtn->GetGameObject()));
        EXPECT_TRUE(User().IsGuideCompletedById(GuideManager::GUIDE_FENCE));
        EXPECT_FALSE(Guide().Guiding());
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(Count(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT), streak >= 5 ? 1 : 0);
    }
}

TEST_F(GuidePanelTest, TextUpdatesReachTheOpenPanelAndLabelsFollowTheBoardOnlyOnLevelsTwoAndThree) {
    GuideInfoView& panel = Open(20, true);
    // The body is built as a std::string on purpose. A bare literal would be stored in std::any as
    // a character pointer and could not be read back as a string.
    GameFacade::Instance().SendNotification(NotiName::UPDATE_GUIDE_TEXT, std::string("new words"));
    EXPECT_EQ(panel.infoTextTop->GetText(), "new words");

    User().SetCurLevel(3);
    Play({{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle6, 2}});
    GameFacade::Instance().SendNotification(NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP);
    EXPECT_TRUE(Shown(panel.txtGuide1.Get()));
    EXPECT_TRUE(Shown(panel.txtGuide2.Get()));
    EXPECT_FALSE(Shown(panel.txtGuide3.Get()));

    User().SetCurLevel(4);
    panel.txtGuide3->GetGameObject().SetActive(true);
    GameFacade::Instance().SendNotification(NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP);
    EXPECT_TRUE(Shown(panel.txtGuide3.Get())) << "other levels leave the lines alone";
}

} // namespace
