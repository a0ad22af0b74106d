// The key challenge's floating rewards on their shipped layout, headless on the manual clock.
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "features/events/UIKeyChallengeFloatItems.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "support/ShippedAssets.h"
#include "ui/framework/CommonItem1.h"

#include <algorithm>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Tests drive the overlay as the game does, through notifications, and then look at its two lists:
// mItemList with idle cells and mFloatingItems with those in flight. A cell moves between the
// lists and must never be in both.
class KeyChallengeFloatItemsTest : public ShippedAssets, public PlayerFixture {
protected:
    KeyChallengeFloatItemsTest() {
        StartUser();
        UIKeyChallengeFloatItemsMediator::Register();
        mediator = GameFacade::Instance().RetrieveMediator<UIKeyChallengeFloatItemsMediator>(
            UIKeyChallengeFloatItemsMediator::NAME);
    }
    // Each inner list is one reward; all rewards of a message start from the same point.
    void Float(std::vector<std::vector<int32_t>> rewards) {
        GameFacade::Instance().SendNotification(
            NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP,
            KeyChallengeFloatItemsVo(std::move(rewards), {540.0f, 960.0f}));
    }
    // Runs whole frames until the time is covered. The small tolerance keeps rounding in the
    // summed steps from adding one frame too many, which would matter for checks close to a start
    // time.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }
    // Valid only after the first message, because the overlay does not exist before it.
    UIKeyChallengeFloatItems& Overlay() const { return *mediator->Overlay(); }
    static float Alpha(const CommonItem1& cell) {
        return cell.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    static float X(const CommonItem1& cell) { return cell.GetGameObject().GetTransform().LocalPosition().x; }
    static float Y(const CommonItem1& cell) { return cell.GetGameObject().GetTransform().LocalPosition().y; }
    // Copies the pointers in the order of the list. Tests go on using them after the flight, which
    // works because finished cells go back to the idle list instead of being destroyed.
    std::vector<CommonItem1*> Floating() const {
        std::vector<CommonItem1*> cells;
        for (const auto& ref : Overlay().mFloatingItems)
            cells.push_back(ref.Get());
        return cells;
    }
    // Each idle cell once, none both idle and in flight.
    void ExpectEachCellOnce() const {
        std::vector<const CommonItem1*> all;
        for (const auto& ref : Overlay().mItemList)
            all.push_back(ref.Get());
        for (const auto& ref : Overlay().mFloatingItems)
            all.push_back(ref.Get());
        // Sorting puts equal pointers side by side, and std::ranges::unique returns the leftover
        // tail. That tail is empty exactly when no pointer occurs twice.
        std::vector<const CommonItem1*> unique = all;
        std::ranges::sort(unique);
        EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end()) << "a cell is listed twice";
    }

    UIKeyChallengeFloatItemsMediator* mediator = nullptr;
};

// Registering again must leave the first mediator in place, or pointers such as the fixture's
// would no longer be the registered one.
TEST_F(KeyChallengeFloatItemsTest, RegisteringTwiceKeepsOneMediator) {
    ASSERT_NE(mediator, nullptr);
    UIKeyChallengeFloatItemsMediator::Register();
    EXPECT_EQ(GameFacade::Instance().RetrieveMediator(UIKeyChallengeFloatItemsMediator::NAME), mediator);
    EXPECT_EQ(mediator->Overlay(), nullptr) << "the overlay is made on the first message";
}

