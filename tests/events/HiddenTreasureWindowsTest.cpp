// The hidden-treasure dig and hoe windows on their shipped layouts, headless on the manual clock.
#include "EventTablesFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/HiddenTreasureView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "shop/ShopView.h"
#include "support/BadItemLists.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Stage 2 has five 4 x 4 maps, each hiding one 2 x 2 gem and paying 10 coins per map number; map 301
// hides two 3 x 3 gems, of which a 4 x 4 grid holds only one. Item 23 (the hoe) costs 30 coins.
class HiddenTreasureWindowsTest : public ShippedAssets, public EventTablesFixture {
protected:
    static nlohmann::json TreasureTables() {
        nlohmann::json tables = EventTables({"hidden_treasure"});
        tables["hidden_treasure_reward"] = nlohmann::json::array();
        // A reward is a string holding a list of item and count pairs. Map 201 gets "[[1,2010]]",
        // 2010 of item 1, which is coins.
        for (int32_t id : {201, 202, 203, 204, 205})
            tables["hidden_treasure_reward"].push_back({{"Id", id},
                                                        {"MapSize", {4, 4}},
                                                        {"CollectionMapSize", {2, 2}},
                                                        {"GemGroup", 5},
                                                        {"Reward", "[[1," + std::to_string(id * 10) + "]]"}});
        tables["hidden_treasure_reward"].push_back({{"Id", 301},
                                                    {"MapSize", {4, 4}},
                                                    {"CollectionMapSize", {3, 3}},
                                                    {"GemGroup", 6},
                                                    {"Reward", "[[1,5]]"}});
        // GemGroup ties a map to its gems: group 5 has gem 7 alone, and group 6 has gems 11 and
        // 12, both 3 x 3.
        tables["hidden_treasure_config"] = {
            {{"Id", 1}, {"GemID", 7}, {"GemRotation", 0}, {"GemMapPos", {0, 0}}, {"GemGroup", 5}},
            {{"Id", 2}, {"GemID", 11}, {"GemRotation", 0}, {"GemMapPos", {0, 0}}, {"GemGroup", 6}},
            {{"Id", 3}, {"GemID", 12}, {"GemRotation", 0}, {"GemMapPos", {0, 0}}, {"GemGroup", 6}}};
        // Added to the fixture's own items, while the other tables here are replaced whole. Ten
        // hoes at the Price of 30 make the 300 coins the purchase test expects.
        tables["item"].push_back({{"Id", 23}, {"ItemType", 23}, {"Price", 30}, {"Price1", 25}});
        tables["rewardvideo_limit_control"] = {{{"Id", 1}, {"FreeRewardRvLimit", "[[-1,5]]"}}};
        return tables;
    }
    HiddenTreasureWindowsTest() {
        Boot(TreasureTables(), 20);
        // Starting the proxy begins a round with its own map, 5 hoes and no tiles, so the record
        // is overwritten only afterwards.
        hidden = &Start<HiddenTreasureProxy>();
        Record().helpPop = true;
        // Map 201 with its gem at column 1, row 1: blocks 5, 6, 9 and 10.
        Record().curTaskId = 201;
        Record().hoe = 10;
        // A block's id is y * 4 + x: row 1 gives 5 and 6, row 2 gives 9 and 10.
        Record().placeTiles = {PlaceTile(7, 1, 1, 2, 2)};
    }
    // The UI manager is a singleton, so windows and touch locks would carry over into the next
    // test. They are closed here, before the fixture's own members and bases are destroyed.
    ~HiddenTreasureWindowsTest() override {
        for (const char* name :
             {HiddenTreasureView::CLASS_NAME, HiddenTreasureBuy::CLASS_NAME, HiddenTreasureHelp::CLASS_NAME,
              ChapRewardUI::CLASS_NAME, ShopView::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    HiddenTreasureVo& Record() { return user->GetUserData().hiddenTreasureVo; }
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    HiddenTreasureView* Open() {
        auto* view = ui().OpenUIWindow<HiddenTreasureView>({}, true);
        // Runs frames until the opening animation ends. The limit of 600 keeps a window that never
        // finishes entering from hanging the test.
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        return view;
    }
    // A dig, and the shovel's strike played out.
    void Dig(int32_t block) {
        GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_DIG_BLOCK, block);
        // A dig sent while the shovel strikes is refused, so tests that dig several blocks in a
        // row depend on this wait. It also counts toward the reward's delay after the last dig.
        engine.Seconds(0.7f);
    }
    static bool Toasted(const std::string& text) {
        const auto& queue = ui().FloatMessageQueue();
        return std::find(queue.begin(), queue.end(), text) != queue.end();
    }
    // Closing the reward window is what moves the map on, so tests call this even when they have
    // nothing to check in it. It returns void because ASSERT_NE needs that, and a failure here
    // ends only the helper.
    void CloseReward() {
        ChapRewardUI* reward = ui().GetUI<ChapRewardUI>();
        ASSERT_NE(reward, nullptr);
        ui().CloseUIWindow(reward, false);
    }

    HiddenTreasureProxy* hidden = nullptr;
};

TEST_F(HiddenTreasureWindowsTest, FourDigsFindTheGemAndTheMapPaysAfterItsShow) {
    auto* view = Open();
    ASSERT_EQ(view->Blocks().size(), 16u);
    ASSERT_EQ(view->GridGems().size(), 1u);
    const int32_t coins = user->Coins();
    for (const int32_t block : {5, 6, 9})
        Dig(block);
    // Three of the gem's four blocks are open, so it isn't collected yet. The hoes are down from
    // 10 to 7, one per dig.
    EXPECT_EQ(view->GridGems()[0]->digOutNum, 3);
    EXPECT_EQ(view->GridGems()[0]->overBlockNum, 4);
    EXPECT_TRUE(Record().collectGemIds.empty());
    EXPECT_EQ(view->toolNumTxt->GetText(), "7");
    // Every dig is saved as it happens.
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.openBlockIdList, (std::vector<int32_t>{5, 6, 9}));
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.hoe, 7);

