// The pass's two pop-ups of the ordered queue: the gold offer and the welcome of a new round.
#include "PassFixture.h"
#include "features/daily/PassNewBuyView.h"
#include "support/ShippedAssets.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/UIOrderedPopupHelper.h"

namespace merrowin::test {
namespace {

// These ids tie the two popup tables together: popups_id has a row for each and popups_control
// lists them in queue order.
constexpr int32_t OFFER = 10801, WELCOME = 10802;

// Fills the popup tables, then plays the queue from a stub home page, so a test sets the pass
// state first and reads which window opened.
class PassPopupTest : public ShippedAssets, public PassFixture {
protected:
    PassPopupTest() {
        RegisterTestWindows();
        engine.GetPrefabs().Register(TestPath("HomePageUI"), [](engine::GameObject&) {});
        engine.GetPrefabs().Register(TestPath("MainBgView"), [](engine::GameObject&) {});
        tables = Tables();
        tables["popups_id"] = {{{"Id", WELCOME}, {"Resource", ""}, {"Cooldown", -1}},
                               {{"Id", OFFER}, {"Resource", ""}, {"Cooldown", -1}}};
        // The welcome stands before the offer here, and the first test below sees them open in
        // that order, one after the other.
        tables["popups_control"] = {{{"Id", 1},
                                     {"Controlnum", 3},
                                     {"Popupcontrol", {WELCOME, OFFER}},
                                     {"PopupcontrolNeed", nlohmann::json::array()}}};
        LoadTables(tables);
        helper().Init();
    }
    ~PassPopupTest() override {
        // The UI manager is a singleton that outlives the fixture, so a window left open would
        // still be there for the next test.
        ui().CloseUIWindow<PassNewWelcomeView>(false);
        ui().CloseUIWindow<PassNewBuyView>(false);
    }
    static UIOrderedPopupHelper& helper() { return UIOrderedPopupHelper::Instance(); }
    static UIManager& ui() { return UIManager::Instance(); }
    void Home() {
        ui().OpenUIWindow("Vantorel.UI.HomePageUI", false, false);
        engine.Frames(2);
        helper().StartProcessPopups(0);
    }
    nlohmann::json tables;
};

TEST_F(PassPopupTest, ANewRoundIsWelcomedOnceWhenTheWindowOpensThenTheGoldTrackIsOffered) {
    Home();
    ASSERT_NE(ui().GetUI<PassNewWelcomeView>(), nullptr);
    EXPECT_TRUE(pass->IsWelcomePopup()) << "marked on opening, not on closing";
    // The offer waits behind the welcome: it is looked for only after the close and two more
    // frames.
    ui().CloseUIWindow<PassNewWelcomeView>(false);
    engine.Frames(2);
    EXPECT_NE(ui().GetUI<PassNewBuyView>(), nullptr);
}

TEST_F(PassPopupTest, WithTheGoldTrackAndTheWelcomeDoneNothingOpens) {
    // Both states are set before Home, because Home is what starts the queue.
    pass->ActivateGoldPass();
    pass->UpdateWelcomeFlag();
    Home();
    EXPECT_EQ(ui().GetUI<PassNewWelcomeView>(), nullptr);
    EXPECT_EQ(ui().GetUI<PassNewBuyView>(), nullptr);
}

} // namespace
} // namespace merrowin::test
