// The decoration's home page icon on its shipped layout: the reward progress read when the page opens,
// the collect that consumes the stars at the hit, the tutorial's highlight of it on the home page, and the
// tap that leaves for the decoration window.
#include "DecorateFixture.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "support/ShippedView.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/MainBgView.h"
#include "ui/level/GuideManager.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Fixture for the home page icon, tested alone through its shipped view and inside the real home
// page. The decoration's proxy supplies the stars and rewards that the icon shows, and the
// notifications recorded by the player fixture tell what the tutorial asked of the bubbles.
// Windows, mask, touch lock and guide live in singletons, so the destructor puts them back after
// each test.
class DecorateIconTest : public ShippedAssets, public DecorateFixture {
protected:
    // Runs even when a failed ASSERT has left the test body early, so a window opened halfway
    // through a test does not reach the next one.
    ~DecorateIconTest() override {
        for (const char* name : {DecorateUIView::CLASS_NAME, HomePageUI::CLASS_NAME,
                                 MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME})
            UIManager::Instance().CloseUIWindow(std::string_view(name), false);
        UIManager::Instance().HideMask();
        UIManager::Instance().ForceUnlockTouch();
        // The tutorial's singleton outlives the test: a guide left waiting would hold every back key.
        GuideManager::Instance().SetGuidingFlag();
    }
};

TEST_F(DecorateIconTest, TheProgressIsWhatThePageFoundWhenItOpenedAndTheHitConsumesTheStars) {
    Restore({1001});
    // Leaves collected stars that have not been consumed yet, which the animation needs for its
    // hit to have an effect.
    decorate->CollectStar(1);
    ASSERT_TRUE(decorate->HasCollected());
    auto& icon = ShippedView<GameDecorateIcon>();
    icon.Init();
    ASSERT_TRUE(icon.GetGameObject().ActiveSelf());
    // One of the two buildings needed for the first reward is restored, hence 1/2 and a bar filled
    // to 0.5.
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2");
    EXPECT_FLOAT_EQ(icon.imgProgress->GetFillAmount(), 0.5f);

    // With a second building restored the proxy moves on to the next reward, whose progress is
    // 0/2. Any fresh reading would therefore change the text, which is how the checks below can
    // tell that none took place.
    Restore({1002});
    int hits = 0, done = 0;
    // The hit callback adds 100 if the stars are still unconsumed when it runs and 1 if they are
    // gone. A total of 1 thus proves both that it ran once and that the icon consumed the stars
    // before calling it.
    icon.DoAnimation([&] { hits += decorate->HasCollected() ? 100 : 1; }, [&] { ++done; });
    engine.Seconds(1.05f);
    EXPECT_TRUE(decorate->HasCollected()) << "not before the hit";
    // Brings the total to 1.75 seconds, past both the hit and the end of the animation.
    engine.Seconds(0.7f);
    EXPECT_EQ(hits, 1) << "consumed by the icon itself, before the host hears the hit";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2") << "the animation does not refresh it";
    icon.UpdateShow();
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2") << "nor does the per-second refresh";
}

TEST_F(DecorateIconTest, ATapOutsideTheTutorialLevelOnlySwitchesToTheDecorationWindow) {
    // Level 5 is past the tutorial's level, so the tap has no highlight to undo.
    user->SetCurLevel(UNLOCK_LEVEL + 3);
    auto& icon = ShippedView<GameDecorateIcon>();
    icon.Init();
    engine.Frame(); // the icon starts and takes its taps
    // Counted before the tap and compared afterwards, so a notification sent during the setup does
    // not matter. On the tutorial level the same tap does send one.
    const int sentBefore = static_cast<int>(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size());
    icon.btnDecorate->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    EXPECT_NE(UIManager::Instance().GetUI(DecorateUIView::CLASS_NAME), nullptr);
    EXPECT_EQ(static_cast<int>(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size()), sentBefore);
}

