#include "level/BoardLooks.h"

#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "level/BoardPools.h"
#include "level/BoardSceneFixture.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "shell/NotiName.h"
#include "support/SharedLayouts.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameViewPorvantaUIMediator.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <map>
#include <optional>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

struct Shape {
    engine::Color color;
    glm::vec2 centroid;
    std::vector<glm::vec2> points;
    std::size_t index; // place in the frame
};

// A whole fixture level on its scene root, drawn through its map camera by the recording backend.
class BoardLooksTest : public BoardSceneTest {
protected:
    BoardLooksTest() {
        uiCamera->SetDepth(1); // the display over the board, as in the game
        StartLevel();
        board = fixture.Fill(sceneRoot->worldTransform, sceneRoot->mapCamera);
        sceneRoot->CreatePlatform(1, 8, 4, false);
    }
    ~BoardLooksTest() override { board->Clear(); }

    std::vector<Shape> Shapes() const {
        std::vector<Shape> shapes;
        const auto commands = backend.LastFrame().Commands();
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (const auto* polygon = std::get_if<engine::draw::FillPolygon>(&commands[i])) {
                glm::vec2 sum(0.0f);
                for (const glm::vec2 p : polygon->points)
                    sum += p;
                shapes.push_back(
                    {polygon->color, sum / static_cast<float>(polygon->points.size()), polygon->points, i});
            }
        return shapes;
    }
    // The shape of that colour whose centre is nearest the point, within `radius` pixels.
    static std::optional<Shape> NearestOfColor(const std::vector<Shape>& shapes, const engine::Color& color,
                                               glm::vec2 point, float radius) {
        std::optional<Shape> best;
        float bestDistance = radius;
        for (const Shape& shape : shapes)
            if (shape.color == color && glm::distance(shape.centroid, point) < bestDistance) {
                best = shape;
                bestDistance = glm::distance(shape.centroid, point);
            }
        return best;
    }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(sceneRoot->mapCamera->WorldToScreenPoint(world));
    }
    float PixelsPerUnit() const { return sceneRoot->mapCamera->View().PixelsPerUnit().y; }

    merrowin::testing::FixtureCells fixture{"large.json"};
    std::unique_ptr<VehicleMap> board;
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
};

engine::Color BodyColorOf(const VehicleEntity& vehicle) {
    return vehicle.Hide || vehicle.LockCar ? BoardLooks::HIDDEN_COLOR
                                           : BoardLooks::SpecieColor(vehicle.Specie);
}

} // namespace

TEST_F(BoardLooksTest, EveryVehicleIsABodyInItsColourAtItsPlaceAsLongAsItsKindFacingItsHeading) {
    engine.Frame();
    const std::vector<Shape> shapes = Shapes();
    const float ppu = PixelsPerUnit();
    int hidden = 0;
    for (const auto& vehicle : board->VehicleEntities()) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle->Id) + " colour " + std::to_string(vehicle->Specie));
        const glm::vec2 center = ScreenOf(vehicle->WorldPos);
        const auto body = NearestOfColor(shapes, BodyColorOf(*vehicle), center, 0.5f * ppu);
        ASSERT_TRUE(body) << "no body of its colour at its place";
        hidden += vehicle->Hide || vehicle->LockCar;

        // As long along its heading as its kind, less the rim.
        const glm::vec2 heading = glm::normalize(glm::vec2(vehicle->WorldForward.x, vehicle->WorldForward.z));
        float front = -std::numeric_limits<float>::infinity(), back = -front;
        for (const glm::vec2 p : body->points) {
            front = std::max(front, glm::dot(p - center, heading));
            back = std::min(back, glm::dot(p - center, heading));
        }
        const float length = GetVehicleSize(vehicle->Cell.category).x;
        EXPECT_NEAR(front - back, (length - 0.28f) * ppu, 0.05f * ppu);
        EXPECT_NEAR(front + back, 0, 0.05f * ppu) << "centred on the vehicle";

        // The windscreen sits at the front, after the body.
        const auto windscreen = std::find_if(shapes.begin(), shapes.end(), [&](const Shape& s) {
            return s.index > body->index && s.index <= body->index + 2 && !(s.color == body->color);
        });
        ASSERT_NE(windscreen, shapes.end());
        EXPECT_GT(glm::dot(windscreen->centroid - center, heading), 0.3f * length * ppu);
    }
    EXPECT_GT(hidden, 0) << "the fixture level has hidden vehicles";
}

