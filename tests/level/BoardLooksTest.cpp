/*
 * Draws a filled level, or a row of passengers, into a recording backend and checks the sprites
 * that were recorded. The recorded commands become a list of placed sprites, which the tests
 * search by name and by distance from a world position projected through the map camera. Draw
 * order is read from each sprite's place in the command list. Changes to the scene show up only
 * after another frame has been drawn, because each list is a snapshot. One test follows the labels
 * instead, from the notification that announces them to their place on the display.
 */
#include "level/BoardLooks.h"

#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "level/BoardArt.h"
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
#include <span>
#include <string>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

// One drawn image, copied out of the frame so that it stays usable after later frames are drawn.
// The rectangle is the unrotated one, and the rotation in degrees turns it about its centre.
struct Placed {
    std::string name;
    engine::Rect rect;
    float rotation;
    engine::Color tint;
    std::size_t index; // place in the frame
};

// Commands that are not images are skipped but still counted in the index. A fill followed by two
// images gives indexes 1 and 2, so indexes compare correctly with every other command of the
// frame.
std::vector<Placed> Sprites(std::span<const engine::DrawCommand> commands) {
    std::vector<Placed> sprites;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (const auto* image = std::get_if<engine::draw::Image>(&commands[i]))
            sprites.push_back({image->sprite->Name(), image->rect, image->rotation, image->tint, i});
    return sprites;
}

// The sprite of that name whose centre is nearest the point, within `radius` pixels.
std::optional<Placed> Nearest(const std::vector<Placed>& sprites, std::string_view name, glm::vec2 point,
                              float radius) {
    std::optional<Placed> best;
    // Starting from the radius makes one comparison serve both as the limit and as the search for
    // the minimum. A sprite exactly at the radius does not count, and of two equally near ones the
    // first drawn wins.
    float bestDistance = radius;
    for (const Placed& sprite : sprites)
        if (sprite.name == name && glm::distance(sprite.rect.Center(), point) < bestDistance) {
            best = sprite;
            bestDistance = glm::distance(sprite.rect.Center(), point);
        }
    return best;
}

// A whole fixture level on its scene root, drawn through its map camera by the recording backend.
class BoardLooksTest : public BoardSceneTest {
protected:
    // The level has to start before the fill, because that is what sets the scene root used here.
    // The tests rely on the slots made last: 1 and 4 can be parked on, and 5 is locked.
    BoardLooksTest() {
        uiCamera->SetDepth(1); // the display over the board, as in the game
        StartLevel();
        board = fixture.Fill(sceneRoot->worldTransform, sceneRoot->mapCamera);
        sceneRoot->CreatePlatform(1, 8, 4, false);
    }
    // Runs before the base destructor stops the level, so the objects go back while the scene root
    // and the engine still exist.
    ~BoardLooksTest() override { board->Clear(); }

    std::vector<Placed> Frame() {
        engine.Frame();
        return Sprites(backend.LastFrame().Commands());
    }
    // The conversion to two components drops the depth, leaving pixels that compare directly with
    // sprite rectangles.
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(sceneRoot->mapCamera->WorldToScreenPoint(world));
    }
    // The vertical scale stands for both directions wherever a test turns world units into pixels.
    float PixelsPerUnit() const { return sceneRoot->mapCamera->View().PixelsPerUnit().y; }

    merrowin::testing::FixtureCells fixture{"large.json"};
    std::unique_ptr<VehicleMap> board;
    // Declared before the drawer, which holds on to it, so that it is built first and destroyed
    // last.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
};

// A hidden or locked vehicle must not give its colour away, so both flags override the specie.
engine::Color BodyColorOf(const VehicleEntity& vehicle) {
    return vehicle.Hide || vehicle.LockCar ? BoardLooks::HIDDEN_COLOR
                                           : BoardLooks::SpecieColor(vehicle.Specie);
}

