// The shared reward window on its shipped layout, headless on the manual clock.
#include "ui/framework/ChapRewardUI.h"

#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/events/UICollectionCardPackView.h"
#include "framework/PointerClickTrigger.h"
#include "level/BoardPrefabs.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Opens the shared reward window on its real layout and checks what it credits, what it shows and
// how it closes. The table data made here adds timed hearts, a medal and a weighted extra reward,
// and the fixture loads it before starting the user. Showing a reward credits it at once, while
// the counters and flying items catch up later on the manual clock. Tests therefore take balances
// before or after Show depending on which credit they mean to measure. Video results arrive as
// notifications, and the fixture replaces the video player with one that records requests.
nlohmann::json RewardTables() {
    nlohmann::json tables = BaseTables();
    // Gives the base items one shipped picture. The rows added below bring their own, so this has
    // to run before they are appended.
    for (auto& row : tables["item"])
        row["ItemImage"] = "ui_item_coin";
    // Value1 is the duration in seconds: 3600 reads as "1h", and the 5400 of the next item as
    // "1.5h".
    tables["item"].push_back({{"Id", 10},
                              {"ItemType", 9},
                              {"EffectType", 1},
                              {"Value1", 3600},
                              {"ItemImage", "ui_item_heart_unlimited"}});
    tables["item"].push_back({{"Id", 11},
                              {"ItemType", 9},
                              {"EffectType", 1},
                              {"Value1", 5400},
                              {"ItemImage", "ui_item_heart_unlimited"}});
    tables["item"].push_back({{"Id", 40}, {"ItemType", 26}, {"ItemImage", "ui_common_star"}});
    // Each entry is item, count, weight. Item 3 has weight 0 and cannot be drawn, so the draw
    // always gives five of item 4 and the tests need no fixed random seed.
    tables["globalconfig"][0]["RvEventReward"] = "[[3,2,0],[4,5,10]]";
    return tables;
}

class ChapRewardUITest : public ShippedAssets, public PlayerFixture {
protected:
    ChapRewardUITest() {
        LoadTables(RewardTables());
        user = &StartUser();
        // The player is a static hook, so it is replaced for the whole process. It notes the
        // position asked for and reports through videoStarts whether a video began, without ever
        // sending the result: tests do that with Notify.
        ChapRewardUI::RvAdsPlayer() = [this](const std::string& pos) {
            videos.push_back(pos);
            return videoStarts;
        };
    }
    ~ChapRewardUITest() override {
        ChapRewardUI::RvAdsPlayer() = [](const std::string&) { return false; };
    }

    ChapRewardUI* Show(ItemList items, std::string pos = "test", bool canDouble = false, bool extra = false,
                       std::function<void()> close = {}) {
        // The constructor takes only the items and the double flag, so the extra offer is set on
        // the record afterwards.
        RewardDataWrapper data(std::move(items), canDouble);
        data.isHaveExtra = extra;
        return ChapRewardUI::Show(data, std::move(pos), std::move(close));
    }
    // The index is a place on screen, not a place in the list handed to Show. Entries are
    // reordered for display, with coins last and a drawn extra first.
    static glm::vec2 Position(const ChapRewardUI& ui, int widget) {
        return engine::RectTransform::Of(ui.ChapReardItems[widget]->ItemRectTransform->GetTransform())
            ->AnchoredPosition();
    }
    static float Scale(const ChapRewardUI& ui, int widget) {
        return ui.ChapReardItems[widget]->ItemRectTransform->GetTransform().LocalScale().x;
    }
    static std::string Count(const ChapRewardUI& ui, int widget) {
        return ui.ChapReardItems[widget]->itemText->GetText();
    }
    // Calls the button's click handler directly, without a pointer position or hit test, so a
    // press does not depend on where the layout puts the button.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    static void Notify(const char* name) { GameFacade::Instance().SendNotification(name); }
    // Seconds from now until the window leaves the open windows (its collect's close step), at most `limit`.
    float SecondsUntilClosed(float limit = 5.0f) {
        float elapsed = 0;
        // Time is measured in whole frames, which is why the expected durations allow 0.04 s
        // either way. The limit ends the loop if the window never closes, and the value returned
        // then lies far outside those tolerances.
        while (UIManager::Instance().GetUI<ChapRewardUI>() && elapsed < limit) {
            engine.Frame();
            elapsed += engine.FrameStep();
        }
        return elapsed;
    }
    int SentCount(const char* name) const { return static_cast<int>(Sent(name).size()); }

