// The lucky wheel window, headless on the manual clock: slots, ticket and super spins, the turn, the
// grant, the pages and what closing mid-way gives back.
#include "features/daily/WheelView.h"

#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/LuckySpinVo.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/UserProxy.h"
#include "tables/TableRecords.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Runs the lucky wheel window through whole spins on simulated time and checks the discs, the
// saved user data, the notifications and the draw order. The fixture builds small tables with
// known rewards, starts a user and registers the spin proxy; a test then sets the ticket count,
// opens the window, queues a random value and steps the engine. A value has to be queued before
// the spin that uses it. Tween time scale and language are shared by the whole process, so the
// fixture puts both back at the end.
constexpr int32_t TICKET = ConstDefine::ItemId::Spin;

// One row of the luckyspin table. The reward is an item id followed by a count, so {1, 20} is 20
// of item 1. Both weights default to 1, which keeps a drawn value equal to the slot index.
nlohmann::json Slot(int32_t id, std::vector<int32_t> reward, int32_t first = 1, int32_t weight = 1,
                    int32_t checkLevel = 0) {
    return {{"Id", id},
            {"SpinType", 0},
            {"RewardType", 1},
            {"CheckLevel", checkLevel},
            {"RewardNum", reward},
            {"WeightFirst", first},
            {"Weight", weight}};
}

