// The decoration's home page icon on its shipped layout: the reward progress read when the page opens,
// the collect that consumes the stars at the hit, and the tap that leaves for the decoration window.
#include "DecorateFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "support/ShippedView.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/icons/GameDecorateIcon.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class DecorateIconTest : public ShippedAssets, public DecorateFixture {
protected:
    ~DecorateIconTest() override {
        UIManager::Instance().CloseUIWindow(std::string_view(DecorateUIView::CLASS_NAME), false);
        UIManager::Instance().ForceUnlockTouch();
    }
};

TEST_F(DecorateIconTest, TheProgressIsWhatThePageFoundWhenItOpenedAndTheHitConsumesTheStars) {
    Restore({1001});
    decorate->CollectStar(1);
    ASSERT_TRUE(decorate->HasCollected());
    auto& icon = ShippedView<GameDecorateIcon>();
    icon.Init();
    ASSERT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2");
    EXPECT_FLOAT_EQ(icon.imgProgress->GetFillAmount(), 0.5f);

    Restore({1002});
    int hits = 0, done = 0;
    icon.DoAnimation([&] { hits += decorate->HasCollected() ? 100 : 1; }, [&] { ++done; });
    engine.Seconds(1.05f);
    EXPECT_TRUE(decorate->HasCollected()) << "not before the hit";
    engine.Seconds(0.7f);
    EXPECT_EQ(hits, 1) << "consumed by the icon itself, before the host hears the hit";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2") << "the animation does not refresh it";
    icon.UpdateShow();
    EXPECT_EQ(icon.txtProgress->GetText(), "1/2") << "nor does the per-second refresh";
}

TEST_F(DecorateIconTest, ATapOutsideTheTutorialLevelOnlySwitchesToTheDecorationWindow) {
    user->SetCurLevel(UNLOCK_LEVEL + 3);
    auto& icon = ShippedView<GameDecorateIcon>();
    icon.Init();
    engine.Frame(); // the icon starts and takes its taps
    const int sentBefore = static_cast<int>(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size());
    icon.btnDecorate->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    EXPECT_NE(UIManager::Instance().GetUI(DecorateUIView::CLASS_NAME), nullptr);
    EXPECT_EQ(static_cast<int>(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size()), sentBefore);
}

} // namespace