    UserProxy* user = nullptr;
    std::vector<std::string> videos;
    // Set to false to act out a video that could not be started.
    bool videoStarts = true;
};

TEST(ChapRewardLayout, TheTableHasTheFirstEntryEnlargedExceptForTwo) {
    // The position index counts from zero, so ItemPositions(4)[3] further down is the last of four
    // entries.
    EXPECT_EQ(ChapRewardUI::ItemPositions(1)[0], glm::vec2(0, 218));
    EXPECT_EQ(ChapRewardUI::ItemScale(1, 0), glm::vec3(1.5f));
    // A pair has equal sizes, whereas with one or three entries the first is enlarged to 1.5.
    EXPECT_EQ(ChapRewardUI::ItemScale(2, 0), glm::vec3(1.0f));
    EXPECT_EQ(ChapRewardUI::ItemScale(3, 0), glm::vec3(1.5f));
    EXPECT_EQ(ChapRewardUI::ItemScale(3, 1), glm::vec3(1.0f));
    EXPECT_EQ(ChapRewardUI::ItemPositions(4)[3], glm::vec2(285, 126));
    EXPECT_EQ(ChapRewardUI::ItemPositions(9)[8], glm::vec2(146, -132));
    EXPECT_EQ(ChapRewardUI::ItemPositions(11)[10], glm::vec2(360, -132));
    EXPECT_EQ(ChapRewardUI::ItemPositions(12)[4], glm::vec2(-360, 148));
    // Counts outside the table use the one-item row.
    EXPECT_EQ(ChapRewardUI::ItemPositions(0)[0], glm::vec2(0, 218));
    EXPECT_EQ(ChapRewardUI::ItemPositions(13)[0], glm::vec2(0, 218));
}

TEST_F(ChapRewardUITest, OneItemSitsEnlargedAtTheTopAndTwoItemsSideBySide) {
    ChapRewardUI* ui = Show({{2, 3}});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Position(*ui, 0), glm::vec2(0, 218));
    EXPECT_FLOAT_EQ(Scale(*ui, 0), 1.5f);
    EXPECT_EQ(Count(*ui, 0), "x3");
    EXPECT_FALSE(ui->ChapReardItems[1]->ItemRectTransform->ActiveSelf());
    // Refreshing an open window lays it out anew: the entry that sat enlarged in the middle moves
    // left and shrinks to normal size to make room for the second.
    ui->Refresh({RewardDataWrapper({{2, 3}, {1, 250}}, false), std::string("test")});
    EXPECT_EQ(Position(*ui, 0), glm::vec2(-153, 210));
    EXPECT_FLOAT_EQ(Scale(*ui, 0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*ui, 1), 1.0f);
    EXPECT_EQ(Count(*ui, 1), "250") << "coins read without the x, last";
}

TEST_F(ChapRewardUITest, TheRefreshCreditsTheRewardAndAnythingElseCreditsNothing) {
    // Taken before Show, because the credit happens inside that call.
    const int32_t coins = user->Coins();
    ChapRewardUI* ui = Show({{1, 250}, {2, 3}});
    EXPECT_EQ(user->Coins(), coins + 250);
    // The user starts with two undo items, and the reward adds three.
    EXPECT_EQ(user->UndoItemNum(), 2 + 3);
    EXPECT_TRUE(ui->coinTopRoot->ActiveSelf());
    EXPECT_FALSE(ui->powerTopRoot->ActiveSelf());
    // The first argument is text where a reward record belongs. It has to be ignored, and the
    // credit from the earlier record must not be repeated.
    ui->Refresh({std::string("not a reward"), std::string("test")});
    EXPECT_EQ(user->Coins(), coins + 250) << "no credit without a reward record";
}

