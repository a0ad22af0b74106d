// The wait, loading, lock and transition windows on their shipped layouts, headless on the manual clock.
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "framework/PoolManager.h"
#include "shell/PlayerFixture.h"
#include "ui/framework/I18N.h"
#include "ui/framework/LoadingCircleView.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/ScreenTransitionCircle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WaitLoadingView.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

struct ShippedAssets {
    // The current root is saved in the initialiser list, before the body replaces it, and the
    // destructor puts it back for whatever runs next.
    ShippedAssets() : previous(engine::AssetBundleManager::Instance().GetAssetRoot()) {
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    }
    ~ShippedAssets() { engine::AssetBundleManager::Instance().SetAssetRoot(previous); }
    std::filesystem::path previous;
};

// The base order matters: the asset root has to be in place before PlayerFixture is constructed.
class SharedWindowsTest : public ShippedAssets, public PlayerFixture {
protected:
    SharedWindowsTest() {
        nlohmann::json tables = BaseTables();
        // The four levels differ, so a lock window that read another window's row would show a
        // wrong number. The rows are added to those the base tables already have.
        for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{
                 {"key_challenge", 5}, {"balloon_race", 12}, {"rise_up", 20}, {"win_streak", 15}})
            tables["unlock"].push_back({{"Id", id}, {"UnlockType", 1}, {"UnlockValue", level}, {"ShowValue", level}});
        tables["i18n"] = nlohmann::json::array({{{"Id", "UI_UNLOCKED_DESC"}, {"En", "Reach level %n% to take part!"}},
                                                {{"Id", "UI_UNLOCKED_BUTTON"}, {"En", "Unlocks at level %n%"}}});
        LoadTables(tables);
        // The language is fixed before the user starts, so that the English texts above are found
        // on a machine set to any language. It is static state, which the destructor clears again.
        I18N::SetSystemLanguage(SystemLanguage::English);
        StartUser();
    }
    ~SharedWindowsTest() override { I18N::SetSystemLanguage(std::nullopt); }
    UIManager& ui() { return UIManager::Instance(); }
};

// The steps add up to the full minute: 1 + 50 + 9 = 60 seconds. After 51 of them the text reads
// "00:9", since the seconds are not padded.
TEST_F(SharedWindowsTest, TheWaitCountsDownAMinuteAndClosesItselfWithoutAnimation) {
    auto* wait = ui().OpenUIWindow<WaitLoadingView>({}, false);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->timerText->GetText(), "00:60");
    engine.Seconds(1.0f);
    EXPECT_EQ(wait->timerText->GetText(), "00:59");
    wait->Back();
    EXPECT_NE(ui().GetUI<WaitLoadingView>(), nullptr) << "the back key does nothing";
    engine.Seconds(50.0f);
    EXPECT_EQ(wait->timerText->GetText(), "00:9") << "one digit below ten";
    engine.Seconds(9.0f);
    EXPECT_EQ(wait->timerText->GetText(), "00:0");
    EXPECT_EQ(ui().GetUI<WaitLoadingView>(), nullptr);
    // The pointer is still read after the window has closed, so closing must leave the object
    // itself alive.
    EXPECT_EQ(wait->windowStatus, UIWindowBase::WindowStatus::Close) << "closed at once, no exit animation";
    EXPECT_FALSE(wait->IsCounting());
}

TEST_F(SharedWindowsTest, ReopeningTheWaitRestartsOneCountdown) {
    auto* wait = ui().OpenUIWindow<WaitLoadingView>({}, false);
    engine.Seconds(10.0f);
    // The second open must reuse the open window, since the old pointer is read afterwards. Were
    // the first countdown still running beside the new one, one second would take two steps and
    // show "00:58".
    ui().OpenUIWindow<WaitLoadingView>({}, false);
    EXPECT_EQ(wait->timerText->GetText(), "00:60");
    engine.Seconds(1.0f);
    EXPECT_EQ(wait->timerText->GetText(), "00:59") << "a single timer";
    ui().CloseUIWindow(wait, false);
    EXPECT_FALSE(wait->IsCounting()) << "a close stops the countdown";
    // Two seconds after the close the text still has its last value, so no tick was left pending.
    engine.Seconds(2.0f);
    EXPECT_EQ(wait->timerText->GetText(), "00:59");
}

TEST_F(SharedWindowsTest, LockWindowsFillInTheUnlockLevel) {
    struct Case {
        LockViewBase* view;
        const char* level;
    };
    // The windows are all opened before the first is checked, so none of them may disturb the
    // texts of another.
    const std::vector<Case> cases = {{ui().OpenUIWindow<LockKeyChallengeView>({}, false), "5"},
                                     {ui().OpenUIWindow<LockBalloonRiseView>({}, false), "12"},
                                     {ui().OpenUIWindow<LockRiseUpView>({}, false), "20"},
                                     {ui().OpenUIWindow<LockWinStreakView>({}, false), "15"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.view, nullptr);
        EXPECT_EQ(c.view->txtUnlock->GetText(), std::string("Reach level ") + c.level + " to take part!");
        EXPECT_EQ(c.view->txtButton->GetText(), std::string("Unlocks at level ") + c.level);
    }
    // The close button closes with the exit animation.
    LockViewBase* key = cases[0].view;
    key->btnClose->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    // The manager no longer counts the window as open while its exit animation is still running.
    EXPECT_EQ(ui().GetUI<LockKeyChallengeView>(), nullptr);
    EXPECT_EQ(key->windowStatus, UIWindowBase::WindowStatus::CloseAnim);
}

