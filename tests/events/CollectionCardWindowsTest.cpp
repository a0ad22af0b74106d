// The album's windows on their shipped layouts, headless on the manual clock, over the small album of
// the fixture.
#include "AlbumFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/UICollectionCardDetailView.h"
#include "features/events/UICollectionCardPackView.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/UICollectionCardShowItem.h"
#include "features/events/UICollectionCardStarsView.h"
#include "features/events/UICollectionCardView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/home/ChromeType.h"

namespace merrowin::test {
namespace {

using Ids = std::vector<int32_t>;

// Windows are opened through the UIManager singleton, so an open window or a held touch lock would
// outlive the test that made it. The tests drive the windows with clicks and whole frames of the
// fixture's clock, then read their state and the player record.
class CollectionCardWindowsTest : public ShippedAssets, public AlbumFixture {
protected:
    // With helpPop left false the album page opens the help window by itself, which would disturb
    // the tests about other windows; the help test sets it back to false.
    CollectionCardWindowsTest() {
        Unlock();
        Vo().helpPop = true;
    }
    // The loop names windows a test may not have opened, so it closes by class name and not
    // through pointers kept by the tests.
    ~CollectionCardWindowsTest() override {
        for (const char* name :
             {UICollectionCardView::CLASS_NAME, UICollectionCardDetailView::CLASS_NAME,
              UICollectionCardPackView::CLASS_NAME, UICollectionCardChapterCompletedView::CLASS_NAME,
              UICollectionCardAllCompletedView::CLASS_NAME, UICollectionCardIntroduceView::CLASS_NAME,
              UICollectionCardStarsView::CLASS_NAME, UICollectionCardHelpView::CLASS_NAME,
              ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        // Comes after the closes so that it also clears locks no window gives back, such as those
        // a test took itself; otherwise the next test's lock counts would start above zero.
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    static void Press(engine::Component* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Runs whole frames until their steps add up to the time asked for, so a time between two
    // frames is rounded up, and zero runs no frame at all.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // The window opens without an entry animation and with empty arguments; the real ones reach it
    // through the Refresh that follows.
    template <class W> W* Open(const UIArgs& args) {
        W* window = ui().OpenUIWindow<W>({}, false);
        window->Refresh(args);
        return window;
    }
    // Taps the window's full-screen button once touch is free, then lets the step play out.
    template <class W> void Tap(W* window, float settle) {
        // A failed ASSERT leaves only this helper: the press is skipped but the calling test goes
        // on, so later checks can fail as a consequence.
        ASSERT_FALSE(ui().IsTouchLocked());
        Press(window->btnClose.Get());
        Wait(settle);
    }
    // Counts from the start of the test and is not reset between the cases of a loop, so a looping
    // test has to compare with an earlier count.
    int Finishes() const { return static_cast<int>(Sent(NotiName::COLLECTION_CARD_FINISH).size()); }
    static glm::vec2 Pos(engine::Component* c) {
        return engine::RectTransform::Of(c->GetGameObject().GetTransform())->AnchoredPosition();
    }
};

// Three packs of two kinds make three rounds of two taps each: the first tap opens the pack, the
// second collects its cards. The finish message must come once for the whole queue, not once per
// pack.
TEST_F(CollectionCardWindowsTest, PacksShowTheirSkinsInQueueOrderAndEachStepGivesItsLockBack) {
    // Both chapters are marked as paid, so cards that happen to fill one do not lead away from the
    // pack window.
    Vo().getReward = {{11, 1}, {12, 1}}; // no chapter window in between
    auto* pack = Open<UICollectionCardPackView>({CardItemList{{30002, 2}, {30005, 1}}});
    std::vector<std::string> skins;
    for (int n = 0; n < 3; ++n) {
        Wait(0.35f); // the pack's entry
        ASSERT_EQ(ui().TouchLockCount(), 0);
        // Read before the tap, while the pack about to be opened is still the one shown.
        skins.push_back(pack->Skin());
        Tap(pack, 0.9f); // open: the cards laid out
        EXPECT_EQ(ui().TouchLockCount(), 0);
        // What is left after opening number n: 30002 goes from two to one, then its entry
        // disappears, then 30005 goes too. The pack leaves the queue when it is opened, before its
        // cards are collected.
        const CardItemList left[] = {{{30002, 1}, {30005, 1}}, {{30005, 1}}, {}};
        EXPECT_EQ(pack->Packs(), left[n]);
        // No settling time here, because the wait that follows covers the collecting effects and
        // the change to the next pack.
        Tap(pack, 0.0f); // collect
        Wait(2.4f);
    }
    Wait(0.5f); // the window's exit
    EXPECT_EQ(skins, (std::vector<std::string>{"blue", "blue", "rad"}));
    EXPECT_EQ(ui().GetUI<UICollectionCardPackView>(), nullptr);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(ui().TouchLockCount(), 0);
}

// Brackets the moment the window moves on to within a tenth of a second on either side. For 30001
// it must still be on the first pack at 0.4 + 0.6 - 0.1 = 0.9 s and on the next one at 1.1 s; for
// 30002 the limits are 2.2 s and 2.4 s.
TEST_F(CollectionCardWindowsTest, NewCardsGoOnAfterALittleAndDuplicatesAfterTheirStarsFlew) {
    struct Case {
        int32_t pack;
        float goesOn;
    };
    // 30001 gives two new one-star cards; 30002 one new and one duplicate (101 is owned).
    for (const Case c : {Case{30001, 0.6f}, Case{30002, 1.9f}}) {
        SCOPED_TRACE(c.pack);
        // Each case starts again from card 101 alone, since the cards won in the case before would
        // turn new ones into duplicates.
        Vo().collectionCard.clear();
        Own({101});
        // The extra 30003 gives the window a pack to go on to; with a single pack the sequence
        // would end instead.
        auto* pack = Open<UICollectionCardPackView>({CardItemList{{c.pack, 1}, {30003, 1}}});
        Wait(0.35f);
        Tap(pack, 0.9f);
        // Holds the duplicates of the opened pack: card 101 for 30002, nothing for 30001.
        EXPECT_EQ(pack->oldGetCardIDs.size(), c.pack == 30002 ? 1u : 0u);
        Tap(pack, 0.0f);
        Wait(0.4f + c.goesOn - 0.1f); // the title's pop, then the cards' effects
        EXPECT_FALSE(pack->tapToOpen) << "still on the first pack";
        Wait(0.2f);
        EXPECT_TRUE(pack->tapToOpen) << "on the next pack";
        ui().CloseUIWindow<UICollectionCardPackView>(false);
        // The close leaves 30003 queued, and new packs join the end of the queue, so without this
        // the second case would open 30003 first.
        Vo().rewards.clear();
    }
}

// The table is cut down to one opening row whose counts, 3 and 2, add up to the five cards laid
// out.
TEST_F(CollectionCardWindowsTest, FiveCardsSitInTheirSlots) {
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {
            Opening(1, 30004, 40, {0, 1000}, {1, 0}, "[[3,2,0,0,0,0]]", "[[0,0,0,0,0,0]]")};
    });
    auto* pack = Open<UICollectionCardPackView>({CardItemList{{30004, 1}}});
    Wait(0.35f);
    Tap(pack, 0.9f);
    std::vector<glm::vec2> at;
    // The window keeps its card objects and hides those not needed, so only the active ones count
    // as laid out.
    for (const auto& card : pack->cardItems)
        if (card->GetGameObject().ActiveSelf()) at.push_back(Pos(card.Get()));
    // Three cards above and two below. The lower pair is not centred on zero, so these are the
    // layout's own numbers and cannot be worked out from the card count.
    EXPECT_EQ(at, (std::vector<glm::vec2>{{-325, 165}, {0, 165}, {325, 165}, {-167, -255}, {158, -255}}));
    // New cards show their red point.
    EXPECT_TRUE(pack->cardItems[0]->RedPointShown());
}

// A new grant while packs were pending used to replace the queue; now it joins its end.
TEST_F(CollectionCardWindowsTest, NewPacksJoinThePendingQueue) {
    // Stands for a pack left over from an earlier sequence; it must stay ahead of the two granted
    // next.
    Vo().rewards = {{30001, 1}};
    auto* pack = Open<UICollectionCardPackView>({CardItemList{{30003, 2}}});
    EXPECT_EQ(pack->Packs(), (CardItemList{{30001, 1}, {30003, 2}}));
    // The skin belongs to the front of the queue, the older 30001, and not to the pack just
    // granted.
    EXPECT_EQ(pack->Skin(), "green");
    // Starting the user again reads the saved record, which shows that the joined queue is stored
    // as soon as the window takes it, with no pack opened and no window closed.
    UserProxy& again = StartUser();
    EXPECT_EQ(again.GetUserData().collectionCardVo.rewards, (CardItemList{{30001, 1}, {30003, 2}}));
}

// The back key used to drop the opener's continuation; now any close ends the sequence once, and the
// packs left stay queued.
TEST_F(CollectionCardWindowsTest, ClosingThePackWindowMidwayEndsTheSequenceOnceAndKeepsThePacks) {
    int ran = 0;
    auto* pack =
        Open<UICollectionCardPackView>({CardItemList{{30001, 2}}, std::function<void()>([&] { ++ran; })});
    Wait(0.35f);
    // Pressed directly and not through Tap, as the test has to stop in the middle of the step,
    // while the window still holds its lock.
    Press(pack->btnClose.Get()); // the tear starts
    Wait(0.1f);
    EXPECT_EQ(ui().TouchLockCount(), 1);
    pack->Back();
    // Longer than the 0.9 s an opening needs, so a step that survived the close would have run by
    // now and shown up in the checks below.
    Wait(1.0f);
    EXPECT_EQ(ui().TouchLockCount(), 0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Finishes(), 1);
    // The tear had run for only 0.1 s, before the point where a pack is taken off the queue, so
    // both are still there.
    EXPECT_EQ(Vo().rewards, (CardItemList{{30001, 2}}));
    EXPECT_TRUE(Vo().collectionCard.empty()) << "the pending step did not run after the close";
}

// With waitOpenPack set, the sequence gives back one lock it did not take itself. Two locks
// therefore become one, one becomes none, and none stays at none instead of going below zero.
TEST_F(CollectionCardWindowsTest, AWaitingIconsLockIsGivenBackOncePerSequence) {
    struct Case {
        int before;
        int after;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.before);
        for (int i = 0; i < c.before; ++i)
            ui().LockTouch();
        album->waitOpenPack = true;
        engine::ScopedLogCapture capture;
        auto* pack = Open<UICollectionCardPackView>({CardItemList{{30001, 3}}});
        // Three packs in one sequence: if the lock were given back per pack, the case that starts
        // with two would end at zero and not at one.
        for (int n = 0; n < 3; ++n) {
            Wait(0.35f);
            // Tap would stop at its check for free touch whenever the case holds locks of its own,
            // so the step is driven by hand: the window's lock first, then the action.
            pack->LockTouch();
            pack->OnTap();
            Wait(0.9f);
            pack->LockTouch();
            pack->OnTap();
            Wait(2.4f);
        }
        Wait(0.5f);
        EXPECT_EQ(ui().TouchLockCount(), c.after);
        // The last case ends with one lock still held by the test itself.
        ui().ForceUnlockTouch();
        // Cards and pack state are dropped so that the three openings of the next case start from
        // the same album.
        Vo().collectionCard.clear();
        Vo().packState.clear();
    }
}

TEST_F(CollectionCardWindowsTest, APackThatFillsAChapterHandsTheRestOfTheQueueToTheChapterWindow) {
    Own({101, 102});
    // The count before the sequence, so that the checks measure what was gained whatever the
    // player starts with.
    const int32_t boosters = user->GetItemCount(2);
    int ran = 0;
    // 30003 gives one card of stars 1, 2 and 3: 103 completes chapter 1.
    auto* pack = Open<UICollectionCardPackView>(
        {CardItemList{{30003, 1}, {30001, 1}}, std::function<void()>([&] { ++ran; })});
    Wait(0.35f);
    Tap(pack, 0.9f);
    Tap(pack, 0.0f);
    Wait(1.2f);
    auto* chapter = ui().GetUI<UICollectionCardChapterCompletedView>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(ui().GetUI<UICollectionCardPackView>(), nullptr);
    // The window takes the id of the chapter's row, 11 for chapter 1, not the chapter's number.
    EXPECT_EQ(chapter->chapterConfigID, 11);
    // The reward is recorded and paid by the time the window shows, before any tap on it. The tap
    // only plays the flight, which the last check confirms by finding the same count.
    EXPECT_EQ(Vo().getReward.at(11), 1);
    EXPECT_EQ(user->GetItemCount(2), boosters + 1); // the chapter's booster
    // The sequence is still running although the pack window has closed: the opener's action has
    // moved on to the chapter window along with the rest of the queue.
    EXPECT_EQ(Finishes(), 0);
    EXPECT_EQ(ran, 0);

    Wait(1.8f);
    Tap(chapter, 1.0f); // the reward flies; the pack left opens
    auto* next = ui().GetUI<UICollectionCardPackView>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Packs(), (CardItemList{{30001, 1}}));
    Wait(0.35f);
    Tap(next, 0.9f);
    Tap(next, 0.0f);
    Wait(2.8f);
    // The action has passed from pack window to chapter window to pack window and runs when the
    // last of them ends.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(user->GetItemCount(2), boosters + 1) << "paid once";
}

// Walks the whole change of round: last pack, chapter reward, album reward, introduction, first
// pack of the new round. Five of the six cards are owned and the changed row for 30001 supplies
// the missing one.
TEST_F(CollectionCardWindowsTest, TheLastPackOfRoundOneLeadsThroughTheAlbumRewardToTheNewRound) {
    Own({101, 102, 103, 201, 202});
    // The row for 30003 is needed as well, because that is the pack the new round puts in the
    // queue.
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {
            Opening(1, 30001, 10, {0, 1000}, {1, 0}, "[[0,0,1,0,0,0]]", "[[0,0,0,0,0,0]]"),
            Opening(3, 30003, 30, {0, 1000}, {1, 0}, "[[1,0,0,0,0,0]]", "[[0,0,0,0,0,0]]")};
    });
    // Without this chapter 1, whose three cards are owned, would also be due; only chapter 12
    // should show here.
    Vo().getReward[11] = 1; // chapter 1 paid before
    auto* pack = Open<UICollectionCardPackView>({CardItemList{{30001, 1}}});
    Wait(0.35f);
    Tap(pack, 0.9f);
    Tap(pack, 0.0f);
    Wait(1.2f);
    auto* chapter = ui().GetUI<UICollectionCardChapterCompletedView>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->chapterConfigID, 12);
    Wait(1.8f);
    Tap(chapter, 1.0f);

    auto* done = ui().GetUI<UICollectionCardAllCompletedView>();
    ASSERT_NE(done, nullptr);
    // The badge is in the player's items as soon as the window opens, so leaving by the back key
    // loses nothing.
    EXPECT_EQ(user->GetItemCount(28002), 1);
    EXPECT_EQ(done->Shown(), (CardItemList{{1, 2000}, {4, 2}})) << "the badge is not among the shown";
    // The back key before the first tap; the album page shows the window again, and it pays nothing.
    Wait(0.6f);
    done->Back();
    Wait(0.5f);
    // The album is complete but its round has not ended, so opening the page brings the reward
    // window back; the counts below must not have grown.
    auto* page = ui().OpenUIWindow<UICollectionCardView>({}, false);
    Wait(0.1f);
    done = ui().GetUI<UICollectionCardAllCompletedView>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(user->GetItemCount(28002), 1);
    EXPECT_EQ(Vo().getReward.at(1), 1);

    Wait(0.6f);
    // The two waits, 0.8 s and 0.2 s, lie on either side of the 0.9 s at which the round ends.
    Tap(done, 0.8f);
    EXPECT_EQ(Vo().round, 1) << "the round ends 0.9 s after the tap";
    Wait(0.2f);
    // By this time the reveal has come to rest: badge and item stand at the places the window has
    // stored for the round with a badge.
    EXPECT_EQ(Pos(done->topIcon.Get()), done->badgePos);
    EXPECT_EQ(Pos(done->rewardItems[1].Get()), done->rewardItemPos[1]);
    EXPECT_EQ(Vo().round, 2);
    EXPECT_TRUE(Vo().collectionCard.empty());
    Tap(done, 1.3f);

    auto* intro = ui().GetUI<UICollectionCardIntroduceView>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->txtTitle->GetText(), I18N::T("UI_PACK_EVENT1_MAINNAME2"));
    EXPECT_EQ(Vo().rewards, (CardItemList{{30003, 1}}));
    // A start at this point must still know that the introduction is due, so the flag has to be in
    // the saved record before the player presses continue.
    EXPECT_TRUE(StartUser().GetUserData().collectionCardVo.isNewRound) << "saved before the introduction";
    // StartUser has put a new user proxy in place, so the fixture's pointer has to be taken again
    // before the record is used further.
    user = UserProxy::Instance();
    Press(intro->btnContinue.Get());
    Wait(0.5f);
    auto* next = ui().GetUI<UICollectionCardPackView>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Skin(), "purple");
    EXPECT_TRUE(next->newRoundText->ActiveSelf());
    (void)page;
}