// The disc's angle as a transform would report it.
float Normalised(float degrees) {
    // fmod keeps the sign of its input, and the discs turn backwards, so the remainder can be
    // negative. For example -2745 leaves -225, and adding 360 gives 135.
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

class WheelViewTest : public ShippedAssets, public PlayerFixture {
protected:
    WheelViewTest() {
        I18N::SetSystemLanguage(SystemLanguage::English);
        nlohmann::json tables = BaseTables();
        tables["item"].push_back({{"Id", TICKET}, {"ItemType", 16}, {"ItemImage", "ui_item_spin"}});
        // Each pair is a ticket cost and the slot group shown for that spin: the first spin costs
        // 1 and uses group 101, the second costs 2 and uses group 102.
        tables["globalconfig"][0]["LuckyspinFreeItemNeed"] = "[[1,101],[2,102]]";
        // The 100 in the first pair prices the card pack of slot 6: two packs at 100 each become
        // the reward {1, 200}.
        tables["globalconfig"][0]["PackActivityItemValue"] = "[[1,100],[2,1],[3,1],[4,1],[5,1]]";
        nlohmann::json slots = nlohmann::json::array();
        // Group 101: the first ticket spin. Slot 3 is a special one, 4 and 5 timed hearts, 6 a pack.
        const std::vector<std::vector<int32_t>> first = {{1, 20}, {2, 1}, {1, 50},    {1, 500},
                                                         {9, 1},  {9, 4}, {30001, 2}, {3, 2}};
        // WeightFirst is 1 and Weight is 5, so a test can tell which column the first spin reads.
        // Only slot 3 gets a CheckLevel above zero, which makes it the special one.
        for (int i = 0; i < 8; ++i)
            slots.push_back(Slot(10101 + i, first[i], 1, 5, i == 3 ? 3 : 0));
        // Group 102 pays 10 to 80 of item 1, with both weights at 1.
        for (int i = 0; i < 8; ++i)
            slots.push_back(Slot(10201 + i, {1, 10 * (i + 1)}));
        // The super disc's rows. Every slot pays a different amount, 1000 to 1007, so the amount
        // alone tells which slot won: 1005 can only be slot 5.
        for (int i = 0; i < 8; ++i)
            slots.push_back(Slot(20101 + i, {1, 1000 + i}, 1, 3));
        tables["luckyspin"] = slots;
        tables["shopconfig"] = {{{"Id", 14}, {"GoogleProductId", "merrowin.super_spin"}, {"Price", "2.99"}}};
        tables["i18n"] = {
            {{"Id", "UI_LUCKYSPIN_TIPS"}, {"En", "Collect %n% more tickets for your next spin!"}}};
        LoadTables(tables);
        user = &StartUser();
        GameFacade::Instance().RegisterProxy(std::make_unique<LuckySpinProxy>());
        Spin().Init();
    }
    // A test may end with a window still open or a turn still running, so the cleanup does not
    // rely on what the test body reached.
    ~WheelViewTest() override {
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
        UIManager::Instance().CloseUIWindow<WheelView>(false);
        engine::Tweens::SetTimeScale(1.0f);
        I18N::SetSystemLanguage(std::nullopt);
    }

    LuckySpinProxy& Spin() { return *LuckySpinProxy::Instance(); }
    // Sets the count rather than adding to it, because the difference is what gets added. With 3
    // tickets held, Tickets(0) adds -3.
    void Tickets(int32_t count) { user->AddItem(TICKET, count - user->GetItemCount(TICKET)); }
    // Opens on the ticket page; the super spin test passes true instead. Two frames run before the
    // view is handed to the test.
    WheelView& Open() {
        auto* view = UIManager::Instance().OpenUIWindow<WheelView>({}, false);
        EXPECT_NE(view, nullptr);
        engine.Frames(2);
        return *view;
    }
    // The drawn value for the weighted pick: with equal weights the value is the slot.
    void Draw(int32_t value) { random->ints.push_back(value); }
    // Null as long as no reward window is open, which the tests use to prove that the reward is
    // still waiting.
    ChapRewardUI* Reward() { return UIManager::Instance().GetUI<ChapRewardUI>(); }
    // Spins and page switches each hold one touch lock. A count that does not return to 0 would
    // leave the player unable to press anything.
    int Locks() { return UIManager::Instance().TouchLockCount(); }

    // Points at the user of the latest StartUser call, so a test that starts the user again and
    // still needs this pointer has to fetch it anew.
    UserProxy* user = nullptr;
};

TEST_F(WheelViewTest, ItsPopUpOpensTheWheelOnceASpinIsAffordable) {
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    popups.Init();
    Tickets(0);
    EXPECT_FALSE(popups.FireTrigger(10501));
    // Exactly the cost and not one more, so the boundary itself counts as affordable.
    Tickets(Spin().GetCurrentSpinInfo().cost);
    EXPECT_TRUE(popups.FireTrigger(10501));
    EXPECT_NE(UIManager::Instance().GetUI<WheelView>(), nullptr);
}

TEST_F(WheelViewTest, OpeningLaysOutBothDiscsFromTheirGroups) {
    WheelView& view = Open();
    EXPECT_EQ(view.ShownGroup(), 101);
    // Slots follow the row order of their group: index 0 is the group's first row and index 7 its
    // eighth, 20108 on the super disc.
    EXPECT_EQ(view.items[0]->Info()->Id, 10101);
    EXPECT_EQ(view.itemsSuper[7]->Info()->Id, 20108);
    EXPECT_EQ(view.items[0]->itemCountText->GetText(), "20") << "coins show the bare count";
    EXPECT_EQ(view.items[1]->itemCountText->GetText(), "X1");
    // Timed hearts of 30 minutes each: minutes below an hour, whole hours from there.
    EXPECT_EQ(view.items[4]->itemCountText->GetText(), "30min");
    // The reward is {9, 4}: 4 times 30 minutes is 120 minutes, shown as 2h.
    EXPECT_EQ(view.items[5]->itemCountText->GetText(), "2h");
    // A special slot shows its flag with the count and hides the plain count.
    EXPECT_TRUE(view.items[3]->spRewardFlag->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.items[3]->itemCountText->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.items[3]->itemSpCountText->GetText(), "500");
    // The album is locked: a card pack slot shows and grants what the pack is worth.
    EXPECT_EQ(view.items[6]->RewardNum, (std::vector<int32_t>{1, 200}));
    EXPECT_EQ(view.txtSpinPrice->GetText(), "$2.99");
    EXPECT_FALSE(view.IsSuperNodeShow());
    EXPECT_FALSE(view.btnRv->GetGameObject().ActiveSelf()) << "no video spin from the window";
}

TEST_F(WheelViewTest, TheWinGlowHighlightAndFlagDrawOverEverySectorAndThePointerOverThem) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    // Without the window layers' real order the recorded frame would not show what covers what on
    // screen.
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    WheelView& view = Open();
    // Slot 0 won: its highlight and effect show; slot 3 carries the special flag.
    view.items[0]->SetRewardBgVisible(true);
    view.items[0]->PlayRewardVfx();
    engine.Frames(1);
    const auto commands = backend.LastFrame().Commands();
    // Gives the position of a sprite's first or last draw in the frame, or nothing if it was not
    // drawn. A later position paints over an earlier one.
    const auto drawn = [&commands](const engine::Sprite* sprite, bool last) {
        std::optional<std::size_t> at;
        // The sprite may be drawn by several slots. Taking the last sector draw and the first
        // highlight or glow draw makes the comparison hold for every copy, not just for one pair.
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (const auto* image = std::get_if<engine::draw::Image>(&commands[i]); image && image->sprite == sprite)
                if (last || !at) at = i;
        return at;
    };
    const auto image = [](const engine::GameObject& object) {
        return object.GetComponent<engine::Image>()->GetSprite();
    };
    const auto sectors = drawn(view.items[7]->fanBg->GetSprite(), true);
    const auto highlight = drawn(view.items[0]->rewardBg->GetSprite(), false);
    const auto glow = drawn(image(*view.items[0]->vfxAnimator.Get()), false);
    const auto flag = drawn(view.items[3]->spRewardFlag->GetSprite(), false);
    const auto pointer = drawn(image(*view.normalIndicator.Get()), false);
    // The comparisons below dereference these optionals, so a sprite that was not drawn has to
    // stop the test here.
    ASSERT_TRUE(sectors && highlight && glow && flag && pointer);
    EXPECT_GT(*highlight, *sectors) << "the winning slot's highlight covers the sectors after it";
    EXPECT_GT(*glow, *sectors);
    EXPECT_GT(*flag, *glow) << "the special flag stands over the win effect";
    const auto icon = drawn(view.items[0]->itemImage->GetSprite(), true);
    ASSERT_TRUE(icon);
    EXPECT_GT(*icon, *highlight) << "the winner's own icon stays over its highlight";
    EXPECT_GT(*pointer, *glow);
    // On the window's own layer, just above its order.
    const engine::Canvas& window = *view.GetGameObject().GetComponent<engine::Canvas>();
    const engine::Canvas* glowCanvas = view.items[0]->vfxAnimator->GetComponent<engine::Canvas>();
    ASSERT_NE(glowCanvas, nullptr);
    // Sorting order only ranks canvases within one layer, so the +1 below means something only if
    // the layer names match.
    EXPECT_EQ(glowCanvas->sortingLayerName, window.sortingLayerName);
    EXPECT_EQ(glowCanvas->sortingOrder, window.sortingOrder + 1);
    EXPECT_EQ(view.superCircle->GetComponent<engine::Canvas>()->sortingOrder, window.sortingOrder + 2);
}