TEST_F(BoardLooksTest, TheGroundGoesFirstThenSlotsThenTheBoardWithVehiclesOverTheirBlocks) {
    engine.Frame();
    // The ground spreads over the whole view, under everything.
    const auto commands = backend.LastFrame().Commands();
    ASSERT_FALSE(commands.empty());
    const auto* ground = std::get_if<engine::draw::FillRect>(&commands.front());
    ASSERT_NE(ground, nullptr);
    const glm::vec2 screen = engine.GetScreen().Size();
    EXPECT_EQ(ground->rect, (engine::Rect{0, 0, screen.x, screen.y}));

    const std::vector<Shape> shapes = Shapes();
    // A slot's bay is drawn before any vehicle body.
    const GamePlayPorvantaPlatform* slot = sceneRoot->GetPlatformByIndex(1);
    ASSERT_NE(slot, nullptr);
    const auto bay = NearestOfColor(shapes, {0.3f, 0.32f, 0.37f, 1},
                                    ScreenOf(slot->GetTransform().Position()), 1.0f * PixelsPerUnit());
    ASSERT_TRUE(bay) << "unlocked slot 1 shows an open bay";
    const VehicleEntity& vehicle = *board->VehicleEntities().front();
    const auto body =
        NearestOfColor(shapes, BodyColorOf(vehicle), ScreenOf(vehicle.WorldPos), 0.5f * PixelsPerUnit());
    ASSERT_TRUE(body);
    EXPECT_LT(bay->index, body->index);
}

TEST_F(BoardLooksTest, AVehicleParkedInASlotShowsItsOpenBodyWithItsSeatsAndALockedSlotItsPlus) {
    VehicleEntity& vehicle = *board->VehicleEntities().front();
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    ASSERT_NE(object, nullptr);
    object->ChangeState(VehicleState::WithSeat);
    engine.Frame();
    const std::vector<Shape> shapes = Shapes();
    const engine::Color body = BoardLooks::SpecieColor(vehicle.Specie);
    const engine::Color seat{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1};
    const auto seats = std::count_if(shapes.begin(), shapes.end(), [&](const Shape& shape) {
        return shape.color == seat &&
               glm::distance(shape.centroid, ScreenOf(vehicle.WorldPos)) < 3.5f * PixelsPerUnit();
    });
    EXPECT_EQ(seats, vehicle.SeatCount - vehicle.VIPSeatCount) << "a place for every seat, VIP seats apart";

    // Slot 5 is locked with 4 free places: a plus in a dark bay.
    const GamePlayPorvantaPlatform* locked = sceneRoot->GetPlatformByIndex(5);
    ASSERT_FALSE(locked->IsUnlocked());
    EXPECT_TRUE(NearestOfColor(shapes, {0.17f, 0.18f, 0.21f, 1}, ScreenOf(locked->GetTransform().Position()),
                               PixelsPerUnit()));
}