// Round 2 pays different items from round 1, gives no badge, and leads to round 3, where the album
// page shows only its lock page. The four packs still queued have no album left to fill and are
// dropped.
TEST_F(CollectionCardWindowsTest, CompletingTheSecondAlbumDropsThePacksLeftAndEndsTheSequence) {
    Vo().round = 2;
    Own({101, 102, 103, 201, 202, 203});
    Vo().rewards = {{30001, 4}};
    int ran = 0;
    auto* done = Open<UICollectionCardAllCompletedView>(
        {CollectionCardQueue{}, Ids{}, std::function<void()>([&] { ++ran; })});
    EXPECT_EQ(user->GetItemCount(5), 3);
    EXPECT_EQ(user->GetItemCount(28002), 0);
    Wait(0.6f);
    Tap(done, 1.1f);
    EXPECT_FALSE(done->topIcon->GetGameObject().ActiveSelf()) << "no badge in round 2";
    // Without the badge the items use a second set of places, rewardItemPos2, where round 1 uses
    // rewardItemPos.
    EXPECT_EQ(Pos(done->rewardItems[0].Get()), done->rewardItemPos2[0]);
    Tap(done, 1.3f);
    EXPECT_EQ(Vo().round, 3);
    EXPECT_TRUE(Vo().rewards.empty());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(ui().TouchLockCount(), 0);
}

