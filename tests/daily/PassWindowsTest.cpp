// The pass windows on their shipped layouts, headless on the manual clock.
#include "PassFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/daily/PassNewBuyView.h"
#include "features/daily/PassNewItem.h"
#include "features/daily/PassNewMainView.h"
#include "framework/PointerClickTrigger.h"
#include "platform/StoreService.h"
#include "shell/CustomParam.h"
#include "shell/NotiName.h"
#include "shop/CommonPurchasedView.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "support/BubblePoint.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

// A missing object counts as hidden, so a false result does not prove that the object exists.
// ActiveSelf is the object's own flag and ignores hidden parents.
bool Shown(const engine::GameObject* object) {
    return object && object->ActiveSelf();
}
// Lets tests pass weak references of either sort. A component is judged by its game object, while
// a GameObject reference goes to the overload above; if constexpr keeps the unused branch from
// being compiled for the type. An expired reference reads as hidden.
template <class C> bool Shown(const engine::WeakRef<C>& c) {
    if constexpr (std::is_same_v<C, engine::GameObject>)
        return Shown(c.Get());
    else
        return c.Get() && c.Get()->GetGameObject().ActiveSelf();
}

// The store, payment and shop managers are singletons, so their state is cleared both before and
// after each window test.
void ResetStore() {
    platform::SandboxStore::Instance().Reset();
    // Set after the store's own Reset, so that the setting holds whatever Reset leaves behind.
    platform::SandboxStore::Instance().SetCompleteAtOnce(false);
    PaymentManager::Instance().Reset();
    ShopManager::Instance().Reset();
}

