// The lose screens' race standing pages over a joined level race, on the shipped layout.
#include "LevelRaceFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "features/races/UILevelRaceView.h"
#include "framework/PoolManager.h"
#include "ui/ShippedAssets.h"
#include "ui/level/GameLoseCarouselPages.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class LoseRaceWarningTest : public ShippedAssets, public LevelRaceFixture {};

TEST_F(LoseRaceWarningTest, TheStandingGoesFromFirstPlaceDownAsFarAsThePageHasLines) {
    StartLevelRace();
    JoinRace();
    levelRace->Tick();
    std::vector<LevelRacePlayer>& cars = RaceRecord().GetRacePlayers(RaceRecord().version);
    ASSERT_EQ(cars.size(), 5u);
    // Places given out of list order, and a sixth car the page has no line for.
    for (size_t k = 0; k < cars.size(); ++k) {
        cars[k].position = static_cast<int32_t>(5 - k);
        cars[k].userName = "car" + std::to_string(5 - k);
    }
    LevelRacePlayer extra = cars[0];
    extra.position = 6;
    extra.userName = "car6";
    cars.push_back(extra);

    engine::GameObject* made = PoolManager::Instance()->TakeUIWindow(GameLoseLevelRaceWarning::PREFAB_PATH);
    ASSERT_NE(made, nullptr);
    auto& page =
        engine::UIView::AttachTo<GameLoseLevelRaceWarning>(*made, GameLoseLevelRaceWarning::PREFAB_PATH);
    page.Init();
    for (int line = 0; line < GameLoseLevelRaceWarning::LINES; ++line) {
        const UILevelRaceAvatar* avatar = page.playerInfoList[static_cast<size_t>(line)].Get();
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(avatar->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(avatar->txtName->GetText(), "car" + std::to_string(line + 1));
    }
    // With fewer cars than lines, the rest stay hidden.
    cars.resize(2);
    cars[0].position = 2;
    cars[1].position = 1;
    page.Init();
    EXPECT_EQ(page.playerInfoList[0]->txtName->GetText(), cars[1].userName);
    EXPECT_TRUE(page.playerInfoList[1]->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(page.playerInfoList[2]->GetGameObject().ActiveInHierarchy());
}

} // namespace