// Tier 1 costs 100 stars, so 249 pays for it twice, going to 149 and then 49, which is too few for
// a third time.
TEST_F(CollectionCardWindowsTest, TheStarExchangeSpendsOnlyWhatATierCostsAndRefreshesAfterTheReward) {
    Vo().starNum = 249;
    auto* stars = ui().OpenUIWindow<UICollectionCardStarsView>({}, false);
    EXPECT_TRUE(stars->TierActive(1));
    EXPECT_FALSE(stars->TierActive(2));
    EXPECT_FALSE(stars->TierActive(3));

    // The button of a tier out of reach can still be pressed; the press must change nothing.
    Press(stars->btnStars[1].Get());
    EXPECT_EQ(album->StarNum(), 249) << "too few for tier 2";
    Press(stars->btnStars[0].Get());
    EXPECT_EQ(album->StarNum(), 149);
    // Entry 21 counts the exchanges of tier 1 and is no mere flag: it stands at 2 after the second
    // one.
    EXPECT_EQ(Vo().getReward.at(21), 1);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(stars->starNumText->GetText(), "249") << "refreshed only when the reward window closes";
    ui().CloseUIWindow<ChapRewardUI>(false);
    EXPECT_EQ(stars->starNumText->GetText(), "149");
    EXPECT_TRUE(stars->TierActive(1));
    Press(stars->btnStars[0].Get());
    ui().CloseUIWindow<ChapRewardUI>(false);
    EXPECT_EQ(stars->starNumText->GetText(), "49");
    EXPECT_FALSE(stars->TierActive(1));
    EXPECT_EQ(Vo().getReward.at(21), 2);
}

