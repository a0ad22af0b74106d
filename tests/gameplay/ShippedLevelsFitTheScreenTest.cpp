// Every shipped level (main, bonus, a month of challenge days), set up with the shipped tuning under its
// level screen and the tutorial it opens, shows every vehicle where a finger reaches it: the vehicle's
// body, as the map camera puts it on the screen, lies on the ground below the road and clear of the
// level screen's counters, booster row and banners and of a tutorial text the player taps past, and a
// press at its middle and towards its corners reaches the board, not the user interface. The first
// places of the passengers' queue, the platform slots and the car park's near bays lie between the
// level screen's top widgets and its booster row.

#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GamePlayTuningFile.h"
#include "level/BoardLooks.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleEntity.h"
#include "level/VehicleMap.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "support/LevelPlayFixture.h"
#include "support/TempDir.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Pixels kept free around a vehicle: a finger is wider than a line.
constexpr float MARGIN = 4.0f;

struct ShippedLevel {
    std::filesystem::path file;
    GamePlayMode mode;
    int32_t playerLevel; // the main level the player stands on while playing it
};

std::vector<ShippedLevel> ShippedLevels() {
    std::vector<ShippedLevel> levels;
    for (int32_t id = 1; id <= 60; ++id)
        levels.push_back({std::filesystem::path(MERROWIN_SOURCE_DIR "/content/levels/LevelConfigs") /
                              (std::to_string(id) + ".json"),
                          GamePlayMode::MainLevel, id});
    for (int32_t id = 1; id <= 5; ++id)
        levels.push_back({std::filesystem::path(MERROWIN_SOURCE_DIR "/content/levels/LevelBonus") /
                              (std::to_string(id) + ".json"),
                          GamePlayMode::BonusLevel, 20});
    for (int32_t day = 1; day <= 31; ++day)
        levels.push_back({std::filesystem::path(MERROWIN_SOURCE_DIR "/content/levels/LevelChallenge") /
                              (std::to_string(day) + ".json"),
                          GamePlayMode::MainLevel, 40});
    return levels;
}

// The four ground corners of a box model, in the world.
std::array<glm::vec3, 4> BodyCorners(const engine::MeshRenderer& body) {
    const glm::mat4 toWorld = body.GetTransform().LocalToWorldMatrix();
    const glm::vec3 c = body.localBounds.center, e = body.localBounds.extents;
    std::array<glm::vec3, 4> corners;
    int i = 0;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            corners[i++] = glm::vec3(toWorld * glm::vec4(c.x + x * e.x, 0.0f, c.z + z * e.z, 1.0f));
    return corners;
}

// The screen rectangle of everything a board object's look draws, as the map camera shows it; none when
// it has no look or its look draws nothing.
template <class Look>
std::optional<engine::Rect> DrawnBounds(const engine::GameObject& object, const engine::Camera& camera) {
    Look* look = object.GetComponent<Look>();
    if (!look) return std::nullopt;
    engine::RecordingBackend backend;
    engine::DrawList list;
    const engine::OrthographicView view = camera.View();
    engine::DrawContext context{list, camera, view, backend};
    look->Draw(context);
    glm::vec2 low(1e9f), high(-1e9f);
    const auto add = [&](const engine::Rect& rect) {
        low = glm::min(low, rect.Min());
        high = glm::max(high, rect.Max());
    };
    for (const engine::DrawCommand& command : list.Commands()) {
        if (const auto* image = std::get_if<engine::draw::Image>(&command))
            add(image->rect);
        else if (const auto* sliced = std::get_if<engine::draw::SlicedImage>(&command))
            add(sliced->rect);
        else if (const auto* polygon = std::get_if<engine::draw::FillPolygon>(&command))
            for (const glm::vec2 point : polygon->points)
                add({point.x, point.y, 0, 0});
    }
    if (low.x > high.x) return std::nullopt;
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(x " << r.x << "-" << r.x + r.width << ", y " << r.y << "-" << r.y + r.height << ")";
    return out.str();
}

class ShippedLevelsFitTheScreenTest : public LevelPlayFixture {
protected:
    ShippedLevelsFitTheScreenTest() {
        GamePlayAnimationParam::Instance() = ParseGamePlayTuning(
            ReadFile(MERROWIN_SOURCE_DIR "/content/configs/GamePlayAnimationConfig.json"));
        for (int32_t level = 31; level <= 60; ++level)
            tables["levelconfig"].push_back(LevelRow(level));
        LoadTables(tables);
        drawer.SetSortingLayers(UILayerManager::DrawingOrder());
        UserProxy::Instance()->GetUserData().firstSession = false;
    }
    ~ShippedLevelsFitTheScreenTest() override {
        UIManager& ui = UIManager::Instance();
        ui.CloseUIWindow<GuideInfoView>(false);
        ui.CloseUIWindow<GameViewPorvantaUI>(false);
        ui.ForceUnlockTouch();
        GuideManager::Instance().ResetGuiding();
    }