TEST_F(WheelViewTest, TooFewTicketsShowsHowManyAreMissingAndSpendsNothing) {
    // Set before opening, so the window starts on the schedule's second pair.
    Spin().Vo()->usedNormalSpinCount = 1; // the second spin costs 2
    Tickets(1);
    WheelView& view = Open();
    EXPECT_EQ(view.txtSpinProgress->GetText(), "1/2");
    // One ticket of the two needed fills half the bar.
    EXPECT_FLOAT_EQ(view.spinProgressSp->GetFillAmount(), 0.5f);
    EXPECT_FALSE(view.SpinHandler());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(bubbles.size(), 1u);
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    // The number is what is missing, 2 - 1 = 1, put in place of %n% in the fixture's text.
    EXPECT_EQ(vo.tipContent, "Collect 1 more tickets for your next spin!");
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
    // Longer than a whole turn, so a spin or payment that started late would have shown by now.
    engine.Seconds(10.0f);
    EXPECT_FALSE(view.Spinning());
    EXPECT_EQ(user->GetItemCount(TICKET), 1);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(WheelViewTest, ATicketSpinStopsOnTheDrawnSlotAndPaysWhenItEnds) {
    Tickets(1);
    WheelView& view = Open();
    EXPECT_EQ(view.NormalWeights(), std::vector<int32_t>(8, 1)) << "the first spin draws by WeightFirst";
    // All eight weights are 1, so the value 3 picks slot 3, the special one that pays 500.
    Draw(3);
    ASSERT_TRUE(view.SpinHandler());
    EXPECT_EQ(Locks(), 1);
    engine.Frames(1);
    EXPECT_TRUE(view.Spinning());
    EXPECT_EQ(user->GetItemCount(TICKET), 1) << "paid at the end of the turn";
    EXPECT_FALSE(view.SpinHandler()) << "a turning disc takes no second spin";

    // Just short of the end: the disc still turns, but the slots already blink and the tweens run
    // faster.
    engine.Seconds(7.6f);
    EXPECT_TRUE(view.Blinking());
    EXPECT_FLOAT_EQ(engine::Tweens::TimeScale(), 1.4f);
    engine.Seconds(0.6f);
    ASSERT_FALSE(view.Spinning());
    // Eight slots share the circle at 45 degrees each, so slot 3 rests at 3 * 45 = 135. The angle
    // is normalised because the disc has gone round many times.
    EXPECT_NEAR(Normalised(view.DiscAngle(false)), 135.0f, 1e-2f);
    EXPECT_LT(view.DiscAngle(false), -2500.0f) << "about eight turns backwards";
    EXPECT_EQ(user->GetItemCount(TICKET), 0);
    EXPECT_EQ(Spin().GetNormalSpinCount(), 1);
    EXPECT_EQ(view.NormalWeights(), std::vector<int32_t>(8, 1)) << "group 102 has weight 1 too";
    // The schedule moved on to group 102: the slots show the next spin's rows.
    EXPECT_EQ(view.ShownGroup(), 102);
    EXPECT_EQ(view.items[0]->Info()->Id, 10201);
    EXPECT_EQ(Sent(NotiName::UPDATE_LUCKYSPIN_ICON).size(), 1u);
    EXPECT_EQ(Reward(), nullptr) << "the reward window waits two seconds";
    // The lock outlasts the turn and is held until the reward window opens, so nothing can be
    // pressed during the wait.
    EXPECT_EQ(Locks(), 1);

    engine.Seconds(1.1f);
    EXPECT_FLOAT_EQ(engine::Tweens::TimeScale(), 1.0f);
    // Together with the 1.1 seconds before, this passes the two second wait.
    engine.Seconds(1.0f);
    ChapRewardUI* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, WheelView::TAG_FREE_ITEM);
    ASSERT_TRUE(reward->mData.has_value());
    // The reward comes from slot 3 of group 101, the group that was spun, although the disc
    // already shows group 102.
    EXPECT_EQ(reward->mData->items, (ItemList{{1, 500}}));
    EXPECT_TRUE(reward->mData->isHaveExtra) << "a ticket spin offers the extra reward";
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(Sent(NotiName::REFRESH_LUCKY_SPIN_RED_TIP).size(), 1u);
}