// A tier the table lacks used to take the stars for nothing; now it spends nothing.
TEST_F(CollectionCardWindowsTest, ATierWithoutARowSpendsNothing) {
    // Erases by position in the array, not by Id, so it depends on the order of the fixture's
    // rows.
    Reload([](nlohmann::json& t) { t["pack_chapter_config"].erase(6); }); // tier 3
    Vo().starNum = 600;
    auto* stars = ui().OpenUIWindow<UICollectionCardStarsView>({}, false);
    Press(stars->btnStars[2].Get());
    EXPECT_EQ(album->StarNum(), 600);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // Tier 1 still has its row, so the same window goes on working: 600 - 100 = 500.
    Press(stars->btnStars[2 - 2].Get());
    EXPECT_EQ(album->StarNum(), 500);
}

// Three reasons for the lock page: the level is one too low, the unlock lies 8 days back, or both
// rounds are done although the unlock was a minute ago. The first has a text of its own, the other
// two share one.
TEST_F(CollectionCardWindowsTest, TheAlbumPageShowsItsLockPageBelowTheLevelAndWhenOver) {
    struct Case {
        int32_t level;
        int64_t unlockTime;
        int32_t round;
        const char* text;
    };
    for (const Case c : {Case{UNLOCK_LEVEL - 1, 0, 1, "UI_UNLOCK_COLLECTION"},
                         Case{UNLOCK_LEVEL, NOW - 8 * 86400, 1, "UI_DECORATE_COMINGSOON"},
                         Case{UNLOCK_LEVEL, NOW - 60, 3, "UI_DECORATE_COMINGSOON"}}) {
        SCOPED_TRACE(c.text);
        user->SetCurLevel(c.level);
        Vo().unlockTime = c.unlockTime;
        Vo().round = c.round;
        // A pack is waiting in every case; with an empty queue the check that nothing is resumed
        // would prove nothing.
        Vo().rewards = {{30001, 1}};
        auto* page = ui().OpenUIWindow<UICollectionCardView>({}, false);
        EXPECT_TRUE(page->lockShow->ActiveSelf());
        EXPECT_FALSE(page->collectionShow->ActiveSelf());
        EXPECT_EQ(page->lockContent->GetText(), I18N::T(c.text));
        // In the first case this is still 0: opening the page below the level must not start the
        // event's time.
        EXPECT_EQ(Vo().unlockTime, c.unlockTime) << "nothing stamped";
        EXPECT_EQ(ui().GetUI<UICollectionCardPackView>(), nullptr) << "nothing resumed";
        ui().CloseUIWindow<UICollectionCardView>(false);
    }
}