    Dig(10);
    EXPECT_TRUE(Record().placeTiles[0].bFinish);
    EXPECT_EQ(Record().collectGemIds, (std::vector<int32_t>{7}));
    // The debt is saved at the moment of the last dig, before anything is paid, so stopping during
    // the show can't lose the reward. The touch lock covers the same stretch.
    EXPECT_TRUE(SavedRecord().hiddenTreasureVo.mapRewardDue);
    EXPECT_TRUE(view->bOpenAll);
    EXPECT_EQ(view->TouchLocksHeld(), 1);
    // The gem shows for 1.5 s, floats and flies (2.6 s), then the reward follows 1.5 s later.
    engine.Seconds(2.6f + 1.5f - 0.7f - 0.1f);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    engine.Seconds(0.2f);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    // Map 201 pays 201 * 10 = 2010 coins. They are in the account, and the debt is cleared, as
    // soon as the reward window shows, not when it closes.
    EXPECT_EQ(user->Coins(), coins + 2010);
    EXPECT_EQ(view->TouchLocksHeld(), 0);
    EXPECT_FALSE(SavedRecord().hiddenTreasureVo.mapRewardDue);
    EXPECT_TRUE(view->CollectGems()[0]->IconShown());

    // Closing the reward window runs the search, then the next map.
    CloseReward();
    engine.Seconds(1.6f);
    EXPECT_EQ(hidden->GetCurTaskId(), 202);
    EXPECT_TRUE(Record().openBlockIdList.empty());
    // The new map has a layout of its own already, with its single gem placed, while the dug
    // blocks of the old one are gone.
    EXPECT_EQ(Record().placeTiles.size(), 1u);
    EXPECT_FALSE(view->bOpenAll);
    EXPECT_EQ(user->Coins(), coins + 2010);
}

TEST_F(HiddenTreasureWindowsTest, RefusedDigsSpendNothing) {
    auto* view = Open();
    Dig(5);
    ASSERT_EQ(hidden->GetHoe(), 9);
    // A dug block, a tap while the shovel strikes, and a tap with no hoe left are all refused.
    Dig(5);
    GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_DIG_BLOCK, 0);
    // Sent straight after block 0 with no time between, so it meets the shovel still striking.
    // Only block 0 costs a hoe, which takes the count from 9 to 8.
    GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_DIG_BLOCK, 1);
    engine.Seconds(0.7f);
    EXPECT_EQ(hidden->GetHoe(), 8);
    EXPECT_EQ(Record().openBlockIdList, (std::vector<int32_t>{5, 0}));
    hidden->UpdateHoe(0);
    GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_DIG_BLOCK, 2);
    EXPECT_TRUE(Toasted(I18N::T(HiddenTreasureView::NO_HOE_TIPS)));
    engine.Seconds(0.7f);
    EXPECT_EQ(hidden->GetHoe(), 0);
    EXPECT_EQ(Record().openBlockIdList.size(), 2u);
    // The refused dig must leave the block covered as well as the record unchanged.
    EXPECT_TRUE(view->Blocks()[2]->GetBlockVisible());
}