TEST_F(KeyChallengeFloatItemsTest, ThreeRewardsAppearThreeQuartersOfASecondApartAlternatingSides) {
    Float({{1, 100}, {2, 1}, {3, 1}});
    ASSERT_NE(mediator->Overlay(), nullptr);
    EXPECT_TRUE(Overlay().GetGameObject().ActiveSelf());
    const auto cells = Floating();
    ASSERT_EQ(cells.size(), 3u);
    // The centre is taken from the first two cells, so the test needs no conversion of the screen
    // point. The cells then lie at -50, +50 and -50 around it.
    const float x0 = (X(*cells[0]) + X(*cells[1])) / 2.0f;
    EXPECT_FLOAT_EQ(X(*cells[0]), x0 - 50.0f);
    EXPECT_FLOAT_EQ(X(*cells[1]), x0 + 50.0f);
    EXPECT_FLOAT_EQ(X(*cells[2]), x0 - 50.0f);
    const float y0 = Y(*cells[0]);
    // Visible at 0, 0.75 and 1.5 s, each starting to rise 0.25 s after it shows.
    struct Moment {
        float at;
        float alpha[3];
    };
    float now = 0.0f;
    // The moments lie 0.05 to either side of each start. A value of -1 means not checked: at 0.7
    // the first cell has been rising since 0.25 and its alpha is no longer of interest.
    for (const Moment m : {Moment{0.05f, {1, 0, 0}}, Moment{0.7f, {-1, 0, 0}}, Moment{0.8f, {-1, 1, 0}},
                           Moment{1.45f, {-1, -1, 0}}, Moment{1.55f, {-1, -1, 1}}}) {
        // The table holds absolute times, so only the difference to the previous moment is played.
        Seconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        for (int i = 0; i < 3; ++i) {
            if (m.alpha[i] >= 0) {
                EXPECT_FLOAT_EQ(Alpha(*cells[i]), m.alpha[i]) << i;
            }
        }
    }
    EXPECT_FLOAT_EQ(Y(*cells[2]), y0) << "the third has not started to rise yet";
    // The clock stands at 1.55 and the third cell rises from 1.75 for one second, to 2.75. This
    // step ends at 2.9, after the last flight.
    Seconds(0.25f + 1.0f + 0.1f);
    EXPECT_TRUE(Floating().empty());
    EXPECT_EQ(Overlay().mItemList.size(), 3u);
    EXPECT_FALSE(Overlay().GetGameObject().ActiveSelf()) << "the overlay goes once nothing is in flight";
    // A finished cell keeps the position where it ended, 30 above its start, until it is used
    // again.
    EXPECT_FLOAT_EQ(Y(*cells[0]), y0 + 30.0f);
    ExpectEachCellOnce();
}

// Two messages with one reward each do not alternate sides between them: the second cell takes the
// same x although the first is still in flight.
TEST_F(KeyChallengeFloatItemsTest, OneRewardRisesStraightFromThePoint) {
    Float({{1, 50}});
    Float({{1, 60}});
    const auto cells = Floating();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FLOAT_EQ(X(*cells[0]), X(*cells[1]));
}

TEST_F(KeyChallengeFloatItemsTest, OpeningAWindowHidesTheFloatAndEveryCellComesBackOnce) {
    Float({{1, 100}, {2, 1}, {3, 1}});
    Seconds(0.1f); // the first is visible, the other two still wait for their start
    // Any window opening clears the float. Cells that are still waiting go back too, so all three
    // are idle at once.
    GameFacade::Instance().SendNotification(NotiName::OPEN_UI);
    EXPECT_FALSE(Overlay().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Floating().empty());
    EXPECT_EQ(Overlay().mItemList.size(), 3u);
    // The starts that were pending are gone: nothing rises later or returns a second time.
    Seconds(3.0f);
    EXPECT_EQ(Overlay().mItemList.size(), 3u);
    EXPECT_FALSE(Overlay().GetGameObject().ActiveSelf());
    // A start that was not cancelled would put its cell back a second time, which shows up here as
    // a duplicate.
    ExpectEachCellOnce();
}

TEST_F(KeyChallengeFloatItemsTest, ASecondMessageReusesIdleCellsAndCopiesTheTemplateOnlyWhenNoneIsLeft) {
    Float({{1, 100}, {2, 1}});
    // The second cell starts at 0.75, rises from 1.0 and ends at 2.0, so after three seconds both
    // are idle.
    Seconds(3.0f);
    ASSERT_EQ(Overlay().mItemList.size(), 2u);
    std::vector<const CommonItem1*> idle;
    for (const auto& ref : Overlay().mItemList)
        idle.push_back(ref.Get());
    Float({{1, 5}});
    // Idle cells are taken from the front of the list.
    EXPECT_EQ(Floating().front(), idle.front());
    // While that one floats, three more: one idle cell, two new copies.
    Float({{1, 6}, {2, 2}, {3, 3}});
    // The list now holds the first idle cell from the earlier message, the second idle cell, and
    // two copies made because the idle list ran out.
    const auto cells = Floating();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1], idle[1]);
    EXPECT_NE(cells[2], idle[0]);
    EXPECT_NE(cells[3], cells[2]);
    Seconds(4.0f);
    // The copies stay in the pool, which grows to four and serves later messages.
    EXPECT_EQ(Overlay().mItemList.size(), 4u);
    ExpectEachCellOnce();
}

TEST_F(KeyChallengeFloatItemsTest, AnEmptyListShowsNothingAndABodyOfAnotherKindIsIgnored) {
    Float({});
    EXPECT_TRUE(Floating().empty());
    // The overlay goes when the last flight ends. With no flight there is no such end, so it stays
    // until a window opens.
    EXPECT_TRUE(Overlay().GetGameObject().ActiveSelf()) << "until the next window opens";
    // The body is a string instead of a KeyChallengeFloatItemsVo; it must neither throw nor add a
    // cell.
    GameFacade::Instance().SendNotification(NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP, std::string("x"));
    EXPECT_TRUE(Floating().empty());
}

} // namespace