std::string BodyOf(const VehicleEntity& vehicle) {
    // The same rule as for the colour applies to the shape: a hidden fire truck or ambulance is
    // expected with the plain body of its category, since the special body would reveal what it
    // is.
    const bool hidden = vehicle.Hide || vehicle.LockCar;
    if (!hidden && vehicle.Specie == GamePlayConstant::VehicleConst::FireStruckSpecie)
        return "board_firetruck";
    if (!hidden && vehicle.Specie == GamePlayConstant::VehicleConst::AmbulanceSpecie)
        return "board_ambulance";
    switch (vehicle.Cell.category) {
    case VehicleCategory::Vehicle4:
        return "board_car4_body";
    case VehicleCategory::Vehicle6:
        return "board_van6_body";
    default:
        return "board_bus10_body";
    }
}

// The signs pick the corner, and the half extents are turned about the centre. A 40 by 20 sprite
// rotated by 90 degrees has half extents (20, 10) for signs 1 and 1, which turn into an offset of
// (-10, 20).
glm::vec2 Corner(const Placed& sprite, float sx, float sy) {
    const float turn = glm::radians(sprite.rotation);
    const glm::vec2 half(sprite.rect.width / 2 * sx, sprite.rect.height / 2 * sy);
    return sprite.rect.Center() + glm::vec2(half.x * std::cos(turn) - half.y * std::sin(turn),
                                            half.x * std::sin(turn) + half.y * std::cos(turn));
}

} // namespace

TEST_F(BoardLooksTest, EverySpriteOfAVehicleLiesInsideItsCellItsBodyInItsColourFacingItsHeading) {
    for (int id = 0; id < static_cast<int>(BoardArt::Id::Count); ++id) // every sprite is in the atlas
        EXPECT_EQ(BoardArt::Get(static_cast<BoardArt::Id>(id)).Name(),
                  BoardArt::Name(static_cast<BoardArt::Id>(id)));
    const float ppu = PixelsPerUnit();
    int hidden = 0, checked = 0;
    for (const auto& vehicle : board->VehicleEntities()) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle->Id) + " colour " + std::to_string(vehicle->Specie));
        auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj());
        ASSERT_NE(object, nullptr);
        auto* look = object->GetGameObject().GetComponent<VehicleLook>();
        ASSERT_NE(look, nullptr);
        // The vehicle's look alone, as the frame draws it.
        engine::DrawList list;
        const engine::OrthographicView view = sceneRoot->mapCamera->View();
        // Drawing into a list of its own keeps out the sprites of neighbouring vehicles, which
        // would otherwise fail the bounds check below.
        engine::DrawContext context{list, *sceneRoot->mapCamera, view, backend};
        look->Draw(context);
        const std::vector<Placed> sprites = Sprites(list.Commands());
        ASSERT_GE(sprites.size(), 2u);
        hidden += vehicle->Hide || vehicle->LockCar;

        const glm::vec2 center = ScreenOf(vehicle->WorldPos);
        // The heading is found by projecting a second point one step ahead, so the check works in
        // screen space whatever the camera's orientation. The side axis is the heading turned by a
        // quarter: (1, 0) gives (0, 1).
        const glm::vec2 heading =
            glm::normalize(ScreenOf(vehicle->WorldPos + vehicle->WorldForward) - center);
        const glm::vec2 side(-heading.y, heading.x);
        const glm::vec3 size = GetVehicleSize(vehicle->Cell.category);
        for (const Placed& sprite : sprites) {
            SCOPED_TRACE(sprite.name);
            for (const float sx : {-1.0f, 1.0f})
                for (const float sy : {-1.0f, 1.0f}) {
                    const glm::vec2 corner = Corner(sprite, sx, sy) - center;
                    // Corners are measured along the vehicle's own axes, so a turned vehicle is
                    // held to its real outline and not to an upright box. The slack is 0.02 world
                    // units: a length of 4 at 50 pixels per unit allows (2 + 0.02) * 50 = 101
                    // pixels from the centre.
                    EXPECT_LE(std::fabs(glm::dot(corner, heading)), (size.x / 2 + 0.02f) * ppu)
                        << "past its cell";
                    EXPECT_LE(std::fabs(glm::dot(corner, side)), (size.z / 2 + 0.02f) * ppu)
                        << "past its cell";
                }
        }
        // The small radius of 0.2 units also proves that the body is centred on the vehicle's
        // position.
        const auto body = Nearest(sprites, BodyOf(*vehicle), center, 0.2f * ppu);
        ASSERT_TRUE(body) << "no body of its kind at its place";
        EXPECT_NEAR(body->rect.width, size.x * ppu, 0.5f);
        EXPECT_NEAR(body->rect.height, size.z * ppu, 0.5f);
        // The art's nose is its right edge: turned to the heading.
        const float angle = glm::radians(body->rotation);
        // A dot product above 0.99 lets the two directions differ by about 8 degrees at most, and
        // a body facing backwards gives a value near -1.
        EXPECT_GT(glm::dot(glm::vec2(std::cos(angle), std::sin(angle)), heading), 0.99f);
        // The fire truck and ambulance names do not end this way, so their tint is left unchecked.
        if (body->name.ends_with("_body")) {
            EXPECT_EQ(body->tint, BodyColorOf(*vehicle));
        }
        ++checked;
    }
    // The loop would pass on an empty board, so these totals make sure that it really examined
    // vehicles, hidden ones among them.
    EXPECT_GT(checked, 20);
    EXPECT_GT(hidden, 0) << "the fixture level has hidden vehicles";
}