    // Where the level screen and the tutorial cover the board: each shown piece by its path.
    std::vector<std::pair<std::string, engine::Rect>> Covers(GameViewPorvantaUI& hud) {
        std::vector<std::pair<std::string, engine::Rect>> covers;
        const auto add = [&](engine::GameObject* object, const std::string& name) {
            if (!object) return;
            if (const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, *object))
                covers.emplace_back(name, *rect);
        };
        const engine::Transform& root = hud.GetTransform();
        if (const engine::Transform* top = root.Find("uiRoot/top"))
            for (std::size_t i = 0; i < top->ChildCount(); ++i) {
                engine::GameObject& piece = top->GetChild(i)->GetGameObject();
                add(&piece, "top/" + piece.Name());
            }
        add(Find(root, "uiRoot/bottom/node_items_parent"), "booster row");
        add(Find(root, "uiRoot/mid/guideMaskTop"), "guide mask above");
        add(Find(root, "uiRoot/mid/guideMaskBottom"), "guide mask below");
        // The mode banners rest in the middle of their slide; where they rest is the banner area.
        for (const char* banner : {"uiRoot/mid/banner_timer", "uiRoot/mid/banner_bonus"})
            if (engine::GameObject* object = Find(root, banner)) {
                auto* rect = engine::RectTransform::Of(object->GetTransform());
                const bool active = object->ActiveSelf();
                const glm::vec2 at = rect->AnchoredPosition();
                object->SetActive(true);
                rect->SetAnchoredPosition({0.0f, at.y});
                add(object, banner);
                rect->SetAnchoredPosition(at);
                object->SetActive(active);
            }
        // A guide the player taps past on the board keeps its text up meanwhile; one with a mask and a
        // got-it button is closed before the board is played.
        if (auto* guide = UIManager::Instance().GetUI<GuideInfoView>(); guide && !ModalGuide())
            for (const char* piece : {"uiRoot/top", "uiRoot/bottom", "uiRoot/middle", "uiRoot/txtGuide1",
                                      "uiRoot/txtGuide2", "uiRoot/txtGuide3"})
                add(Find(guide->GetTransform(), piece), std::string("tutorial ") + piece);
        return covers;
    }
    static engine::GameObject* Find(const engine::Transform& root, const char* path) {
        const engine::Transform* found = root.Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // A guide text with its mask and got-it button: it holds the whole screen until it is closed.
    static bool ModalGuide() {
        const auto* guide = UIManager::Instance().GetUI<GuideInfoView>();
        return guide && guide->maskObject.Get() && guide->maskObject->ActiveInHierarchy();
    }

    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
};

} // namespace