TEST_F(WheelViewTest, ClosingBeforeThePaidRewardShowsOpensItAtOnceAndGivesTouchBack) {
    Tickets(1);
    WheelView& view = Open();
    Draw(0);
    ASSERT_TRUE(view.SpinHandler());
    // The turn is over and the ticket spent, but the two second wait for the reward window is
    // still running.
    engine.Seconds(8.3f);
    ASSERT_EQ(user->GetItemCount(TICKET), 0) << "paid";
    view.Back();
    engine.Seconds(0.6f); // the exit animation; the reward's own timer had 1.7 s to go
    EXPECT_EQ(UIManager::Instance().GetUI<WheelView>(), nullptr);
    ChapRewardUI* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->mData->items, (ItemList{{1, 20}}));
    UIManager::Instance().CloseUIWindow(reward, false);
    // More than the 1.7 seconds the timer had left, so a timer that survived the window would have
    // fired.
    engine.Seconds(3.0f);
    EXPECT_EQ(Reward(), nullptr) << "no second window from the closed wheel's timer";
    EXPECT_EQ(Locks(), 0);
}

TEST_F(WheelViewTest, TheBackKeyWaitsForTheTurn) {
    Tickets(1);
    WheelView& view = Open();
    Draw(0);
    ASSERT_TRUE(view.SpinHandler());
    engine.Seconds(1.0f);
    view.Back();
    engine.Frames(1);
    EXPECT_EQ(UIManager::Instance().GetUI<WheelView>(), &view);
}