// A finished chapter and a pack are both pending. The chapter window comes first and, as the queue
// test shows, goes on to the packs after its tap.
TEST_F(CollectionCardWindowsTest, TheAlbumPageResumesPendingChaptersBeforePacks) {
    Own({101, 102, 103});
    Vo().finishChapter = {11};
    Vo().rewards = {{30001, 1}};
    ui().OpenUIWindow<UICollectionCardView>({}, false);
    EXPECT_NE(ui().GetUI<UICollectionCardChapterCompletedView>(), nullptr);
    EXPECT_EQ(ui().GetUI<UICollectionCardPackView>(), nullptr);
}

TEST_F(CollectionCardWindowsTest, SevenChaptersMakeThreeLinesAndTheLastShowsOneTile) {
    // Copies an existing chapter row under the Ids 13 to 17, making seven chapters. At three tiles
    // a line they need 3 + 3 + 1, so the last line has two tiles to hide.
    Reload([](nlohmann::json& t) {
        for (int32_t c = 3; c <= 7; ++c) {
            nlohmann::json row = t["pack_chapter_config"][2];
            row["Id"] = 10 + c;
            row["RewardValue"] = c;
            t["pack_chapter_config"].push_back(row);
        }
    });
    Own({101, 202}, true);
    auto* page = ui().OpenUIWindow<UICollectionCardView>({}, false);
    Wait(0.1f);
    EXPECT_EQ(page->listView->ItemCount(), 3);
    // Still six cards in all, because the added chapters bring none of their own.
    EXPECT_EQ(page->sliderNum->GetText(), "2/6");
    // The list is asked only for items it is showing, so the last line has to be moved into view
    // and given some frames first.
    page->listView->MovePanelToItemIndex(2);
    Wait(0.1f);
    engine::GameObject* last = page->listView->GetShownItemByIndex(2);
    ASSERT_NE(last, nullptr);
    std::vector<bool> shown;
    for (const char* tile : {"item1", "item2", "item3"})
        shown.push_back(last->GetTransform().Find(tile)->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // The first tile counts its new card.
    auto* first = page->listView->GetShownItemByIndex(0);
    auto* tile =
        first ? first->GetTransform().Find("item1")->GetGameObject().GetComponent<UICollectionCardGroupItem>()
              : nullptr;
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->redPointNum->GetText(), "1");
    // Leaving the page clears the marks.
    ui().CloseUIWindow<UICollectionCardView>(false);
    EXPECT_FALSE(album->IsHaveNewCard());
    EXPECT_FALSE(Sent(NotiName::UPDATE_CHROME_RED_POINT).empty());
}