TEST_F(BoardLooksTest, TheGroundGoesFirstThenSlotsThenTheBoardWithVehiclesOverTheirBlocks) {
    // The frame must be drawn before the backend's commands are read below, since both views have
    // to describe the same frame for the indexes to compare.
    const std::vector<Placed> sprites = Frame();
    // The grass spreads over the whole view, under everything.
    const auto commands = backend.LastFrame().Commands();
    ASSERT_FALSE(commands.empty());
    const auto* ground = std::get_if<engine::draw::FillRect>(&commands.front());
    ASSERT_NE(ground, nullptr);
    const glm::vec2 screen = engine.GetScreen().Size();
    EXPECT_EQ(ground->rect, (engine::Rect{0, 0, screen.x, screen.y}));

    // A slot's bay is drawn before any vehicle body, over the car park's asphalt.
    const GamePlayPorvantaPlatform* slot = sceneRoot->GetPlatformByIndex(1);
    ASSERT_NE(slot, nullptr);
    const auto bay =
        Nearest(sprites, "board_bay", ScreenOf(slot->GetTransform().Position()), PixelsPerUnit());
    ASSERT_TRUE(bay) << "unlocked slot 1 shows an open bay";
    const VehicleEntity& vehicle = *board->VehicleEntities().front();
    const auto body = Nearest(sprites, BodyOf(vehicle), ScreenOf(vehicle.WorldPos), 0.5f * PixelsPerUnit());
    ASSERT_TRUE(body);
    // A lower index means drawn earlier and therefore underneath.
    EXPECT_LT(bay->index, body->index);
    // The search returns the earliest asphalt sprite of the frame.
    const auto asphalt = std::find_if(sprites.begin(), sprites.end(),
                                      [](const Placed& sprite) { return sprite.name == "board_asphalt"; });
    ASSERT_NE(asphalt, sprites.end());
    EXPECT_LT(asphalt->index, bay->index);
}