TEST_F(HiddenTreasureWindowsTest, ReopeningRebuildsTheSameLayoutWithTheDugBlocks) {
    auto* view = Open();
    Dig(5);
    Dig(9);
    ui().CloseUIWindow(view, false);
    // The window is closed and the proxy started anew, so what the second window shows can come
    // only from the record.
    hidden = &Start<HiddenTreasureProxy>();
    view = Open();
    ASSERT_EQ(Record().placeTiles, (std::vector<PlaceTile>{PlaceTile(7, 1, 1, 2, 2)}));
    // The count of dug gem blocks isn't taken from the old window. It has to be worked out again
    // from the open blocks, and 5 and 9 both lie under the gem.
    EXPECT_EQ(view->GridGems()[0]->digOutNum, 2);
    for (const HiddenTreasureBlock* block : view->Blocks())
        EXPECT_EQ(block->GetBlockVisible(), block->GetBlockId() != 5 && block->GetBlockId() != 9)
            << block->GetBlockId();
}

TEST_F(HiddenTreasureWindowsTest, TheBoxesShowTheStageUpToTheCurrentMap) {
    // Set before the window opens, since the boxes are filled from the current map at that point.
    Record().curTaskId = 203;
    auto* view = Open();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Map 203 is the third of five: boxes 0 and 1 are finished and have no rewards left to
        // show, box 2 is highlighted, and 3 and 4 are neither.
        EXPECT_EQ(view->Box(i)->Finished(), i < 2);
        EXPECT_EQ(view->Box(i)->Highlighted(), i == 2);
        EXPECT_EQ(view->Box(i)->rewards.empty(), i < 2);
    }
    // The bar counts the current map as well: 3 of 5 gives 0.6, not the 0.4 of the finished ones.
    EXPECT_FLOAT_EQ(view->progress->GetFillAmount(), 0.6f);
    EXPECT_EQ(view->stageTxt->GetText(), I18N::T("UI_EVENT_HIDDENTREASURE_STAGE", {{"n", "3"}}));
}

TEST_F(HiddenTreasureWindowsTest, AFoundMapLeftBeforeItsRewardShowedPaysItOnTheNextOpening) {
    auto* view = Open();
    const int32_t coins = user->Coins();
    for (const int32_t block : {5, 6, 9, 10})
        Dig(block);
    // Closed (and the app stopped) before the reward showed: the window's timers go with it.
    ASSERT_EQ(view->TouchLocksHeld(), 1);
    ui().CloseUIWindow(view, false);
    EXPECT_EQ(view->TouchLocksHeld(), 0);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Longer than the 4.1 s the reward would have taken, so a timer that outlived the window would
    // show up here.
    engine.Seconds(5.0f);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    hidden = &Start<HiddenTreasureProxy>();
    ASSERT_TRUE(hidden->IsMapRewardDue());
    Open();
    // The reward shows as soon as the window opens, without replaying the gem's show. The map
    // stays at 201 until the reward window closes.
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 2010);
    EXPECT_EQ(hidden->GetCurTaskId(), 201);
    CloseReward();
    engine.Seconds(1.6f);
    EXPECT_EQ(hidden->GetCurTaskId(), 202);
    EXPECT_EQ(user->Coins(), coins + 2010);
}

TEST_F(HiddenTreasureWindowsTest, AMapWithABadRewardListStaysDueAndPaysOnceTheListIsMended) {
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        nlohmann::json tables = TreasureTables();
        tables["hidden_treasure_reward"][0]["Reward"] = bad;
        LoadTables(tables);
        engine::ScopedLogCapture log;
        // TryRewardsById tells a broken list (no value) from a valid one, while GetRewardsById
        // turns the broken list into an empty one. Code that decides whether a map has been paid
        // needs the first.
        EXPECT_FALSE(HiddenTreasureProxy::TryRewardsById(201).has_value());
        EXPECT_TRUE(HiddenTreasureProxy::GetRewardsById(201).empty());
        EXPECT_TRUE(log.Contains("hidden treasure: map 201 Reward: bad item list"));
    }
    // The last bad list from the loop is still loaded, so the window plays the whole map against
    // it.
    auto* view = Open();
    const int32_t coins = user->Coins();
    engine::ScopedLogCapture log;
    for (const int32_t block : {5, 6, 9, 10})
        Dig(block);
    engine.Seconds(4.0f);
    EXPECT_TRUE(log.Contains("hidden treasure: map 201 Reward: bad item list"));
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // With nothing to pay out, the map stays due and doesn't move on. Clearing the debt here would
    // lose the player's reward for good.
    EXPECT_TRUE(SavedRecord().hiddenTreasureVo.mapRewardDue);
    EXPECT_EQ(view->TouchLocksHeld(), 0) << "the window can still be left";
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(hidden->GetCurTaskId(), 201);

    ui().CloseUIWindow(view, false);
    // Only the tables change between the two openings. The debt kept in the record is enough for
    // the next opening to pay.
    LoadTables(TreasureTables());
    Open();
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 2010);
    EXPECT_FALSE(hidden->IsMapRewardDue());
}

