// The reward window in the window backend (off-screen): a reward of coins flies into the coin counter.
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/sdl/SdlTestSupport.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "support/TempDir.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class ChapRewardWindowTest : public ShippedAssets, public PlayerFixture {
protected:
    // The steps build on each other: the item rows are altered before the tables are loaded, the
    // user starts on the loaded tables, and the UIManager comes up last, followed by one frame.
    ChapRewardWindowTest() {
        drawer.SetSortingLayers(UILayerManager::DrawingOrder());
        backend.PollEvents(engine);
        nlohmann::json tables = BaseTables();
        // Gives item 1 the coin picture and every other row the undo one, so the {1, 250} of the
        // reward below shows as coins and the {2, 3} as something else.
        for (auto& row : tables["item"])
            row["ItemImage"] = row["Id"] == 1 ? "ui_item_coin" : "ui_item_undo";
        LoadTables(tables);
        StartUser();
        UIManager::Instance().Init();
        Frame();
    }
    static engine::SdlBackendOptions Offscreen() { return OffscreenPortrait(); }
    void Frame() { PollAndStep(backend, engine); }
    void Seconds(float seconds) { StepSeconds(backend, engine, seconds); }
    // Goes through a real click at the button's place on screen, so anything lying over the button
    // would take the press instead.
    void Press(const engine::Image& button) {
        const engine::Camera* camera = UIManager::Instance().UICamera();
        const glm::vec3 at = camera->WorldToScreenPoint(button.GetGameObject().GetTransform().Position());
        PushClick({at.x, at.y}, 960);
    }
    // With MERROWIN_UI_SHOTS set the pictures go to that folder, otherwise to the test's own
    // temporary one.
    std::filesystem::path Shot(const char* name) const {
        const char* keep = std::getenv("MERROWIN_UI_SHOTS");
        return (keep ? std::filesystem::path(keep) : dir.Path()) / name;
    }

    // The drawer is built from the backend, so the backend has to be declared first.
    engine::SdlBackend backend{Offscreen()};
    engine::SceneDrawer drawer{engine, backend};
    TempDir dir;
};

TEST_F(ChapRewardWindowTest, CoinsFlyIntoTheCounterWhichRollsToTheNewBalance) {
    UserProxy& user = *UserProxy::Instance();
    // Read before Show, which already credits the coins.
    const int32_t before = user.Coins();
    ChapRewardUI* ui = ChapRewardUI::Show(RewardDataWrapper({{1, 250}, {2, 3}}, false), "test");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(user.Coins(), before + 250) << "credited at the refresh";
    Seconds(1.5f);
    backend.Screenshot(Shot("reward_open.png"));
    // The balance is already 250 higher here, but the counter waits for the coins to land.
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(before))
        << "the old balance first";

    Press(*ui->normalMidGetButton.Get());
    // 0.6 seconds after the press the coins must be in flight; at 1.9 the counter has reached the
    // new balance, and at 2.9 the window is gone.
    Seconds(0.6f);
    backend.Screenshot(Shot("reward_flying.png"));
    // Counts the active children named after the coin prefab; inactive ones are not on their way.
    int flying = 0;
    for (std::size_t i = 0; i < ui->GetGameObject().GetTransform().ChildCount(); ++i)
        if (const engine::Transform* c = ui->GetGameObject().GetTransform().GetChild(i);
            c->GetGameObject().ActiveSelf() &&
            c->GetGameObject().Name().find("prefab_coin") != std::string::npos)
            ++flying;
    EXPECT_GE(flying, 1) << "coins are on their way";
    Seconds(1.3f);
    backend.Screenshot(Shot("reward_landed.png"));
    EXPECT_EQ(ui->coinNumText->GetText(), UIAnimationHelper::WithSeparators(before + 250));
    Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);

    // Reopened as it was left: nothing more is credited.
    UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true);
    GameFacade::Instance().SendNotification(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    Seconds(0.5f);
    // A second credit would make it before + 500.
    EXPECT_EQ(user.Coins(), before + 250);
}

} // namespace