TEST_F(ChapRewardUITest, ARewardHandedWithTheOpenIsTakenOnceAFrameLater) {
    const int32_t coins = user->Coins();
    const UIArgs args{RewardDataWrapper({{1, 40}}, false), std::string("test")};
    UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true, args);
    // Opening with arguments only stores them. The credit waits for a frame, which leaves the
    // caller time to refresh the window itself.
    EXPECT_EQ(user->Coins(), coins);
    engine.Frames(2);
    EXPECT_EQ(user->Coins(), coins + 40);
    // Handed both ways: the refresh wins and nothing comes a second time.
    ChapRewardUI* ui = UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true, args);
    ui->Refresh(args);
    engine.Frames(2);
    // 40 from the first opening and 40 from the refresh. A total of 120 would mean the stored
    // arguments were taken as well.
    EXPECT_EQ(user->Coins(), coins + 80);
}

TEST_F(ChapRewardUITest, ARewardTheCallerPaidIsShownAndNotCreditedAgain) {
    const int32_t coins = user->Coins();
    RewardDataWrapper paid({{1, 60}}, false);
    // Marks the reward as already credited by the caller, so the window only displays it.
    paid.granted = true;
    UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true, UIArgs{paid, std::string("test")});
    engine.Frames(2);
    // Without this check the unchanged balance would also pass if the window had never opened.
    ASSERT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins);
}

TEST_F(ChapRewardUITest, TimedUnlimitedHeartsReadAsDurations) {
    ChapRewardUI* ui = Show({{10, 1}, {9, 1}, {11, 1}});
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(Count(*ui, i));
    // The order on screen is not the point here, so the texts are sorted. As text, "1.5h" comes
    // before "1h" because the dot sorts ahead of the letter.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"1.5h", "1h", "30min"}));
    EXPECT_TRUE(ui->powerTopRoot->ActiveSelf());
}

TEST_F(ChapRewardUITest, TheBackKeyDoesNothing) {
    Show({{2, 1}});
    // The window leaves only through its collect buttons, so the back key must not close it.
    UIManager::Instance().GetUI<ChapRewardUI>()->Back();
    EXPECT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(ChapRewardUITest, ADoubleCreditsTheSameCountsOnceForTheVideoThisWindowAskedFor) {
    ChapRewardUI* ui = Show({{1, 100}, {2, 3}}, "test", true);
    // Read after Show, so the first credit is already included and the checks below see just the
    // second one.
    const int32_t coins = user->Coins(), undo = user->UndoItemNum();
    EXPECT_TRUE(ui->doubleGetButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->normalMidGetButton->GetGameObject().ActiveSelf());

    // The same notification serves other video offers too. The window must act on it only while it
    // waits for a video of its own.
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    EXPECT_EQ(user->Coins(), coins) << "a video this window did not ask for credits nothing";

    Press(ui->doubleGetButton.Get());
    // The double offer asks under a fixed position name, not under the "test" tag the window was
    // shown with.
    EXPECT_EQ(videos, std::vector<std::string>{"dailybonus"});
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    // Doubling credits the original counts once more: 100 coins and 3 undo items on top of what
    // Show already gave.
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_EQ(user->UndoItemNum(), undo + 3);
    EXPECT_FALSE(ui->doubleGetButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui->normalMidGetButton->GetGameObject().ActiveSelf());
    // The credit is immediate but the numbers on screen roll up, so the texts are read after the
    // roll: 3 becomes x6 and 100 becomes 200.
    engine.Seconds(0.6f);
    EXPECT_EQ(Count(*ui, 0), "x6") << "the doubled count rolled up";
    EXPECT_EQ(Count(*ui, 1), "200");

    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    EXPECT_EQ(user->Coins(), coins + 100) << "one double per refresh";
}

TEST_F(ChapRewardUITest, OverTheDaysVideosTheOfferTellsWatchedAndLimitAndPlaysNone) {
    nlohmann::json tables = RewardTables();
    tables["rewardvideo_limit_control"] = {{{"Id", 1}, {"FreeRewardRvLimit", "[[-1,3]]"}}};
    // The two placeholders are alike and get filled in order, first the videos watched and then
    // the limit.
    tables["i18n"] = {{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "watched %n%/%n% today"}}};
    LoadTables(tables);
    I18N::SetSystemLanguage(SystemLanguage::English);
    ChapRewardUI* ui = Show({{1, 100}}, "test", true);
    // Four watched against a limit of 3 puts the user above the limit rather than at it, and the
    // message must show both numbers as they are: 4/3.
    user->SetRvTodayWatchedControl(4); // the day's limit lowered after four videos
    Press(ui->doubleGetButton.Get());
    EXPECT_TRUE(videos.empty());
    ASSERT_FALSE(UIManager::Instance().FloatMessageQueue().empty());
    EXPECT_EQ(UIManager::Instance().FloatMessageQueue().back(), "watched 4/3 today");
    // The chosen language is shared state, so the override is removed for the tests that follow.
    I18N::SetSystemLanguage(std::nullopt);
}