TEST_F(HiddenTreasureWindowsTest, APaidMapLeftBeforeItsRewardWindowClosedMovesOnWithoutPayingAgain) {
    auto* view = Open();
    const int32_t coins = user->Coins();
    for (const int32_t block : {5, 6, 9, 10})
        Dig(block);
    engine.Seconds(4.0f);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    // The order matters: with the dig window gone first, closing the reward window has nothing
    // left to move the map on, so it stays at 201, paid.
    ui().CloseUIWindow(view, false);
    CloseReward();
    EXPECT_EQ(hidden->GetCurTaskId(), 201);
    Open();
    // A paid map with its gem found moves on during opening itself, with no reward window and no
    // wait.
    EXPECT_EQ(hidden->GetCurTaskId(), 202);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 2010);
}

TEST_F(HiddenTreasureWindowsTest, AGemTheGridCannotHoldNeverBlocksItsMap) {
    Record().curTaskId = 301;
    // With no tiles in the record, the window has to make a layout itself. Two 3 x 3 gems need 18
    // blocks and the grid has 16, so one is dropped.
    Record().placeTiles.clear();
    Record().hoe = 20;
    auto* view = Open();
    ASSERT_EQ(Record().placeTiles.size(), 1u);
    ASSERT_EQ(view->GridGems().size(), 1u);
    const PlaceTile tile = Record().placeTiles[0];
    // Footprint lists the ids of the blocks under a tile on a grid 4 wide, wherever the generator
    // put it. That makes nine digs, within the 20 hoes given above.
    for (const int32_t block : HiddenTreasureView::Footprint(tile, 4))
        Dig(block);
    // The map is finished by the gems that were placed, not by those its table row lists.
    // Otherwise the missing second gem would keep it open for ever.
    EXPECT_TRUE(view->bOpenAll);
    EXPECT_TRUE(hidden->IsMapRewardDue());
}

TEST_F(HiddenTreasureWindowsTest, TheLastMapOfTheStageEndsTheRoundOnTheCompletionScreen) {
    Record().curTaskId = 205;
    auto* view = Open();
    for (const int32_t block : {5, 6, 9, 10})
        Dig(block);
    engine.Seconds(4.0f);
    CloseReward();
    // Map 205 has no map after it, so closing the reward sets the id to -1 and ends the round at
    // once, with no search to wait for.
    EXPECT_EQ(hidden->GetCurTaskId(), -1);
    EXPECT_TRUE(hidden->IsClosed());
    EXPECT_TRUE(view->completeBg->ActiveSelf());
    EXPECT_TRUE(view->Box(4)->Finished());
}