TEST_F(BoardLooksTest, AParkedVehicleShowsItsSeatsOpenALockedSlotItsPadlockAndTheLastFreeBayItsWarning) {
    VehicleEntity* vehicle = nullptr;
    // The first vehicle is taken as a fallback, and each later one with VIP seats replaces it. The
    // result is the last vehicle with VIP seats, or the first of the board if there is none.
    for (const auto& candidate : board->VehicleEntities())
        if (candidate->VIPSeatCount > 0 || !vehicle) vehicle = candidate.get();
    ASSERT_NE(vehicle, nullptr);
    auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj());
    ASSERT_NE(object, nullptr);
    // The open state and the warning are both set before the single frame below, which has to show
    // them together.
    object->ChangeState(VehicleState::WithSeat);
    GamePlayPorvantaPlatform* last = sceneRoot->GetPlatformByIndex(4);
    last->DoColorWarning();
    const std::vector<Placed> sprites = Frame();
    // Counts sprites of a name within a radius given in world units. It reads the list captured
    // above, so it keeps describing the first frame even after another is drawn.
    const auto near = [&](std::string_view name, glm::vec2 at, float radius) {
        return std::count_if(sprites.begin(), sprites.end(), [&](const Placed& sprite) {
            return sprite.name == name && glm::distance(sprite.rect.Center(), at) < radius * PixelsPerUnit();
        });
    };
    const glm::vec2 at = ScreenOf(vehicle->WorldPos);
    // VIP seats are part of the seat count, so they are subtracted: 10 seats with 2 VIP ones must
    // show 8 plain and 2 VIP sprites. The radius of 3.5 units takes in seats spread along the
    // vehicle.
    EXPECT_EQ(near("board_seat", at, 3.5f), vehicle->SeatCount - vehicle->VIPSeatCount);
    EXPECT_EQ(near("board_seat_vip", at, 3.5f), vehicle->VIPSeatCount);
    // The sum over the three open bodies works for whichever category was picked, and a total of 1
    // also rules out two bodies drawn on top of each other.
    EXPECT_EQ(near("board_car4_open", at, 0.2f) + near("board_van6_open", at, 0.2f) +
                  near("board_bus10_open", at, 0.2f),
              1);

    // Slot 5 is locked with 4 free places: a bay offered for sale when a tap offers it, else closed.
    const GamePlayPorvantaPlatform* locked = sceneRoot->GetPlatformByIndex(5);
    ASSERT_FALSE(locked->IsUnlocked());
    const bool offered = locked->LockedLook() == GamePlayPorvantaPlatform::LockedFace::Offered;
    EXPECT_EQ(near(offered ? "board_bay_buy" : "board_bay_locked",
                   ScreenOf(locked->GetTransform().Position()), 0.5f),
              1);
    EXPECT_EQ(near("board_bay_warning", ScreenOf(last->GetTransform().Position()), 0.5f), 1);
    // A fresh frame is needed here, as the earlier list would still contain the warning.
    last->ResetColor();
    const std::vector<Placed> after = Frame();
    EXPECT_TRUE(std::none_of(after.begin(), after.end(),
                             [](const Placed& sprite) { return sprite.name == "board_bay_warning"; }));
}

TEST_F(BoardLooksTest, TheDisplayPutsEachAnnouncedLabelOnItsRootOverTheObjectThatAnnouncedIt) {
    // The offset and the size make the display's coordinates differ from board pixels, so a label
    // placed without converting through this camera would miss its expected point.
    uiCamera->GetTransform().SetPosition({100, 50, -10});
    uiCamera->SetOrthographicSize(400);
    // The layout has to be registered before the window is opened from it.
    test::RegisterShippedLayout(engine.GetPrefabs(),
                                "Assets/Game/GameRes/Prefabs/UI/Windows/GameViewPorvantaUI.prefab");
    GameViewPorvantaUI* hud = UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
    ASSERT_NE(hud, nullptr);
    UIManager::Instance().SetUICamera(uiCamera); // the window manager's start made a camera of its own
    ASSERT_NE(GameFacade::Instance().RetrieveMediator(GameViewPorvantaUIMediator::NAME), nullptr);
    const auto root = [](const engine::WeakRef<engine::GameObject>& object) {
        return &object->GetTransform();
    };
    // The board was filled in the constructor, but its labels are announced only once frames run.
    // The window and its mediator therefore exist in time to receive them.
    engine.Frames(2);

    std::map<std::string, int> placed;
    for (const auto& sent : notifications) {
        SCOPED_TRACE(sent.name);
        glm::vec3 expected(0.0f);
        engine::GameObject* label = nullptr;
        // A notification carries either a ready screen point or an object whose position is
        // projected through the map camera. The pointer form of the cast gives null for the wrong
        // type, so a body of neither kind leaves the label null and stops the test at the
        // assertion.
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
        // Checked first because looking up an unknown name with at would throw.
        ASSERT_TRUE(roots.contains(sent.name));
        EXPECT_EQ(label->GetTransform().Parent(), roots.at(sent.name));
        // The label's position is taken back to pixels through the display's camera, so both
        // cameras must agree on the point to within 0.01 pixel.
        const glm::vec3 shown = uiCamera->WorldToScreenPoint(label->GetTransform().Position());
        EXPECT_NEAR(shown.x, expected.x, 1e-2f);
        EXPECT_NEAR(shown.y, expected.y, 1e-2f);
        ++placed[sent.name];
    }
    // These counts keep the loop from passing when nothing was announced. An absent name reads as
    // 0 and fails.
    EXPECT_EQ(placed[NotiName::CREATE_GARAGE_NUM], 3);
    EXPECT_EQ(placed[NotiName::CREATE_TUNNEL_NUM], 7);
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
}