TEST_F(ChapRewardUITest, AHiddenWindowIgnoresVideoResultsAndKeepsNoRecord) {
    ChapRewardUI* ui = Show({{1, 100}}, "test", true);
    Press(ui->doubleGetButton.Get());
    // Closing hides the window and keeps the object, so the pointer can still be read below and
    // the window could still receive notifications. The double it had asked for is still
    // outstanding at this moment.
    UIManager::Instance().CloseUIWindow(ui, false);
    const int32_t coins = user->Coins();
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    Notify(NotiName::GIVE_REWARD_EXTRA_RV);
    EXPECT_EQ(user->Coins(), coins);
    // The record is dropped on closing, which is what keeps a late video result from crediting an
    // old reward.
    EXPECT_FALSE(ui->mData.has_value());
    // Reopened without a refresh: nothing to credit again either.
    UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, false);
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    EXPECT_EQ(user->Coins(), coins);
}

TEST_F(ChapRewardUITest, AVideoThatDoesNotStartLeavesTheOfferUnbound) {
    videoStarts = false;
    ChapRewardUI* ui = Show({{1, 100}}, "test", true);
    const int32_t coins = user->Coins();
    Press(ui->doubleGetButton.Get());
    // The offer is tied to the window only if the player reports a start. Were it bound anyway, a
    // result meant for another offer would be credited here.
    EXPECT_EQ(ui->PendingVideo(), ChapRewardUI::Offer::None);
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_TRUE(ui->doubleGetButton->GetGameObject().ActiveSelf()) << "the offer stays to be pressed again";
}

TEST_F(ChapRewardUITest, TheExtraVideoAddsTheDrawnItemFirstWearingTheMarks) {
    ChapRewardUI* ui = Show({{1, 100}, {2, 3}}, "prefab_win", false, true);
    EXPECT_TRUE(ui->rvExtraButton->GetGameObject().ActiveSelf());
    const int32_t shuffles = user->ShuffleItemNum();
    Press(ui->rvExtraButton.Get());
    // The extra offer builds its position from the window's tag: "prefab_win" plus "_rv_extra".
    EXPECT_EQ(videos, std::vector<std::string>{"prefab_win_rv_extra"});
    Notify(NotiName::GIVE_REWARD_EXTRA_RV);
    EXPECT_EQ(user->ShuffleItemNum(), shuffles + 5) << "only the weighted entry can be drawn";
    EXPECT_FALSE(ui->rvExtraButton->GetGameObject().ActiveSelf());
    // The drawn item joins the two rewards at the front, so the layout switches to the three-entry
    // row and the extra takes its enlarged first place.
    EXPECT_EQ(Position(*ui, 0), glm::vec2(0, 517)) << "three entries now";
    EXPECT_FLOAT_EQ(Scale(*ui, 0), 1.5f);
    EXPECT_EQ(Count(*ui, 0), "x5");
    EXPECT_TRUE(ui->ChapReardItems[0]->itemExtraImage->ActiveSelf());
    EXPECT_TRUE(ui->ChapReardItems[0]->itemExtraText->ActiveSelf());
    // The marks belong to the drawn entry alone. The rewards that moved back one place must not
    // wear them.
    EXPECT_FALSE(ui->ChapReardItems[1]->itemExtraImage->ActiveSelf());
    // A repeated result must not draw again, since the first one already used up the offer.
    Notify(NotiName::GIVE_REWARD_EXTRA_RV);
    EXPECT_EQ(user->ShuffleItemNum(), shuffles + 5) << "once";
}