TEST_F(ShippedLevelsFitTheScreenTest, EveryVehicleLiesOnTheGroundWhereAFingerReachesIt) {
    const std::vector<ShippedLevel> levels = ShippedLevels();
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2400)}) {
        SetScreen(screen.x, screen.y);
        for (const ShippedLevel& level : levels) {
            const std::string name = level.file.parent_path().filename().string() + "/" +
                                     level.file.stem().string() + " at " + std::to_string(screen.x) + "x" +
                                     std::to_string(screen.y);
            SCOPED_TRACE(name);
            ASSERT_TRUE(std::filesystem::exists(level.file));
            // The level before is left as its end leaves it: the first level's masks go with its guide.
            GameFacade::Instance().SendNotification(NotiName::LEVEL_1_GUIDE_END);
            UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
            UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
            UIManager::Instance().ForceUnlockTouch();
            GuideManager::Instance().ResetGuiding();
            UserProxy::Instance()->SetCurLevel(level.playerLevel);
            StartLevel(level.playerLevel, nlohmann::json::parse(ReadFile(level.file)), level.mode);
            auto* hud = UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
            ASSERT_NE(hud, nullptr);
            Step(90); // the tutorial's panel and hand come in the first second
            const std::vector<std::pair<std::string, engine::Rect>> covers = Covers(*hud);

            const engine::Camera& camera = *sceneRoot->mapCamera;
            const float roadEdge = camera
                                       .WorldToScreenPoint(sceneRoot->roadTransform->Position() -
                                                           glm::vec3(0.0f, 0.0f, RoadLook::WIDTH / 2.0f))
                                       .y;
            // What the player reads and aims at stands in view, below the level screen's top widgets over
            // it and above the booster row (where the row stands with no banner advertisement under it, a
            // new player's): the first places of the passengers' queue, heads included, since they tell
            // which colour comes next; the platform slots; the car park's bays along its near side.
            std::vector<std::pair<std::string, engine::Rect>> shown;
            {
                const PlaneRect map = VehicleMap::GetMapRect();
                const engine::Transform& world = *sceneRoot->worldTransform;
                glm::vec2 low(1e9f), high(-1e9f);
                for (const float x : {map.xMin - 1.0f, map.xMin + map.width + 1.0f})
                    for (const float y : {map.yMin - 1.0f, map.yMin + 1.4f}) {
                        const glm::vec3 at = camera.WorldToScreenPoint(world.TransformPoint({x, 0.0f, y}));
                        low = glm::min(low, glm::vec2(at));
                        high = glm::max(high, glm::vec2(at));
                    }
                shown.emplace_back("the car park's near bays",
                                   engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y});
            }
            for (const GamePlayPorvantaPlatform* slot : sceneRoot->Platforms())
                if (const std::optional<engine::Rect> drawn =
                        DrawnBounds<PlatformLook>(slot->GetGameObject(), camera))
                    shown.emplace_back("platform slot " + std::to_string(slot->Slot()), *drawn);
            const VehiclePassengerQueue& queue = gamePlay->PassengerQueue();
            for (const bool left : {true, false}) {
                if (!left && !queue.isDouble) continue;
                const glm::vec3 start = gamePlay->PassengerLineStartPos(left);
                const auto& line = left ? queue.Passengers() : queue.Passengers2();
                for (std::size_t i = 0; i < line.size(); ++i) {
                    // The first places run along the pavement; the line then turns away up the screen.
                    if (std::abs(queue.GetWorldPos(start, static_cast<int32_t>(i), left).z - start.z) > 0.01f)
                        break;
                    const VehiclePassengerObject* passenger = ObjectOf(*line[i]);
                    ASSERT_NE(passenger, nullptr);
                    const std::optional<engine::Rect> drawn =
                        DrawnBounds<PassengerLook>(passenger->GetGameObject(), camera);
                    ASSERT_TRUE(drawn.has_value());
                    shown.emplace_back(std::string(left ? "" : "second line's ") + "passenger " +
                                           std::to_string(i) + " of the queue",
                                       *drawn);
                }
            }
            float boosterLine = 0;
            if (engine::GameObject* row = Find(hud->GetTransform(), "uiRoot/bottom/node_items_parent")) {
                auto* rowRect = engine::RectTransform::Of(row->GetTransform());
                const glm::vec2 at = rowRect->AnchoredPosition();
                rowRect->SetAnchoredPosition({at.x, GameViewPorvantaUI::ITEMS_ROW_Y_WITHOUT_BANNER});
                for (const char* slot : {"item0Plugin", "item1Plugin", "item2Plugin", "item3Plugin"}) {
                    const std::string path = std::string("uiRoot/bottom/node_items_parent/") + slot;
                    engine::GameObject* button = Find(hud->GetTransform(), path.c_str());
                    if (const std::optional<engine::Rect> rect =
                            button ? engine::ScreenRectOf(engine, *button) : std::nullopt)
                        boosterLine = std::max(boosterLine, rect->YMax());
                }
                rowRect->SetAnchoredPosition(at);
            }
            for (const auto& [what, rect] : shown) {
                for (const auto& [cover, widget] : covers)
                    if (cover.starts_with("top/") && rect.x < widget.XMax() && widget.x < rect.XMax())
                        EXPECT_LE(rect.YMax(), widget.y) << what << " " << Describe(rect) << " lies under "
                                                         << cover << " " << Describe(widget);
                EXPECT_GE(rect.y, boosterLine)
                    << what << " " << Describe(rect) << " lies under the booster row (up to y " << boosterLine
                    << ")";
            }
            int seen = 0;
            for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities()) {
                const VehicleObject* object = ObjectOf(*vehicle);
                ASSERT_NE(object, nullptr);
                // Vehicles waiting in a garage or a tunnel are not on the board yet.
                if (!object->GetGameObject().ActiveInHierarchy()) continue;
                ASSERT_TRUE(object->noSeatVehicle && object->noSeatVehicle->meshRenderer);
                ++seen;
                glm::vec2 low(1e9f), high(-1e9f);
                for (const glm::vec3& corner : BodyCorners(*object->noSeatVehicle->meshRenderer)) {
                    const glm::vec3 at = camera.WorldToScreenPoint(corner);
                    low = glm::min(low, glm::vec2(at));
                    high = glm::max(high, glm::vec2(at));
                }
                const engine::Rect body{low.x - MARGIN, low.y - MARGIN, high.x - low.x + 2 * MARGIN,
                                        high.y - low.y + 2 * MARGIN};
                const std::string which = "vehicle " + std::to_string(vehicle->Id) + " " + Describe(body);
                EXPECT_TRUE(body.x >= 0 && body.x + body.width <= static_cast<float>(screen.x) &&
                            body.y >= 0 && body.y + body.height <= roadEdge)
                    << which << " is not on the ground between the screen's edges and the road (y "
                    << roadEdge << ")";
                for (const auto& [cover, rect] : covers)
                    EXPECT_FALSE(Overlap(body, rect))
                        << which << " lies under " << cover << " " << Describe(rect);
                if (ModalGuide()) continue;
                const glm::vec2 middle = (low + high) * 0.5f;
                for (const glm::vec2 towards : {glm::vec2(0), glm::vec2(-0.3f), glm::vec2(0.3f),
                                                glm::vec2(-0.3f, 0.3f), glm::vec2(0.3f, -0.3f)}) {
                    const engine::PressTarget target =
                        engine::WhatTakesPress(engine, middle + towards * (high - low));
                    EXPECT_EQ(target.ui, nullptr)
                        << which << ": a press on it is taken by " << engine::ObjectPath(*target.ui);
                }
            }
            EXPECT_GT(seen, 0);
            if (HasFailure()) return; // one level's faults are enough to read
        }
    }
}