// On the tutorial level step 2 raises the home page's icon above the mask with the hand and the bubble on
// it; a second step raises it no twice, another step does nothing here; the tap undoes it all and leaves for
// the decoration window.
TEST_F(DecorateIconTest, TheTutorialRaisesTheIconOnceAndItsTapUndoesItOnTheWayToTheDecoration) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    GuideManager& guide = GuideManager::Instance();
    guide.Init();
    guide.HideGuideHandleOnUI();
    UIManager& ui = UIManager::Instance();
    auto* bar = ui.OpenUIWindow<MainChromeView>({}, false);
    ASSERT_NE(bar, nullptr);
    bar->Refresh({ChromeType::Home});
    // The test does not open the home page itself; it comes with the bar.
    HomePageUI* page = ui.GetUI<HomePageUI>();
    ASSERT_NE(page, nullptr);
    engine.Seconds(1.0f);
    ASSERT_FALSE(guide.IsGuideHandShown()) << "the unlock window has not told the news yet";
    GameDecorateIcon* icon = page->decorateIcon.Get();
    ASSERT_NE(icon, nullptr);
    engine::GameObject& raised = icon->GetGameObject();
    const engine::Canvas* pageCanvas = page->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(pageCanvas, nullptr);
    // Measured before the icon is raised, so the point expected for the bubble does not depend on
    // the highlight.
    const auto top = engine::ScreenRectOf(engine, raised);
    ASSERT_TRUE(top);

    // Cleared once, ahead of both rounds, so that the number of bubble requests must equal the
    // round.
    sent.clear();
    // Step 3 belongs elsewhere: it must bring neither bubble nor hand here, nor give the icon a
    // canvas.
    GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID, int32_t{3});
    EXPECT_TRUE(Sent(NotiName::SHOW_ITEM_BUBBLES_UP).empty());
    EXPECT_FALSE(guide.IsGuideHandShown());
    EXPECT_EQ(raised.GetComponent<engine::Canvas>(), nullptr);

    // Between the rounds the hand and the mask are hidden but the icon stays raised. The second
    // round therefore meets an icon that already has its canvas, and it must show the hand and the
    // bubble again without adding another.
    for (std::size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        guide.HideGuideHandleOnUI();
        ui.HideMask();
        GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID, int32_t{2});
        ASSERT_TRUE(guide.IsGuideHandShown());
        EXPECT_EQ(guide.GuideHandPosition(), raised.GetTransform().Position());
        const std::vector<std::any> bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
        ASSERT_EQ(bubbles.size(), round);
        const auto* vo = std::any_cast<CommonBubbleItemsVo>(&bubbles.back());
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->tipContent, I18N::T("UI_DECORATE_GUIDE1"));
        EXPECT_FALSE(vo->autoDismiss);
        EXPECT_FLOAT_EQ(vo->autoDismissTime, 2.0f);
        EXPECT_FALSE(vo->checkTouch);
        EXPECT_NEAR(vo->screenPos.x, top->Center().x, 1.0f);
        EXPECT_NEAR(vo->screenPos.y, top->YMax(), 1.0f) << "the icon's top edge";
        const engine::GameObject* mask = ui.MaskObject();
        ASSERT_TRUE(mask && mask->ActiveSelf());
        // The mask goes between the page and the icon. If the page's order is 100, the mask gets
        // 102 and the icon 103, so the mask covers everything else on the page while the icon
        // stays above it.
        EXPECT_EQ(mask->GetComponent<engine::Canvas>()->sortingOrder, pageCanvas->sortingOrder + 2);
        // All canvases are fetched, not just the first, because a duplicate would go unnoticed
        // otherwise.
        const std::vector<engine::Canvas*> canvases = raised.GetComponents<engine::Canvas>();
        ASSERT_EQ(canvases.size(), 1u);
        EXPECT_TRUE(canvases[0]->overrideSorting);
        EXPECT_EQ(canvases[0]->sortingLayerName, pageCanvas->sortingLayerName);
        EXPECT_EQ(canvases[0]->sortingOrder, pageCanvas->sortingOrder + 3);
        EXPECT_EQ(raised.GetComponents<engine::GraphicRaycaster>().size(), 1u);
    }
    // The step counts as completed once the icon is raised, before any tap.
    EXPECT_TRUE(decorate->IsGuideStepCompleted(HomePageUI::DECORATE_BUILDING_HOME));

    // A finger's press: the raised icon takes it through the mask.
    guide.mGuiding = true;
    // The requests of both rounds are dropped here, so the single hide counted below must come
    // from the tap.
    sent.clear();
    engine.Frame();
    const auto button = engine::ScreenRectOf(engine, icon->btnDecorate->GetGameObject());
    ASSERT_TRUE(button);
    ASSERT_EQ(engine::PressIfTakenBy(engine, button->Center(), icon->btnDecorate->GetGameObject()), "");
    engine.Frames(2);
    // Both the canvas and the raycaster must go, which returns the icon to the page's own sorting.
    EXPECT_EQ(raised.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(raised.GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size(), 1u);
    EXPECT_FALSE(guide.IsGuideHandShown());
    EXPECT_FALSE(guide.Guiding());
    EXPECT_FALSE(ui.MaskObject()->ActiveSelf());
    // The tap closes the bar as well as the page before the decoration window is left standing.
    EXPECT_EQ(ui.GetUI<HomePageUI>(), nullptr);
    EXPECT_EQ(ui.GetUI<MainChromeView>(), nullptr);
    EXPECT_NE(ui.GetUI(DecorateUIView::CLASS_NAME), nullptr);
}

} // namespace