TEST_F(ChapRewardUITest, AnExtraTableWithoutAPositiveWeightIsReportedAndCreditsNothing) {
    nlohmann::json tables = RewardTables();
    // Both weights are zero, so there is nothing to draw from, and the draw must not fall back to
    // the first or last entry.
    tables["globalconfig"][0]["RvEventReward"] = "[[3,2,0],[4,5,0]]";
    LoadTables(tables);
    ChapRewardUI* ui = Show({{2, 3}}, "test", false, true);
    // Both candidates are watched, since a wrong draw could credit either one.
    const int32_t exchanges = user->ExchangeItemNum(), shuffles = user->ShuffleItemNum();
    Press(ui->rvExtraButton.Get());
    Notify(NotiName::GIVE_REWARD_EXTRA_RV);
    EXPECT_EQ(user->ExchangeItemNum(), exchanges);
    EXPECT_EQ(user->ShuffleItemNum(), shuffles);
    // -1 means no extra entry is on display.
    EXPECT_EQ(ui->mShowExtra, -1);
    EXPECT_FALSE(ui->rvExtraButton->GetGameObject().ActiveSelf()) << "the offer is used up";
}

TEST_F(ChapRewardUITest, TheCollectOfCoinsEndsWithTheCoinFlight) {
    ChapRewardUI* ui = Show({{1, 250}});
    // Kept only for the failure message.
    const std::string before = ui->coinNumText->GetText();
    Press(ui->normalMidGetButton.Get());
    const float closedAfter = SecondsUntilClosed();
    // Six coins leave after 0.11 s and land 0.9 s later.
    EXPECT_NEAR(closedAfter, 1.01f, 0.04f);
    EXPECT_EQ(SentCount(NotiName::UPDATE_COIN_VIEW) >= 1, true);
    // Gives the counter time to finish, although the window has already left the open windows.
    engine.Seconds(1.0f);
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(user->Coins()))
        << "the counter rolled to the new balance (was " << before << ")";
}

// The window goes when its coins have landed: its counter is on the new balance by then, not on a
// number still rolling up from the old one.
TEST_F(ChapRewardUITest, TheCoinCounterShowsTheNewBalanceWhenTheWindowGoes) {
    ChapRewardUI* ui = Show({{1, 250}});
    // The credit is already in the balance, so the old number is found by taking the 250 off
    // again.
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(user->Coins() - 250))
        << "the balance before the reward, until the coins land";
    Press(ui->normalMidGetButton.Get());
    SecondsUntilClosed();
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(user->Coins()));
}