TEST_F(HiddenTreasureWindowsTest, CoinsBuyTenHoesAtOnceAndTheRewardWindowOnlyShowsThem) {
    auto* view = Open();
    const int32_t hoes = hidden->GetHoe();
    EXPECT_EQ(HiddenTreasureBuy::TenHoesPrice(), 300);
    // UpdateItemCount sets the count rather than adding to it. 299 is one coin short, so the
    // button opens the shop and takes nothing.
    user->UpdateItemCount(1, 299);
    Press(view->btnGetTool.Get());
    engine.Seconds(0.5f);
    auto* buy = ui().GetUI<HiddenTreasureBuy>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->priceTxt->GetText(), "300");
    Press(buy->buyBtn.Get());
    EXPECT_NE(ui().GetUI<ShopView>(), nullptr);
    EXPECT_EQ(user->Coins(), 299);
    EXPECT_EQ(hidden->GetHoe(), hoes);
    ui().CloseUIWindow(std::string_view(ShopView::CLASS_NAME), false);

    user->UpdateItemCount(1, 300);
    // The buy window stayed open behind the shop, so the same pointer is still good for a second
    // try, now with the exact price.
    Press(buy->buyBtn.Get());
    EXPECT_EQ(user->Coins(), 0);
    // Counted and saved with the spending: a stop before the reward window closes keeps them.
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.hoe, hoes + 10);
    // This message goes out with the purchase itself, and the dig window shows the new count at
    // once. HIDDEN_TREASURE_BUY_COMPLETED follows only when the reward window closes.
    ASSERT_EQ(Sent(NotiName::HIDDEN_TREASURE_GET_HUMMER).size(), 1u);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(view->toolNumTxt->GetText(), std::to_string(hoes + 10));
    CloseReward();
    EXPECT_EQ(Sent(NotiName::HIDDEN_TREASURE_BUY_COMPLETED).size(), 1u);
    // The completion message must not add the hoes again, or the count would end at 20 more
    // instead of 10.
    EXPECT_EQ(hidden->GetHoe(), hoes + 10);
}

TEST_F(HiddenTreasureWindowsTest, AVideoHoeComesFromATicketAndTheDaysCapToasts) {
    Open();
    auto* buy = ui().OpenUIWindow<HiddenTreasureBuy>({}, false);
    const int32_t hoes = hidden->GetHoe();
    user->UpdateItemCount(6, 1);
    // The ticket, item 6, arrives with the window already open. Within the 1.1 s the window has to
    // notice it and swap the video icon for the ticket.
    engine.Seconds(1.1f);
    EXPECT_TRUE(buy->rvTicket->ActiveSelf());
    EXPECT_FALSE(buy->rvIcon->ActiveSelf());
    Press(buy->freeBtn.Get());
    EXPECT_EQ(user->RvTicketItemNum(), 0);
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.hoe, hoes + 1);
    EXPECT_EQ(Sent(NotiName::HIDDEN_TREASURE_RV_COMPLETED_HOE).size(), 1u);
    CloseReward();
    EXPECT_EQ(hidden->GetHoe(), hoes + 1);

    // The first hoe went through a reward window, so the buy window is opened again and its
    // pointer taken anew. The only ticket is spent by now, so this press falls under the daily
    // cap.
    buy = ui().OpenUIWindow<HiddenTreasureBuy>({}, false);
    // Sets today's count to 5, the limit given in the fixture's table.
    user->SetRvTodayWatchedControl(5);
    Press(buy->freeBtn.Get());
    std::string expected = I18N::T("UI_RV_LIMIT_TIPS");
    // Each turn replaces the first %n% still left, so two placeholders get one value each. A text
    // with fewer is left as it is.
    for (const char* value : {"5", "5"})
        if (const auto at = expected.find("%n%"); at != std::string::npos) expected.replace(at, 3, value);
    EXPECT_TRUE(Toasted(expected));
    EXPECT_EQ(hidden->GetHoe(), hoes + 1);
}

TEST_F(HiddenTreasureWindowsTest, TheDigWindowCountsOnlyHoesItIsToldOfAsNumbers) {
    auto* view = Open();
    struct Case {
        const char* name;
        std::any body;
        int32_t added;
    };
    // The body must hold an integer: the string "3" adds nothing. A purchase body of 1, which the
    // proxy reads as ten hoes, adds none here either.
    const Case cases[] = {
        {NotiName::HIDDEN_TREASURE_ADD_HOE, int32_t{3}, 3},
        {NotiName::HIDDEN_TREASURE_ADD_HOE, std::any(), 0},
        {NotiName::HIDDEN_TREASURE_ADD_HOE, std::string("3"), 0},
        // Bought and won hoes are in the record already: the window only shows them.
        {NotiName::HIDDEN_TREASURE_BUY_COMPLETED, int32_t{1}, 0},
        {NotiName::HIDDEN_TREASURE_BUY_COMPLETED, std::any(), 0},
        {NotiName::HIDDEN_TREASURE_HOE_COLLECTED, std::any(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t before = hidden->GetHoe();
        // The message is handled within this call, so the record and the text on screen are
        // compared without running a frame.
        GameFacade::Instance().SendNotification(c.name, c.body);
        EXPECT_EQ(hidden->GetHoe(), before + c.added);
        EXPECT_EQ(view->toolNumTxt->GetText(), std::to_string(hidden->GetHoe()));
    }
}

} // namespace
