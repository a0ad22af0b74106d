// A row of tabs: what each tab reports when the row switches, and a tap on a tab.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "features/races/UITabNavigation.h"
#include "framework/PointerClickTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace merrowin;

namespace {

// Two tabs built from bare child objects share one group, and each tab's callback appends its
// index and new state to one log. The tests switch the row through the group, through a tap or on
// a tab directly, then compare that log, order included, with the expected reports. Set-up selects
// nothing, so the log starts empty; tests that select first clear it before the step they measure.
class UITabNavigationTest : public ::testing::Test {
protected:
    UITabNavigationTest() {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& root = engine::GameObject::Create("tab" + std::to_string(i));
            root.CreateChild("unSelectedObj");
            root.CreateChild("selectedObj");
            root.CreateChild("btnClick").AddComponent<engine::Image>();
            UITabNavigation& tab = engine::UIView::AttachTo<UITabNavigation>(root, "tab");
            // The index is captured by value because the loop variable is gone by the time a
            // report arrives.
            tab.OnSelected = [this, i](bool selected) { calls.push_back({i, selected}); };
            tabs.push_back(&tab);
        }
        // Added out of order: the index, not the call order, places a tab.
        group.Add(0, tabs[1]);
        group.Add(0, tabs[0]);
        // Having been added at 0, this tab is given its final index, 1, here.
        tabs[1]->RegisterGroup(&group, 1);
    }
    // Both conditions must hold, so a false result also covers a tab showing both looks or
    // neither.
    static bool Shows(const UITabNavigation& tab) {
        return tab.selectedObj->ActiveSelf() && !tab.unSelectedObj->ActiveSelf();
    }
    // Calls the trigger directly, so no screen position or raycast matters. The fixture adds only
    // an Image, so the trigger has to come from attaching the tab.
    static void Tap(UITabNavigation& tab) {
        tab.btnClick->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }

    struct Call {
        int tab;
        bool selected;
        bool operator==(const Call&) const = default;
    };
    engine::TestEngine engine;
    std::vector<UITabNavigation*> tabs;
    UITabNavigationGroup group;
    std::vector<Call> calls;
};

} // namespace

TEST_F(UITabNavigationTest, AFreshGroupReportsEveryTabUnselectedThenTheChosenOneSelected) {
    EXPECT_EQ(group.At(0), tabs[0]);
    EXPECT_EQ(group.At(1), tabs[1]);
    EXPECT_EQ(tabs[0]->State(), UITabNavigationState::None);
    EXPECT_FALSE(Shows(*tabs[0]));
    group.Select(0);
    EXPECT_EQ(calls, (std::vector<Call>{{0, false}, {1, false}, {0, true}}));
    EXPECT_TRUE(Shows(*tabs[0]));
    EXPECT_FALSE(Shows(*tabs[1]));
    EXPECT_EQ(tabs[1]->State(), UITabNavigationState::UnSelected);
}

TEST_F(UITabNavigationTest, SelectingTheSelectedTabAgainReportsOnlyThatTab) {
    group.Select(0);
    calls.clear();
    group.Select(0);
    // Tab 1 is already unselected and stays silent; tab 0 goes off and on again.
    EXPECT_EQ(calls, (std::vector<Call>{{0, false}, {0, true}}));
    EXPECT_TRUE(Shows(*tabs[0]));
}

TEST_F(UITabNavigationTest, TappingSwitchesTheRowAndTappingTheSelectedTabDoesNothing) {
    group.Select(0);
    calls.clear();
    Tap(*tabs[1]);
    EXPECT_EQ(calls, (std::vector<Call>{{0, false}, {1, true}}));
    EXPECT_TRUE(Shows(*tabs[1]));
    EXPECT_FALSE(Shows(*tabs[0]));
    calls.clear();
    Tap(*tabs[1]);
    // Unlike a repeated Select, which reports false then true, a repeated tap reports nothing.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tabs[1]->State(), UITabNavigationState::Selected);
}

TEST_F(UITabNavigationTest, WithoutEventsOrCallbackTheLookStillChanges) {
    tabs[0]->Select(false);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shows(*tabs[0]));
    tabs[0]->OnSelected = nullptr;
    // A report is requested with no callback set, so the tab must cope with an empty one.
    tabs[0]->UnSelect(true);
    EXPECT_FALSE(Shows(*tabs[0]));
    EXPECT_EQ(tabs[0]->State(), UITabNavigationState::UnSelected);
}