TEST_F(ChapRewardUITest, WithoutCoinsTheCollectEndsAtTheFirstItemLanding) {
    struct Case {
        ItemList items;
        float seconds;
    };
    // The expected times depend on the item, because the first landing ends the collect. Three
    // ordinary items therefore take no longer than a single one.
    const std::vector<Case> cases = {
        {{{2, 1}, {3, 1}, {4, 1}}, 1.2f}, // ordinary items
        {{{9, 1}}, 1.2f},                 // hearts
        {{{6, 1}}, 1.7f},                 // a ticket lands later
        {{{40, 1}}, 2.2f},                // a medal flies to its own target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ChapRewardUI* ui = Show(c.items);
        int closes = 0;
        const int before = SentCount(NotiName::CLOSED_UI);
        Press(ui->normalMidGetButton.Get());
        // The second press comes while the collect is running and must not start another one.
        Press(ui->normalMidGetButton.Get());
        EXPECT_NEAR(SecondsUntilClosed(), c.seconds, 0.04f);
        // Waits until later items would have landed too. A landing that closed the window again
        // would raise the count above one.
        engine.Seconds(3.0f);
        closes = SentCount(NotiName::CLOSED_UI) - before;
        EXPECT_EQ(closes, 1) << "one close, however many presses and items";
    }
}

TEST_F(ChapRewardUITest, CloseRoutingFollowsTheTag) {
    const auto closeWith = [&](const std::string& tag) {
        // The recorded notifications are cleared for each tag, so every count below belongs to the
        // latest close alone.
        sent.clear();
        ChapRewardUI* ui = Show({{2, 1}}, tag);
        UIManager::Instance().CloseUIWindow(ui, false);
    };
    closeWith("wheel_reward_free_item");
    EXPECT_EQ(SentCount(NotiName::MOVE_SPIN_TO_SUPER), 1);
    // From here on the spin's proxy exists and can tell how many video spins remain. A fresh one
    // still has some, so the wheel does not move on to the super spin.
    GameFacade::Instance().RegisterProxy(std::make_unique<LuckySpinProxy>());
    closeWith("wheel_reward_free_rv");
    EXPECT_EQ(SentCount(NotiName::MOVE_SPIN_TO_SUPER), 0) << "video spins are left";
    closeWith("prefab_hidden_treasure_buy");
    ASSERT_EQ(SentCount(NotiName::HIDDEN_TREASURE_BUY_COMPLETED), 1);
    // The value tells the two ways apart: 1 for the plain purchase tag and 0 for the one ending in
    // Rv.
    EXPECT_EQ(std::any_cast<int>(Sent(NotiName::HIDDEN_TREASURE_BUY_COMPLETED)[0]), 1);
    closeWith("prefab_hidden_treasure_buyRv");
    EXPECT_EQ(std::any_cast<int>(Sent(NotiName::HIDDEN_TREASURE_BUY_COMPLETED)[0]), 0);
    closeWith("prefab_hidden_treasure_view");
    EXPECT_EQ(SentCount(NotiName::HIDDEN_TREASURE_GET_REWARD), 1);
    closeWith("other");
    EXPECT_EQ(SentCount(NotiName::MOVE_SPIN_TO_SUPER) + SentCount(NotiName::HIDDEN_TREASURE_GET_REWARD), 0);
}

TEST_F(ChapRewardUITest, TheCloseActionRunsAfterTheExitAndTheLoseBundleRevives) {
    int closed = 0;
    ChapRewardUI* ui = Show({{2, 1}}, "prefab_lose_bundle_revive", false, false, [&] { ++closed; });
    Press(ui->normalMidGetButton.Get());
    // One ordinary item ends the collect at about 1.2 s, so the revive notice is due by now. The
    // close action is checked a second later, when the exit has finished as well.
    engine.Seconds(1.3f);
    EXPECT_EQ(SentCount(NotiName::BOUNDLE_PURCHASE_REVIVE), 1);
    engine.Seconds(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SentCount(NotiName::CLOSED_UI), 1);
}