TEST_F(SharedWindowsTest, TheWinStreakLockKeepsOneAirplaneAndReturnsIt) {
    auto* view = ui().OpenUIWindow<LockWinStreakView>({}, false);
    engine::GameObject* plane = view->mAirPlane.Get();
    ASSERT_NE(plane, nullptr);
    // Opened a second time without a close in between. The airplane must be kept: a second one
    // would show as another child of its point and would later be missing from the pool.
    ui().OpenUIWindow<LockWinStreakView>({}, false);
    EXPECT_EQ(view->mAirPlane.Get(), plane);
    EXPECT_EQ(view->airPlanePoint->GetTransform().ChildCount(), 1u);
    ui().CloseUIWindow(view, false);
    EXPECT_EQ(view->mAirPlane.Get(), nullptr);
    // Closing gives the airplane back to the pool under its own path, so the view must also drop
    // its reference to it.
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(LockWinStreakView::AIRPLANE_PATH), 1);
}

TEST_F(SharedWindowsTest, TheIrisRunsItsActionsCoveredAndClosesAfterTwoSeconds) {
    std::vector<std::string> order;
    std::vector<float> at;
    float now = 0;
    // The time is noted from now, which the loop advances after the frame, so an action's time is
    // that of the frame's start. The tolerance of 0.04 covers this.
    const std::function<void()> a = [&] { order.push_back("A"), at.push_back(now); };
    const std::function<void()> b = [&] { order.push_back("B"), at.push_back(now); };
    bool opened = false;
    // The actions are passed as the window's arguments and run in their order. The 7 is no action
    // and ends the list, so the second one is not reached.
    auto* iris = ui().OpenUIWindow<ScreenTransitionCircle>([&](UIWindowBase*, const UIArgs&) { opened = true; }, true,
                                                           {a, 7, b});
    ASSERT_NE(iris, nullptr);
    // Minus one means not seen yet, so the loop stores the first occurrence and leaves it alone
    // afterwards.
    float closedAt = -1, radiusAtActions = -1;
    while (now < 3.0f) {
        engine.Frame();
        now += engine.FrameStep();
        if (!order.empty() && radiusAtActions < 0) radiusAtActions = iris->InputRadius();
        if (closedAt < 0 && !ui().GetUI<ScreenTransitionCircle>()) closedAt = now;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A"})) << "a non-action ends the list";
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 1.2f, 0.04f);
    EXPECT_NEAR(radiusAtActions, 0.0f, 1e-6f) << "the screen is covered";
    EXPECT_NEAR(closedAt, 2.1f, 0.04f);
    EXPECT_TRUE(opened);

    order.clear();
    // The same closures are used again, since they write to order by reference and it has just
    // been emptied.
    ui().OpenUIWindow<ScreenTransitionCircle>({}, true, {a, b});
    engine.Seconds(3.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SharedWindowsTest, TheIrisWithoutItsAnimationStaysOpen) {
    // Opened without its animation, the iris has nothing that would close it, and the radius stays
    // at one, fully open.
    auto* iris = ui().OpenUIWindow<ScreenTransitionCircle>({}, false);
    engine.Seconds(3.0f);
    EXPECT_NE(ui().GetUI<ScreenTransitionCircle>(), nullptr);
    EXPECT_FLOAT_EQ(iris->InputRadius(), 1.0f);
}

TEST_F(SharedWindowsTest, TheFadeFromBlackClosesItselfAfterItsFade) {
    auto* fade = ui().OpenUIWindow<ScreenTransitionUI>({}, true);
    EXPECT_FLOAT_EQ(fade->bgMask->GetColor().a, 1.0f);
    // The checks stand at 1.4 and 1.6 seconds, so the fade must end and close the window between
    // them.
    engine.Seconds(1.4f);
    EXPECT_NE(ui().GetUI<ScreenTransitionUI>(), nullptr);
    engine.Seconds(0.2f);
    EXPECT_EQ(ui().GetUI<ScreenTransitionUI>(), nullptr);
}

TEST_F(SharedWindowsTest, TheLoadingCircleFlipsOnlyWhileOpen) {
    auto* circle = ui().OpenUIWindow<LoadingCircleView>({}, false);
    engine.Seconds(0.1f);
    EXPECT_TRUE(circle->mSequence.IsActive());
    ui().CloseUIWindow(circle, false);
    // The flip must stop with the window; a sequence left running would go on driving a closed
    // view.
    EXPECT_FALSE(circle->mSequence.IsActive());
}

} // namespace