// With two chapters, next from 12 wraps to 11 and previous from 11 wraps to 12.
TEST_F(CollectionCardWindowsTest, TheChapterPageWrapsAroundAndMarksItsNewCardsSeen) {
    Own({102}, true);
    auto* detail = Open<UICollectionCardDetailView>({int32_t{12}});
    EXPECT_EQ(detail->pageNumText->GetText(), "2/2");
    Press(detail->btnNextPage.Get());
    EXPECT_EQ(detail->chapterConfigID, 11);
    EXPECT_EQ(detail->sliderNum->GetText(), "1/3");
    // Cards in place order: 101 missing, 102 owned and new.
    EXPECT_FALSE(detail->cardItems[0]->IsOwnedFace());
    EXPECT_TRUE(detail->cardItems[1]->IsOwnedFace());
    EXPECT_TRUE(detail->cardItems[1]->RedPointShown());
    // The record is marked as seen when the page is shown, yet the red point above stays up for
    // this visit; it is gone when the page is drawn again after going to 12 and back.
    EXPECT_FALSE(Vo().collectionCard.at(102).isNew);
    EXPECT_FALSE(detail->cardItems[3]->GetGameObject().ActiveSelf()) << "three cards, six slots";
    Press(detail->btnPrevPage.Get());
    EXPECT_EQ(detail->chapterConfigID, 12);
    Press(detail->btnPrevPage.Get());
    EXPECT_EQ(detail->chapterConfigID, 11);
    EXPECT_FALSE(detail->cardItems[1]->RedPointShown());
}

