// The parking tip of a challenge day with fewer slots, shown as its feature list closes: a challenge
// level on its board scene, the calendar on a chosen day and the feature list's shipped layout.
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "framework/AssetLoader.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "shell/NotiName.h"
#include "support/LevelPlayFixture.h"
#include "support/SharedLayouts.h"
#include "support/ShippedAssets.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

nlohmann::json Car(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 1},      {"x", x}, {"y", 8}, {"angle", 90.0f}, {"pathIndex", pathIndex},
            {"colorIndex", color}};
}

const nlohmann::json THREE_CARS = {{"cells", {Car(4, 1, 1), Car(10, 2, 2), Car(16, 3, 3)}}};

// August 2025: the 9th has fewer slots (code 9), the 4th two other features.
constexpr int32_t FEWER_SLOTS_DAY = 9, OTHER_FEATURES_DAY = 4;
// The exchange booster's introduction starts on entering this level.
constexpr int32_t EXCHANGE_GUIDE_LEVEL = 5;

class ParkingTipTest : public LevelPlayFixture {
protected:
    DailyChallengeProxy* daily = nullptr;

    ParkingTipTest() {
        RegisterShippedLayout(engine.GetPrefabs(), CommonBubbleItems::DOWN_PATH);
        {
            // The feature list's icons, from the shipped art; the level files come from the fixture's tree.
            const ShippedAssets shipped;
            AssetLoader::LoadSprite("ui_daily_challenge_timebg0",
                                    "Assets/Game/GameRes/Atlas/atlas_daily_challenge.spriteatlas");
        }
        tables["levelconfig_challenge_date"] = {
            {{"Id", 1}, {"Date", 20250800 + FEWER_SLOTS_DAY}, {"LevelTypeShow", {9}}},
            {{"Id", 2}, {"Date", 20250800 + OTHER_FEATURES_DAY}, {"LevelTypeShow", {1, 2}}},
        };
        tables["levelconfig_challenge"] = nlohmann::json::array();
        for (const int32_t id : {1, 2}) {
            nlohmann::json row = LevelRow(1);
            row["Id"] = id;
            tables["levelconfig_challenge"].push_back(row);
        }
        tables["unlock"] = {{{"Id", "item_exchange"},
                             {"UnlockType", 1},
                             {"UnlockValue", EXCHANGE_GUIDE_LEVEL},
                             {"ShowValue", EXCHANGE_GUIDE_LEVEL}}};
        LoadTables(tables);
        GameFacade::Instance().RegisterProxy(std::make_unique<DailyChallengeProxy>());
        daily = DailyChallengeProxy::Instance();
        daily->Init();
        GuideManager::Instance().ResetGuiding();
        UserProxy::Instance()->SetCurLevel(EXCHANGE_GUIDE_LEVEL - 1);
    }
    ~ParkingTipTest() override {
        UIManager& ui = UIManager::Instance();
        ui.CloseUIWindow<UIDailyChallengeLevelInfoView>(false);
        ui.CloseUIWindow<GuideInfoView>(false);
        ui.ForceUnlockTouch();
        GuideManager::Instance().ResetGuiding();
    }

    // Plays the chosen August day's challenge (or main level 1), opens its feature list and closes it
    // by its button; the tip bubbles sent on the way.
    std::vector<CommonBubbleItemsVo> CloseFeatureList(int32_t day, GamePlayMode mode) {
        daily->year = 2025;
        daily->month = 8;
        daily->day = day;
        StartLevel(mode == GamePlayMode::DailyChallengeLevel ? daily->GetLevelID() : 1, THREE_CARS, mode);
        auto* view = UIManager::Instance().OpenUIWindow<UIDailyChallengeLevelInfoView>({}, false);
        EXPECT_NE(view, nullptr);
        if (!view) return {};
        sent.clear();
        EXPECT_TRUE(engine::SendPointerClick(view->btnClose->GetGameObject()));
        std::vector<CommonBubbleItemsVo> bubbles;
        for (const std::any& body : Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN))
            bubbles.push_back(std::any_cast<CommonBubbleItemsVo>(body));
        StepSeconds(1.0f);
        return bubbles;
    }

    struct ScreenBox {
        glm::vec2 min, max;
    };
    // Where the map camera shows a slot's open face.
    ScreenBox OnScreen(const GamePlayPorvantaPlatform& slot) const {
        const engine::Bounds bounds = slot.renderUnlocked->WorldBounds();
        const glm::vec2 a(sceneRoot->mapCamera->WorldToScreenPoint(bounds.Min()));
        const glm::vec2 b(sceneRoot->mapCamera->WorldToScreenPoint(bounds.Max()));
        return {glm::min(a, b), glm::max(a, b)};
    }
};

} // namespace

TEST_F(ParkingTipTest, ClosingTheFeatureListOfAFewerSlotsDayShowsTheTipJustBelowTheFifthSlot) {
    const std::vector<CommonBubbleItemsVo> bubbles =
        CloseFeatureList(FEWER_SLOTS_DAY, GamePlayMode::DailyChallengeLevel);
    ASSERT_EQ(bubbles.size(), 1u);
    const CommonBubbleItemsVo& tip = bubbles[0];
    EXPECT_EQ(tip.tipContent, "UI_PARKING_TIPS");
    EXPECT_FALSE(tip.rewards.has_value());
    EXPECT_FALSE(tip.autoDismiss);
    EXPECT_FLOAT_EQ(tip.autoDismissTime, 2.0f);
    EXPECT_TRUE(tip.checkTouch);

    const GamePlayPorvantaPlatform& fifth = *sceneRoot->GetPlatformByIndex(4);
    const ScreenBox slot = OnScreen(fifth);
    EXPECT_GT(tip.screenPos.x, slot.min.x);
    EXPECT_LT(tip.screenPos.x, slot.max.x);
    EXPECT_LT(tip.screenPos.y, slot.min.y) << "below the slot, not over it";
    // Five world units under the slot's centre, as the camera shows them.
    const float pixelsPerUnit = sceneRoot->mapCamera->View().PixelsPerUnit().y;
    EXPECT_NEAR((slot.min.y + slot.max.y) * 0.5f - tip.screenPos.y, 5.0f * pixelsPerUnit, 0.5f);
}

TEST_F(ParkingTipTest, NoTipWithoutTheFewerSlotsFeatureOutsideAChallengeOrWhenATutorialStepStarts) {
    const struct {
        const char* what;
        int32_t day, level;
        GamePlayMode mode;
    } cases[] = {
        {"a day with other features", OTHER_FEATURES_DAY, EXCHANGE_GUIDE_LEVEL - 1,
         GamePlayMode::DailyChallengeLevel},
        {"a main level while the calendar stands on that day", FEWER_SLOTS_DAY, EXCHANGE_GUIDE_LEVEL - 1,
         GamePlayMode::MainLevel},
        {"the booster introduction starting", FEWER_SLOTS_DAY, EXCHANGE_GUIDE_LEVEL,
         GamePlayMode::DailyChallengeLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserProxy::Instance()->SetCurLevel(c.level);
        EXPECT_TRUE(CloseFeatureList(c.day, c.mode).empty());
    }
    EXPECT_EQ(GuideManager::Instance().GuidingId(), GuideManager::GUIDE_ITEM_EXCHANGE)
        << "the last case's tutorial step did start";
}