TEST_F(ChapRewardUITest, ClosingMidFlightStopsTheFlightsAndTheirCallbacks) {
    int closed = 0;
    ChapRewardUI* ui = Show({{1, 250}, {2, 1}}, "test", false, false, [&] { ++closed; });
    Press(ui->normalMidGetButton.Get());
    // The coins leave after 0.11 s and land at 1.01 s, so the window is destroyed while they are
    // in the air.
    engine.Seconds(0.5f);
    UIManager::Instance().DestroyUI(ui);
    // Outlasts all the flights. A callback left behind would run in this time, on a window that is
    // gone, and would show up in the count.
    engine.Seconds(3.0f);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(ChapRewardUITest, UnlimitedHeartsCountDownByTheTick) {
    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    // Item 9 adds 30 minutes of unlimited hearts, so the countdown is running before the window
    // opens.
    user->AddLimitedItem(9, 1); // 30 minutes of unlimited hearts
    ChapRewardUI* ui = Show({{9, 1}});
    const std::string first = ui->txtPowerCd->GetText();
    // The tick is sent by hand and no frame runs, so the new text has to come from handling the
    // notification.
    Notify(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_NE(ui->txtPowerCd->GetText(), first);
    // While hearts are unlimited there is no number to show, so the count stays blank.
    EXPECT_EQ(ui->txtPowerCount->GetText(), "");
}

} // namespace

// The coins fly as the coin layout's art also once the board's scene templates are registered, as they
// are in the game.
TEST_F(ChapRewardUITest, TheFlyingCoinsAreCoinsBesideTheBoardsTemplatesInFrontOfTheWindows) {
    // Registered before the window opens, so the board's templates are already there when the
    // flight creates its coins.
    BoardPrefabs::Register(engine.GetPrefabs());
    ChapRewardUI* ui = Show({{1, 250}});
    Press(ui->normalMidGetButton.Get());
    // Between take-off at 0.11 s and landing at 1.01 s, so there are coins in the air to inspect.
    engine.Seconds(0.3f);
    int coins = 0;
    const engine::Transform& window = ui->GetGameObject().GetTransform();
    for (std::size_t i = 0; i < window.ChildCount(); ++i) {
        const engine::GameObject& child = window.GetChild(i)->GetGameObject();
        // The flying coins are direct children of the window. Inactive ones are not in flight, and
        // the name is searched for as a part because an instance's name may hold more than the
        // template's.
        if (!child.ActiveSelf() || child.Name().find("prefab_coin") == std::string::npos) continue;
        ++coins;
        const engine::Transform* icon = child.GetTransform().Find("canvas/icon");
        ASSERT_NE(icon, nullptr) << "a flying coin without its coin picture";
        const engine::Image* image = icon->GetGameObject().GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->GetSprite());
        EXPECT_EQ(image->GetSprite()->Name(), "ui_item_coin");
        // In front of every window, its trail and sparks just behind it.
        const auto order = [&](const char* path) {
            const engine::Transform* part = child.GetTransform().Find(path);
            const engine::Canvas* canvas = part ? part->GetGameObject().GetComponent<engine::Canvas>() : nullptr;
            // The fatal ASSERT forms work only in functions returning void, so this lambda records
            // the failure and then returns -1, which fails the order comparison as well.
            EXPECT_TRUE(canvas && canvas->overrideSorting) << path;
            if (!canvas) return -1;
            EXPECT_EQ(canvas->sortingLayerName, UILayerManager::SORTING_LAYERS.back()) << path;
            return canvas->sortingOrder;
        };
        // The picture is at 800 with trail and sparks one lower, so the effects never cover the
        // coin they belong to.
        EXPECT_EQ(order("canvas"), 800);
        EXPECT_EQ(order("canvas/trail"), 799);
        EXPECT_EQ(order("canvas/par1"), 799);
    }
    // Without this the test would pass when no child matched and the loop checked nothing.
    EXPECT_GT(coins, 0);
}

// After a double the coin counter lands on the balance with both credits in it.
TEST_F(ChapRewardUITest, AfterADoubleTheCoinCounterLandsOnTheWholeBalance) {
    ChapRewardUI* ui = Show({{1, 100}}, "test", true);
    Press(ui->doubleGetButton.Get());
    // The second 100 is credited here, while the counter still has to show the balance from before
    // both credits.
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    engine.Seconds(0.6f);
    Press(ui->normalMidGetButton.Get());
    // Longer than the coin flight and the roll that follows. A counter that knew only the first
    // credit would stop 100 short of the balance.
    engine.Seconds(2.5f);
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(user->Coins()));
}