TEST_F(CollectionCardWindowsTest, TheUnlockIntroductionSwitchesToTheAlbumTab) {
    auto* intro = ui().OpenUIWindow<UICollectionCardIntroduceView>({}, false);
    intro->Refresh({});
    Press(intro->btnClose.Get());
    const auto tabs = Sent(NotiName::CHANGE_CHROME_VIEW);
    ASSERT_EQ(tabs.size(), 1u);
    // The cast throws if the message carries another type, so this checks the type of the body as
    // well as the tab.
    EXPECT_EQ(std::any_cast<ChromeType>(tabs[0]), ChromeType::CollectionCard);
    EXPECT_EQ(Finishes(), 0);
}

// The round-2 introduction closed by the back key: the icon that paid the pack waits for the sequence's
// end, so the close ends it, once, and the free pack of the new round stays queued for the album page.
TEST_F(CollectionCardWindowsTest, TheBackKeyOnTheRoundTwoIntroductionEndsTheSequenceOnceAndKeepsThePack) {
    Vo().round = 2;
    Vo().rewards = {{30003, 1}};
    int ran = 0;
    // These arguments make the introduction part of a sequence; the second opening below gets none
    // and so has nothing to end.
    auto* intro = Open<UICollectionCardIntroduceView>(
        {CollectionCardQueue{}, Ids{}, std::function<void()>([&] { ++ran; })});
    intro->Back();
    Wait(1.0f);
    EXPECT_EQ(ui().GetUI<UICollectionCardIntroduceView>(), nullptr);
    EXPECT_EQ(ui().GetUI<UICollectionCardPackView>(), nullptr) << "the back key goes no further";
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Vo().rewards, (CardItemList{{30003, 1}}));
    EXPECT_EQ(ui().TouchLockCount(), 0);

    // The introduction of the unlock is no sequence: its back key ends nothing.
    intro = Open<UICollectionCardIntroduceView>({});
    intro->Back();
    Wait(1.0f);
    EXPECT_EQ(ui().GetUI<UICollectionCardIntroduceView>(), nullptr);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(ran, 1);
}