TEST_F(WheelViewTest, ABoughtSuperSpinWaitsSavedAndTheNextOpeningSpinsIt) {
    // As after a purchase whose game was killed before the spin.
    Spin().AddPendingSuperSpin();
    // Starting the user again reads the save back, which proves that the pending spin was written
    // and not only held in memory.
    EXPECT_EQ(StartUser().GetUserData().luckySpinVo.pendingSuperSpins, 1) << "saved";
    user = UserProxy::Instance();
    // Queued before the window opens, because opening with true starts the super spin without a
    // press.
    Draw(5);
    auto* view = UIManager::Instance().OpenUIWindow<WheelView>({}, true);
    ASSERT_NE(view, nullptr);
    engine.Seconds(1.0f);
    EXPECT_TRUE(view->IsSuperNodeShow());
    EXPECT_TRUE(view->Spinning());
    EXPECT_EQ(view->RunningType(), WheelView::WheelType::Super);
    EXPECT_FLOAT_EQ(engine::Tweens::TimeScale(), 1.3f);
    engine.Seconds(8.0f);
    ASSERT_FALSE(view->Spinning());
    // Slot 5 rests at 5 * 45 = 225 degrees.
    EXPECT_NEAR(Normalised(view->DiscAngle(true)), 225.0f, 1e-2f);
    EXPECT_EQ(Spin().PendingSuperSpins(), 0);
    EXPECT_EQ(StartUser().GetUserData().luckySpinVo.usedSuperSpinCount, 1);
    engine.Seconds(2.1f);
    ChapRewardUI* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, WheelView::TAG_SUPER);
    EXPECT_EQ(reward->mData->items, (ItemList{{1, 1005}}));
    EXPECT_FALSE(reward->mData->isHaveExtra);
}

TEST_F(WheelViewTest, TheSuperDiscTurnsOnlyForABoughtSpinAndSpinsEachOneInTurn) {
    WheelView& view = Open();
    GameFacade::Instance().SendNotification(NotiName::SUPER_SPIN);
    // Longer than a page switch, so the super page is in place and a wrongly started turn would be
    // visible.
    engine.Seconds(1.5f);
    EXPECT_FALSE(view.Spinning()) << "nothing bought, nothing turns";

    // Two bought while the window is open: one turn each, the second after the first reward closes.
    Spin().AddPendingSuperSpin();
    Spin().AddPendingSuperSpin();
    GameFacade::Instance().SendNotification(NotiName::SUPER_SPIN);
    GameFacade::Instance().SendNotification(NotiName::SUPER_SPIN);
    engine.Frames(2);
    EXPECT_TRUE(view.Spinning()) << "the super page is showing: at once";
    // Covers one turn and the two second wait, so the first reward is open and one bought spin is
    // left.
    engine.Seconds(10.5f);
    EXPECT_EQ(Spin().PendingSuperSpins(), 1);
    ChapRewardUI* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(view.Spinning());
    // Closing the reward is what releases the second turn; until then the disc stands still.
    UIManager::Instance().CloseUIWindow(reward, false);
    engine.Frames(3);
    EXPECT_TRUE(view.Spinning());
    engine.Seconds(10.5f);
    EXPECT_EQ(Spin().PendingSuperSpins(), 0);
    EXPECT_EQ(Spin().GetSuperSpinCount(), 2);
}

TEST_F(WheelViewTest, ThePageSwitchHoldsTouchUntilItEndsAndClosingMidwayGivesItBack) {
    WheelView& view = Open();
    view.SwitchSuperWheel();
    EXPECT_EQ(Locks(), 1);
    // Halfway through the switch; the 0.7 seconds after it bring the total to 1.2, past its end.
    engine.Seconds(0.5f);
    EXPECT_TRUE(view.Switching());
    engine.Seconds(0.7f);
    EXPECT_FALSE(view.Switching());
    EXPECT_EQ(Locks(), 0);
    EXPECT_TRUE(view.IsSuperNodeShow());
    EXPECT_FALSE(view.normalNode->ActiveSelf());

    view.SwitchNormalWheel();
    engine.Seconds(0.2f);
    UIManager::Instance().CloseUIWindow(&view, false);
    // Longer than the rest of the switch would have taken, so the count is final: closing released
    // the lock that the switch can no longer release.
    engine.Seconds(1.5f);
    EXPECT_EQ(Locks(), 0);
}

} // namespace