TEST_F(BoardLooksTest, TheDisplayPutsEachAnnouncedLabelOnItsRootOverTheObjectThatAnnouncedIt) {
    uiCamera->GetTransform().SetPosition({100, 50, -10});
    uiCamera->SetOrthographicSize(400);
    test::RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GameViewPorvantaUI.prefab");
    GameViewPorvantaUI* hud = UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
    ASSERT_NE(hud, nullptr);
    UIManager::Instance().SetUICamera(uiCamera); // the window manager's start made a camera of its own
    ASSERT_NE(GameFacade::Instance().RetrieveMediator(GameViewPorvantaUIMediator::NAME), nullptr);
    const auto root = [](const engine::WeakRef<engine::GameObject>& object) {
        return &object->GetTransform();
    };
    engine.Frames(2);

    std::map<std::string, int> placed;
    for (const auto& sent : notifications) {
        SCOPED_TRACE(sent.name);
        glm::vec3 expected(0.0f);
        engine::GameObject* label = nullptr;
        if (const auto* atPoint = std::any_cast<BoardOverlay::LabelAtPoint>(&sent.body)) {
            label = atPoint->first;
            expected = atPoint->second;
        } else if (const auto* overObject = std::any_cast<BoardOverlay::LabelOverObject>(&sent.body)) {
            label = overObject->first;
            expected =
                sceneRoot->mapCamera->WorldToScreenPoint(overObject->second->GetTransform().Position());
        }
        ASSERT_NE(label, nullptr);
        const std::map<std::string, engine::Transform*> roots{
            {NotiName::CREATE_GARAGE_NUM, root(hud->garageNumRoot)},
            {NotiName::CREATE_CLOCK_NUM, root(hud->clockNumRoot)},
            {NotiName::CREATE_TUNNEL_NUM, root(hud->tunnelNumRoot)},
            {NotiName::CREATE_TRAFFIC_NUM, root(hud->stationNumRoot)},
            {NotiName::CREATE_VIP_SEAT, root(hud->VIPSeatRoot)},
            {NotiName::CREATE_VEHICLE_VIP_SEAT, root(hud->vehicleVIPSeatRoot)}};
        ASSERT_TRUE(roots.contains(sent.name));
        EXPECT_EQ(label->GetTransform().Parent(), roots.at(sent.name));
        const glm::vec3 shown = uiCamera->WorldToScreenPoint(label->GetTransform().Position());
        EXPECT_NEAR(shown.x, expected.x, 1e-2f);
        EXPECT_NEAR(shown.y, expected.y, 1e-2f);
        ++placed[sent.name];
    }
    EXPECT_EQ(placed[NotiName::CREATE_GARAGE_NUM], 3);
    EXPECT_EQ(placed[NotiName::CREATE_TUNNEL_NUM], 7);
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
}

namespace {

class PassengerLookTest : public BoardSceneTest {
protected:
    PassengerLookTest() { StartLevel(); }

    VehiclePassengerObject& Passenger(int32_t specie, bool vip, glm::vec3 at) {
        passengers.push_back(std::make_unique<VehiclePassengerEntity>(specie, 0, vip, 0));
        VehiclePassengerEntity& passenger = *passengers.back();
        auto* object = BoardPools::TakeComponent<VehiclePassengerObject>(
            passenger.GetResPath(), VehiclePassengerObject::POOL_CAPACITY);
        passenger.FillObject(object);
        object->Generated();
        object->GetTransform().SetPosition(at);
        return *object;
    }

    std::vector<std::unique_ptr<VehiclePassengerEntity>> passengers;
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
};

} // namespace

TEST_F(PassengerLookTest, APassengerIsAFigureInItsColourAtItsPlaceWithAGoldRingWhenVip) {
    struct Case {
        int32_t specie;
        bool vip;
    };
    const std::vector<Case> cases{{1, false}, {4, true}, {10, false}, {100, false}, {200, true}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        Passenger(cases[i].specie, cases[i].vip, {4.0f * static_cast<float>(i) + 6, 0, 20});
    engine.Frame();

    std::vector<std::pair<engine::Color, glm::vec2>> shapes; // colour and centre, in drawing order
    for (const auto& command : backend.LastFrame().Commands())
        if (const auto* polygon = std::get_if<engine::draw::FillPolygon>(&command)) {
            glm::vec2 sum(0.0f);
            for (const glm::vec2 p : polygon->points)
                sum += p;
            shapes.emplace_back(polygon->color, sum / static_cast<float>(polygon->points.size()));
        }
    const engine::Color gold{1.0f, 0.78f, 0.16f, 1};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(cases[i].specie));
        const glm::vec2 at(
            sceneRoot->mapCamera->WorldToScreenPoint({4.0f * static_cast<float>(i) + 6, 0, 20}));
        std::vector<engine::Color> here;
        for (const auto& [color, center] : shapes)
            if (glm::distance(center, at) < 2) here.push_back(color);
        ASSERT_GE(here.size(), 3u);
        EXPECT_EQ(here[0] == gold, cases[i].vip) << "the ring goes under the figure";
        EXPECT_NE(std::find(here.begin(), here.end(), BoardLooks::SpecieColor(cases[i].specie)), here.end());
    }
}