// The round-2 introduction's continue hands the sequence on to the pack window, whether the close
// plays an exit animation or ends at once: the introduction's close ends nothing then.
TEST_F(CollectionCardWindowsTest, TheRoundTwoIntroductionsContinueHandsTheSequenceToThePackWindow) {
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "with an exit animation" : "closed at once");
        Vo().round = 2;
        Vo().rewards = {{30003, 1}};
        // The opener's action refers to this local, so the pack window that takes it over must be
        // closed before the pass ends.
        int ran = 0;
        const int finishes = Finishes();
        auto* intro = Open<UICollectionCardIntroduceView>(
            {CollectionCardQueue{}, Ids{}, std::function<void()>([&] { ++ran; })});
        // Setting fullScreen makes the close end at once, while clearing it plays the exit
        // animation; the handover has to work in both orders.
        intro->fullScreen = !animated;
        Press(intro->btnContinue.Get());
        Wait(0.5f);
        ASSERT_NE(ui().GetUI<UICollectionCardPackView>(), nullptr);
        EXPECT_EQ(Finishes(), finishes);
        EXPECT_EQ(ran, 0) << "the opener's close action belongs to the pack window now";
        // Put back so that the changed flag does not stay on the window object after this test.
        intro->fullScreen = false;
        ui().CloseUIWindow(ui().GetUI<UICollectionCardPackView>(), false);
        ui().ForceUnlockTouch();
    }
}

// The page opens the help by itself while helpPop is false. The back key leaves it false, so the
// help would come up again; only the button records it as seen.
TEST_F(CollectionCardWindowsTest, TheHelpIsSeenOnlyWhenClosedByItsButton) {
    Vo().helpPop = false;
    ui().OpenUIWindow<UICollectionCardView>({}, false);
    auto* help = ui().GetUI<UICollectionCardHelpView>();
    ASSERT_NE(help, nullptr);
    help->Back();
    Wait(0.5f);
    EXPECT_FALSE(Vo().helpPop);
    help = ui().OpenUIWindow<UICollectionCardHelpView>({}, false);
    Press(help->btnClose.Get());
    EXPECT_TRUE(Vo().helpPop);
}

} // namespace
} // namespace merrowin::test