// Opens the pass windows over the model and works them through their buttons. A test sets points
// or gold, opens a window, presses, and then compares three things: what is drawn, what the record
// and the user hold, and which notifications were sent. Tests clear the sent list after opening,
// so that only their own presses count.
class PassWindowsTest : public ShippedAssets, public PassFixture {
protected:
    PassWindowsTest() {
        ResetStore();
        LoadTables(ShopTables());
        // The pass reads its activity row from the loaded tables, so it starts again over these.
        StartPass();
        // The managers start after the tables are loaded, as the gold pass product is a row of the
        // shop table.
        PaymentManager::Instance().Init();
        ShopManager::Instance().Init();
    }
    ~PassWindowsTest() override {
        // Closing covers the windows a test may have opened, including those that follow a claim
        // or a purchase. A window that is not open is simply listed too, so tests need no cleanup
        // of their own.
        for (const char* name :
             {PassNewMainView::CLASS_NAME, PassNewBuyView::CLASS_NAME, PassNewHelpView::CLASS_NAME,
              PassNewWelcomeView::CLASS_NAME, ChapRewardUI::CLASS_NAME, CommonPurchasedView::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        // The touch lock belongs to the shared UI manager, so one left by a test that ends early
        // would reach the next.
        ui().ForceUnlockTouch();
        ResetStore();
    }
    // The pass tables and the gold pass of the shop table.
    static nlohmann::json ShopTables() {
        // Built on the plain pass tables, so the point chain of 0, 10, 20 and the loop of 50 holds
        // in the window tests as well.
        nlohmann::json tables = Tables();
        tables["shopconfig"] = {{{"Id", 15},
                                 {"ProductName", "gold_pass"},
                                 {"GoogleProductId", "test.gold_pass"},
                                 {"Price", "4.99"},
                                 {"ProductContent", ""},
                                 {"ProductLabelShow", 0}}};
        return tables;
    }
    static UIManager& ui() { return UIManager::Instance(); }
    static void Press(engine::Image* button) {
        // The assert leaves only this helper, not the calling test, so the lines after a failed
        // Press still run.
        ASSERT_NE(button, nullptr);
        // Clicks through the trigger component, so the handler wired to the button is tested along
        // with what it does.
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Takes seconds, unlike engine.Frames, which takes a number of frames. The count is rounded
    // up: with a step of 0.04, 0.1 seconds runs three frames, at t = 0, 0.04 and 0.08. Zero
    // seconds runs none.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // Points are written before the window opens, because it draws from the record. This bypasses
    // Collect, so nothing is reported. Changing the points later needs a RefreshItems on the view.
    PassNewMainView* Open(int32_t points) {
        Record().collectedCount = points;
        PassNewMainView* view = ui().OpenUIWindow<PassNewMainView>({}, false);
        Frames(0.1f);
        return view;
    }
    // Finds a row by its task id and not by its place in the list. It throws when there is none,
    // so callers can use the reference without a check. The loop chest is not among the rows.
    static PassNewItem& Row(PassNewMainView& view, int32_t taskId) {
        for (PassNewItem* row : view.Rows())
            if (row->mTaskId == taskId) return *row;
        throw std::runtime_error("no row " + std::to_string(taskId));
    }
    std::vector<CommonBubbleItemsVo> Bubbles() const {
        std::vector<CommonBubbleItemsVo> bubbles;
        // Covers the bubbles sent since the last sent.clear(). A body of another type makes
        // any_cast throw, which fails the test.
        for (const std::any& body : Sent(NotiName::SHOW_ITEM_BUBBLES_UP))
            bubbles.push_back(std::any_cast<CommonBubbleItemsVo>(body));
        return bubbles;
    }
    // The pass with `rows` tasks of 10 points each and a loop of 50.
    void LongPass(int32_t rows) {
        // The last id is the loop, so LongPass(31) gives thirty task rows and the chest. Task 1
        // needs 0 points, which puts the end of task n at 10 * (n - 1). Only the tables are loaded
        // here, so call this before Open.
        nlohmann::json tables = ShopTables();
        nlohmann::json list = nlohmann::json::array();
        for (int32_t id = 1; id <= rows; ++id)
            list.push_back({{"Id", id},
                            {"Num", id == 1      ? 0
                                    : id == rows ? 50
                                                 : 10},
                            {"RewardFree", "[[1,10]]"},
                            {"PackFree", 0},
                            {"RewardCharge", "[[2,1]]"},
                            {"PackCharge", 0}});
        tables["pass_new"] = list;
        LoadTables(tables);
    }
};

TEST_F(PassWindowsTest, RowsShowNumbersProgressLocksAndTheCurrentTask) {
    PassNewMainView* view = Open(15);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Rows().size(), 3u);
    // The shown number is the task id less one, because task 1 is drawn as a star without a
    // number.
    EXPECT_EQ(view->txtTaskId->GetText(), "2"); // task 3 is current
    EXPECT_EQ(view->txtCurrentProgress->GetText(), "5/20");
    // 5 of the 20 points of task 3 are in, which fills a quarter of the bar.
    EXPECT_FLOAT_EQ(view->curProgressImage->GetFillAmount(), 0.25f);
    EXPECT_TRUE(Shown(view->btnUnlockPass));
    EXPECT_FALSE(Shown(view->btnClaimAll));
    struct Case {
        int32_t task;
        const char* number;
        bool star, current, locked, freeClaim, goldLock;
        float fill;
    };
    // At 15 points tasks 1 and 2 are complete, with full bars and free rewards to take. Task 3 is
    // current and still locked. The gold side shows its lock on all three, since that depends on
    // the track and not on the points.
    const Case cases[] = {
        {1, "", true, false, false, true, true, 1.0f},
        {2, "1", false, false, false, true, true, 1.0f},
        {3, "2", false, true, true, false, true, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        PassNewItem& row = Row(*view, c.task);
        EXPECT_EQ(row.txtTaskId->GetText(), c.number);
        EXPECT_EQ(Shown(row.firstStar), c.star);
        EXPECT_EQ(Shown(row.currentLine), c.current);
        EXPECT_EQ(Shown(row.lockMask), c.locked);
        EXPECT_EQ(row.freeNode->IsClaimable(), c.freeClaim);
        EXPECT_FALSE(row.goldNode->IsClaimable()); // no gold track
        EXPECT_EQ(Shown(row.goldNode->lockObj), c.goldLock);
        EXPECT_FLOAT_EQ(row.progressImage->GetFillAmount(), c.fill);
    }
    // The loop chest counts what it would pay, but stays shut without the gold track.
    Record().collectedCount = 135;
    // The points were changed behind the open window, so it must be told to redraw.
    view->RefreshItems();
    PassNewLoopItem& loop = *view->loopItem.Get();
    EXPECT_EQ(loop.txtClaimableCount->GetText(), "2");
    // The count sits inside a badge, and it is this parent object that is switched on and off.
    EXPECT_TRUE(
        loop.txtClaimableCount->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_EQ(loop.boxAnimator->GetCurrentState()->name, "box_idle");
    EXPECT_TRUE(Shown(loop.lockObj));
}

TEST_F(PassWindowsTest, ClaimingAFreeNodeGrantsItAndClosingThenOffersTheGoldTrack) {
    // The first pass closes without a claim and must offer nothing; the second claims first and
    // must bring up the offer.
    for (const bool claim : {false, true}) {
        SCOPED_TRACE(claim);
        // A fresh record for each pass, so that claims or points of the first cannot affect the
        // second.
        Record() = PassActivityVo{};
        pass->UpdateActivityVo();
        const int32_t coins = user->Coins();
        PassNewMainView* view = Open(15);
        sent.clear();
        if (claim) {
            PassNewItemNode& node = *Row(*view, 2).freeNode.Get();
            Press(node.btnClaim.Get());
            // The free reward of task 2 is 20 coins, granted at once because it holds no card
            // pack.
            EXPECT_EQ(user->Coins(), coins + 20);
            EXPECT_EQ(Record().freeClaimed, (std::vector<int32_t>{2}));
            EXPECT_TRUE(Shown(node.claimedMask));
            EXPECT_FALSE(node.IsClaimable());
            EXPECT_EQ(Sent(NotiName::NEW_PASS_CLAIMED_ONCE).size(), 1u);
            ASSERT_EQ(Sent(NotiName::SHOW_ITEM_FLOAT_UP).size(), 1u);
            EXPECT_EQ(std::any_cast<CommonFloatItemsVo>(Sent(NotiName::SHOW_ITEM_FLOAT_UP)[0]).rewards,
                      (ItemList{{1, 20}}));
            const auto sounds = Sent(NotiName::PLAY_SOUND);
            // Other sounds may be sent in the same span, so it is enough that the claim sound is
            // among them.
            EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::any& body) {
                return std::any_cast<std::string>(body) == PassNewItem::CLAIM_SOUND;
            }));
        }
        Press(view->btnClose.Get());
        EXPECT_EQ(ui().GetUI<PassNewBuyView>() != nullptr, claim);
        ui().CloseUIWindow<PassNewBuyView>(false);
        // Gives the closed windows time to go before the next pass opens the main view again.
        Frames(1.0f);
    }
}

TEST_F(PassWindowsTest, AClaimTheNodeCannotMakeGrantsNothingButRedrawsAndTells) {
    PassNewMainView* view = Open(15);
    const int32_t coins = user->Coins();
    sent.clear();
    // Calls the handler directly instead of pressing, so the refusal is shown to come from the
    // node itself and not from a hidden button.
    Row(*view, 3).freeNode->OnClickClaim(); // task 3 is not complete
    Row(*view, 1).goldNode->OnClickClaim(); // no gold track
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_TRUE(Record().freeClaimed.empty());
    EXPECT_TRUE(Record().goldClaimed.empty());
    // One notification for each refused click: the refusal still announces itself, though nothing
    // was granted or marked.
    EXPECT_EQ(Sent(NotiName::NEW_PASS_CLAIMED_ONCE).size(), 2u);
}

TEST_F(PassWindowsTest, NodesShowCoinsItemsTimesBoxesAndPackPictures) {
    PassNewMainView* view = Open(15);
    PassNewItemNode& node = *Row(*view, 2).freeNode.Get();
    // Item 9 is thirty minutes of unlimited hearts a unit.
    struct Case {
        const char* reward;
        int32_t kind;
        bool coin, box, item;
        const char* text;
    };
    // The kind goes into PackFree: 0 shows a single reward, 1 a box and 2 a pack picture. Units of
    // item 9 are added up, so three make 90 minutes and read as 1.5h, while one stays below an
    // hour and reads as 30min.
    const Case cases[] = {
        {"[[1,250]]", 0, true, false, false, "250"},
        {"[[2,3]]", 0, false, false, true, "x3"},
        {"[[9,3]]", 0, false, false, true, "1.5h"},
        {"[[9,1]]", 0, false, false, true, "30min"},
        {"[[1,50],[2,1]]", 1, false, true, false, nullptr},
        {"[[3,1],[1,50]]", 2, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // A copy, so the changed reward never reaches the loaded table that other rows and the
        // pass read.
        Tab_PassNew row = *TableManager::GetPassNewByID(2);
        row.RewardFree = c.reward;
        row.PackFree = c.kind;
        node.SetRewardShow(row);
        EXPECT_EQ(Shown(node.coinRewardObj), c.coin);
        EXPECT_EQ(Shown(node.boxRewardObj), c.box);
        EXPECT_EQ(Shown(node.itemRewardObj), c.item);
        if (c.coin) {
            EXPECT_EQ(node.txtCoinCount->GetText(), c.text);
        }
        if (c.item && c.text) {
            EXPECT_EQ(node.txtItemCount->GetText(), c.text);
        }
        // A pack picture stands for several items, so no single count is shown with it.
        if (c.kind == 2) {
            EXPECT_FALSE(Shown(node.txtItemCount));
        }
        // Timed items are drawn at a fixed size.
        if (c.text && std::string(c.text).find_first_of("hm") != std::string::npos) {
            EXPECT_EQ(engine::RectTransform::Of(node.itemImage->GetGameObject().GetTransform())->SizeDelta(),
                      glm::vec2(150.0f, 150.0f));
        }
    }
    Tab_PassNew unknown = *TableManager::GetPassNewByID(2);
    unknown.RewardFree = "[[777,1]]";
    try {
        node.SetRewardShow(unknown);
        // Reached only if no exception came, so an unknown item that is drawn silently fails the
        // test.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot find item 777");
    }
}

TEST_F(PassWindowsTest, APackPictureNeedsTwoKindsAndTakesTheFirstPairThatFits) {
    struct Case {
        ItemList items;
        const char* sprite;
    };
    // The pairs have an order of their own that does not follow the item list: coins with items 2
    // and 3 give the reserve picture, although the undo pair comes first in the list. Two stacks
    // of item 2 are still one kind.
    const Case cases[] = {
        {{{3, 1}, {1, 50}}, "ui_pass_reserve_coin"},
        {{{1, 50}, {2, 1}}, "ui_pass_undo_coin"},
        {{{7, 1}, {1, 50}}, "ui_pass_coin_heart_free"},
        {{{4, 1}, {7, 2}}, "ui_shuffle_coin_heart_free"},
        {{{1, 50}, {2, 1}, {3, 1}}, "ui_pass_reserve_coin"},
        {{{2, 1}, {2, 3}}, ""},
        {{{1, 50}, {6, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        EXPECT_EQ(PassNewItemNode::PackImageName(c.items), c.sprite);
    }
    EXPECT_NE(PassNewItemNode::GetPackImage({{3, 1}, {1, 50}}), nullptr); // the atlas ships it
}

TEST_F(PassWindowsTest, BubblesTellWhatANodeHoldsAndOfferTheGoldTrack) {
    PassNewMainView* view = Open(15);
    sent.clear();
    PassNewItem& row1 = Row(*view, 1);
    // The second argument picks the side, true for free and false for gold, and the object passed
    // last is the one the bubble points at.
    row1.OnTips(1, false, row1.goldNode->btnTips->GetGameObject()); // complete, no gold track
    row1.OnTips(1, true, row1.freeNode->btnTips->GetGameObject());
    PassNewItem& row3 = Row(*view, 3);
    row3.OnTips(3, false, row3.goldNode->btnTips->GetGameObject()); // a box, not reached
    const auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 3u);
    // The first bubble sells: it has text and a button but no reward list. The second, for the
    // free side, has text alone. The third lists rewards and has no text.
    EXPECT_EQ(bubbles[0].tipContent, I18N::T("UI_PASS_GET_TICKET3"));
    EXPECT_EQ(bubbles[0].txtBtnKey, "UI_PASS_GET_PASS");
    EXPECT_FALSE(bubbles[0].rewards.has_value());
    ASSERT_TRUE(bubbles[0].fontSettings.has_value());
    EXPECT_EQ(bubbles[0].fontSettings->minSize, 30);
    EXPECT_EQ(bubbles[1].tipContent, I18N::T("UI_PASS_GET_TICKET1"));
    EXPECT_TRUE(bubbles[1].txtBtnKey.empty());
    EXPECT_FALSE(bubbles[1].onClickButton);
    EXPECT_TRUE(bubbles[2].tipContent.empty());
    // Without a running album the two packs of task 3 are shown as two of item 4, the same
    // conversion the claim uses.
    EXPECT_EQ(bubbles[2].rewards, (ItemList{{1, 100}, {4, 2}})); // the packs as the player gets them
    EXPECT_TRUE(bubbles[2].autoDismiss);
    EXPECT_FLOAT_EQ(bubbles[2].autoDismissTime, 2.0f);
    ExpectBubbleOnTopEdge(engine, bubbles[2].screenPos, row3.goldNode->btnTips->GetGameObject());
    // Runs the callback carried by the bubble, as the bubble's button would, and this opens the
    // purchase window.
    bubbles[0].onClickButton();
    EXPECT_NE(ui().GetUI<PassNewBuyView>(), nullptr);

    // A claimed reward has nothing to tell.
    sent.clear();
    pass->ClaimFree(1);
    row1.OnTips(1, true, row1.freeNode->btnTips->GetGameObject());
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(PassWindowsTest, ARewardWithACardPackWaitsForTheFloatAndIsNeverLost) {
    // The running album keeps card packs as packs; without it they would be converted and the
    // reward would hold none.
    RunAlbum(1);
    pass->ActivateGoldPass();
    PassNewMainView* view = Open(30);
    // Twice the float's delay, read from the shared parameters when they are loaded and from the
    // struct's defaults otherwise, so that the test follows a change of the setting.
    const float wait = GameAnimationParam::Instance()
                           ? GameAnimationParam::Instance()->rewardsFloatParam.delay * 2
                           : ShowRewardsFloatParam{}.delay * 2;
    const int32_t coins = user->Coins();
    PassNewItem& row = Row(*view, 3);
    Press(row.goldNode->btnClaim.Get());
    EXPECT_EQ(Record().goldClaimed, (std::vector<int32_t>{3}));
    // The mark is set at the click but the coins wait too: the whole reward is held back, not just
    // its card pack.
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(row.PendingGrants(), 1u);
    // Owed in the record that holds the mark, so any save meanwhile keeps both.
    ASSERT_EQ(Record().owedGrants.size(), 1u);
    EXPECT_EQ(Record().owedGrants[0].tag, "prefab_new_pass_pay");
    // The extra 0.1 seconds carries the clock past the moment of the grant.
    Frames(wait + 0.1f);
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_EQ(user->GetItemCount(30002), 2);
    EXPECT_EQ(row.PendingGrants(), 0u);
    EXPECT_TRUE(Record().owedGrants.empty());

    // The row goes away before the float has played: the reward is granted there and then.
    PassNewItem& row2 = Row(*view, 2);
    nlohmann::json tables = ShopTables();
    // Index 1 is task 2, whose gold reward becomes a single card pack. Its row was drawn before
    // the change, so the press shows that the claim takes the new table.
    tables["pass_new"][1]["RewardCharge"] = "[[30001,1]]";
    LoadTables(tables);
    Press(row2.goldNode->btnClaim.Get());
    EXPECT_EQ(user->GetItemCount(30001), 0);
    // row2 refers to a destroyed object after this line and must not be used again.
    row2.GetGameObject().DestroyImmediate();
    EXPECT_EQ(user->GetItemCount(30001), 1);

    // The run ends before the float has played: the next start pays what the saved record owes, once.
    tables["pass_new"][0]["RewardCharge"] = "[[30001,1]]";
    LoadTables(tables);
    Press(Row(*view, 1).goldNode->btnClaim.Get());
    EXPECT_EQ(Record().owedGrants.size(), 1u);
    // Restarts the model over the same record while the old row is still alive and still has its
    // grant pending.
    StartPass();
    EXPECT_EQ(user->GetItemCount(30001), 2);
    EXPECT_TRUE(Record().owedGrants.empty());
    // Waits out the old row's float as well. The count must stay at 2, one from each claim, or the
    // reward would have been paid by both the restart and the row.
    Frames(wait + 0.1f);
    EXPECT_EQ(user->GetItemCount(30001), 2);
}

TEST_F(PassWindowsTest, ClaimAllGrantsEverythingOnceThenToasts) {
    pass->ActivateGoldPass();
    PassNewMainView* view = Open(135);
    EXPECT_TRUE(Shown(view->btnClaimAll));
    EXPECT_FALSE(Shown(view->btnUnlockPass));
    const int32_t coins = user->Coins();
    sent.clear();
    Press(view->btnClaimAll.Get());
    auto* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "");
    // 70 coins come from the free side, loops included, and 100 from the gold reward of task 3.
    EXPECT_EQ(user->Coins(), coins + 70 + 100);
    EXPECT_EQ(user->GetItemCount(4), 2); // two blue packs became shuffles
    EXPECT_EQ(user->GetItemCount(5), 2);
    // The whole batch sends one notification, not one for each reward.
    EXPECT_EQ(Sent(NotiName::NEW_PASS_CLAIMED_ONCE).size(), 1u);
    for (PassNewItem* row : view->Rows())
        EXPECT_TRUE(Shown(row->goldNode->claimedMask)) << row->mTaskId;
    // Closed first, so that the null check after the second press speaks of that press alone.
    ui().CloseUIWindow<ChapRewardUI>(false);
    Press(view->btnClaimAll.Get());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    const auto& toasts = ui().FloatMessageQueue();
    // Searches the whole queue, as the toast need not be the first message in it.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), I18N::T("UI_PASS_CLAIMED_TIPS")), toasts.end());
}

TEST_F(PassWindowsTest, TheLoopChestPaysWithTheGoldTrackAndPreviewsWithout) {
    PassNewMainView* view = Open(135);
    PassNewLoopItem& loop = *view->loopItem.Get();
    sent.clear();
    Press(loop.btnClaim.Get());
    ASSERT_EQ(Bubbles().size(), 1u);
    // The preview shows the gold reward of one loop, although two have been earned.
    EXPECT_EQ(Bubbles()[0].rewards, (ItemList{{5, 1}}));
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);

    pass->ActivateGoldPass();
    // Tells the window directly, since this test makes no purchase. Through the store the news
    // comes by notification, as the purchase test below checks.
    view->OnGoldUnlocked();
    EXPECT_EQ(loop.boxAnimator->GetCurrentState()->name, "Appear_loop");
    EXPECT_FALSE(Shown(loop.lockObj));
    Press(loop.btnClaim.Get());
    auto* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, PassNewMainView::LOOP_POS);
    // One press takes both earned loops, so the count badge then goes away.
    EXPECT_EQ(Record().loopClaimedCount, 2);
    EXPECT_FALSE(
        loop.txtClaimableCount->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
}

TEST_F(PassWindowsTest, BuyingTheGoldTrackSwitchesAnOpenPassWindowAtOnce) {
    PassNewMainView* main = Open(15);
    auto* buy = ui().OpenUIWindow<PassNewBuyView>({}, false);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->txtPrice->GetText(), "$4.99");
    // The clock has not moved since the round began, so the timer shows the full period.
    EXPECT_EQ(buy->txtTimer->GetText(), TimeTool::FormatDHorHMorMS(PASS_PERIOD));
    sent.clear();
    // The outcome must be scripted before the press that starts the purchase.
    platform::SandboxStore::Instance().Script(SandboxOutcome::Completed());
    Press(buy->btnPurchase.Get());
    EXPECT_TRUE(pass->IsGoldPassUnlock());
    // Keeps just the two pass notifications, in the order they were sent. The unlock has to come
    // first, so that listeners to the second already find gold active.
    std::vector<std::string> order;
    for (const auto& [name, body] : sent)
        if (name == NotiName::NEW_PASS_GOLD_UNLOCKED || name == NotiName::NEW_PASS_CLAIMED_ONCE)
            order.push_back(name);
    EXPECT_EQ(order,
              (std::vector<std::string>{NotiName::NEW_PASS_GOLD_UNLOCKED, NotiName::NEW_PASS_CLAIMED_ONCE}));
    EXPECT_NE(ui().GetUI<CommonPurchasedView>(), nullptr);
    // The purchase window goes away within this second, while the main window below it stays and
    // has switched its buttons.
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<PassNewBuyView>(), nullptr);
    EXPECT_TRUE(Shown(main->btnClaimAll));
    EXPECT_FALSE(Shown(main->btnUnlockPass));
    EXPECT_TRUE(Row(*main, 1).goldNode->IsClaimable());
    EXPECT_FALSE(Shown(Row(*main, 1).goldNode->lockObj));

    // With the track bought the header opens nothing.
    Press(main->btnGoldFlag.Get());
    EXPECT_EQ(ui().GetUI<PassNewBuyView>(), nullptr);
}

TEST_F(PassWindowsTest, ACancelledPurchaseChangesNothingAndKeepsTheWindow) {
    auto* buy = ui().OpenUIWindow<PassNewBuyView>({}, false);
    platform::SandboxStore::Instance().Script(
        SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    Press(buy->btnPurchase.Get());
    // Time for the failure to arrive and for a window to close, if it were going to.
    Frames(0.5f);
    EXPECT_FALSE(pass->IsGoldPassUnlock());
    EXPECT_NE(ui().GetUI<PassNewBuyView>(), nullptr);
    EXPECT_TRUE(Sent(NotiName::NEW_PASS_GOLD_UNLOCKED).empty());
}

TEST_F(PassWindowsTest, TheRoundsEndClosesThePassAndItsSideWindowsWithinASecond) {
    PassNewMainView* main = Open(15);
    ui().OpenUIWindow<PassNewBuyView>({}, false);
    ui().OpenUIWindow<PassNewHelpView>({}, false);
    clock->AdvanceSeconds(PASS_PERIOD);
    // The model has to close before the notification goes out, because the windows learn of the
    // round's end on the one-second beat.
    pass->Tick();
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    // Read before the frames run, since the window is gone after them and the pointer with it.
    EXPECT_TRUE(main->PassClosed);
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<PassNewMainView>(), nullptr);
    EXPECT_EQ(ui().GetUI<PassNewBuyView>(), nullptr);
    EXPECT_EQ(ui().GetUI<PassNewHelpView>(), nullptr);
}

TEST_F(PassWindowsTest, TheListOpensAtTheCurrentTask) {
    LongPass(31);
    struct Case {
        int32_t points, current;
    };
    // With 10 points a task, 85 points complete task 9 at 80 and leave task 10 current. 5 and 15
    // points stay near the start of the list.
    for (const Case c : {Case{5, 2}, Case{15, 3}, Case{85, 10}}) {
        SCOPED_TRACE(c.current);
        PassNewMainView* view = Open(c.points);
        ASSERT_EQ(pass->GetCurrentTaskId(), c.current);
        // The list aims two places before the current task. For tasks 2 and 3 that is place 0 or
        // 1, which means the very top, a position of 1. Task 10 gives 1 - ScrollPos(8).
        const float expected = c.current - 2 <= 1 ? 1.0f : 1.0f - view->ScrollPos(c.current - 2);
        EXPECT_FLOAT_EQ(view->scrollRect->NormalizedPosition().y, expected);
        if (c.current == 10) {
            // Without this the last case could pass with the list still at the top.
            EXPECT_GT(view->ScrollPos(8), 0.0f);
        }
        ui().CloseUIWindow(view, false);
        // Lets the closed view go before the next case opens a new one with other points.
        Frames(0.1f);
    }
}

TEST_F(PassWindowsTest, AListThatFitsItsViewDoesNotScroll) {
    LongPass(2); // one task row and the chest fit the view
    PassNewMainView* view = Open(5);
    // Confirms the premise first: if the layout grew past the view, the zeros below would prove
    // nothing.
    ASSERT_LE(view->scrollRect->Content()->Size().y, view->scrollRect->Viewport()->Size().y);
    // Places beyond the end of this short list are asked for too, and they must also give 0.
    for (int32_t i : {1, 3, 8})
        EXPECT_EQ(view->ScrollPos(i), 0.0f) << i;
}

TEST_F(PassWindowsTest, OnANotchedScreenTheWholeContentKeepsClearOfTheNotchAndTheBar) {
    // 120 pixels of notch above, 61 of bar below, on a screen of the reference height.
    engine.GetScreen().SetSafeArea({0, 61, 1080, 1920 - 61 - 120});
    CustomParam::Instance()->isNotchScreen = true;
    PassNewMainView* view = Open(15);
    const auto* area = engine::RectTransform::Of(view->topRectTrans->GetTransform());
    EXPECT_EQ(area->OffsetMin(), glm::vec2(0.0f, 61.0f));
    // The upper offset is negative because it is measured down from the top edge.
    EXPECT_EQ(area->OffsetMax(), glm::vec2(0.0f, -120.0f));
    // These are shared by the whole program, so they are put back for later tests. The checks
    // above use EXPECT, which lets a failed one still reach this reset.
    CustomParam::Instance()->isNotchScreen = false;
    ConstDefine::NOTCH_SCR_TOP_SHIFT = ConstDefine::NOTCH_SCR_DOWN_SHIFT = 0;
}

TEST_F(PassWindowsTest, WelcomeAndBuyWindowsCountDownTheRound) {
    auto* welcome = ui().OpenUIWindow<PassNewWelcomeView>({}, false);
    clock->AdvanceSeconds(3600);
    // The model takes in the new time first; the notification then makes the window redraw its
    // timer, an hour less than the full period.
    pass->Tick();
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_EQ(welcome->txtTimer->GetText(), TimeTool::FormatDHorHMorMS(PASS_PERIOD - 3600));
    // The continue button only has to close the window, which is given a second to finish.
    Press(welcome->btnContinue.Get());
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<PassNewWelcomeView>(), nullptr);
}

} // namespace
} // namespace merrowin::test