namespace {

// Needs only a level in play and no board, so the passengers are the objects under test in the
// frame.
class PassengerLookTest : public BoardSceneTest {
protected:
    PassengerLookTest() { StartLevel(); }

    VehiclePassengerObject& Passenger(int32_t specie, bool vip, glm::vec3 at) {
        // Entities are held by pointer so that their addresses stay the same when the vector
        // grows.
        passengers.push_back(std::make_unique<VehiclePassengerEntity>(specie, 0, vip, 0));
        VehiclePassengerEntity& passenger = *passengers.back();
        auto* object = BoardPools::TakeComponent<VehiclePassengerObject>(
            passenger.GetResPath(), VehiclePassengerObject::POOL_CAPACITY);
        // The entity is linked before the object is told that it was generated, and the position
        // is set last.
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
    // Each case is one passenger, placed 4 units apart at x = 6, 10, 14, 18 and 22. Specie 100 is
    // the one expected with a helmet and 200 the one with a medic sign, while VIP varies
    // separately from both.
    const std::vector<Case> cases{{1, false}, {4, true}, {10, false}, {100, false}, {200, true}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        Passenger(cases[i].specie, cases[i].vip, {4.0f * static_cast<float>(i) + 6, 0, 20});
    engine.Frame();

    const std::vector<Placed> sprites = Sprites(backend.LastFrame().Commands());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(cases[i].specie));
        const glm::vec2 at(
            sceneRoot->mapCamera->WorldToScreenPoint({4.0f * static_cast<float>(i) + 6, 0, 20}));
        std::vector<Placed> here;
        // All passengers share one frame, so each one's sprites are picked out by distance. The 40
        // pixels must cover a whole figure without reaching its neighbour 4 units away. The list
        // keeps draw order, which makes its first entry the lowest sprite.
        for (const Placed& sprite : sprites)
            if (glm::distance(sprite.rect.Center(), at) < 40) here.push_back(sprite);
        ASSERT_GE(here.size(), 2u);
        // Comparing two truth values checks both directions: a VIP must have the ring first, and
        // anyone else must not.
        EXPECT_EQ(here[0].name == "board_person_ring", cases[i].vip) << "the ring goes under the figure";
        const auto has = [&](std::string_view name) {
            return std::any_of(here.begin(), here.end(), [&](const Placed& s) { return s.name == name; });
        };
        const auto body = std::find_if(here.begin(), here.end(),
                                       [](const Placed& s) { return s.name == "board_person_body"; });
        ASSERT_NE(body, here.end());
        EXPECT_EQ(body->tint, BoardLooks::SpecieColor(cases[i].specie));
        EXPECT_LT(body->rect.y, at.y) << "standing on its place";
        EXPECT_EQ(has("board_person_crown"), cases[i].vip);
        EXPECT_EQ(has("board_person_helmet"), cases[i].specie == 100);
        EXPECT_EQ(has("board_person_medic"), cases[i].specie == 200);
    }
}
