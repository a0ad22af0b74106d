#include "level/BoardLooks.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlanePainter.h"
#include "engine/ui/Text.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardArt.h"
#include "level/ClockChainShow.h"
#include "level/FenceEntity.h"
#include "level/FenceObject.h"
#include "level/FenceSwitchEntity.h"
#include "level/FenceSwitchObject.h"
#include "level/GamePlayConstant.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/GarageObject.h"
#include "level/LevelCellGeometry.h"
#include "level/TrafficLightEntity.h"
#include "level/TrafficLightObject.h"
#include "level/TunnelEntity.h"
#include "level/TunnelObject.h"
#include "level/VehicleEntity.h"
#include "level/VehicleMap.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "shell/ConstDefine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <optional>

namespace merrowin {

using engine::Color;
using engine::PlanePainter;
using engine::Rect;
using V = GamePlayConstant::VehicleConst;

namespace {

using Art = BoardArt::Id;

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color FIRE_RED{0.82f, 0.1f, 0.08f, 1};
constexpr Color AMBULANCE_WHITE{0.97f, 0.97f, 0.97f, 1};
constexpr Color LAMP_GREEN{0.22f, 0.9f, 0.35f, 1};
constexpr Color LAMP_OFF{0.3f, 0.3f, 0.32f, 1};
constexpr Color DEFAULT_GROUND{0.42f, 0.6f, 0.45f, 1};
// Glass and lamps of a hidden vehicle, dimmed with its body.
constexpr Color HIDDEN_GLASS{0.45f, 0.47f, 0.52f, 1};

bool Shown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}
bool Shown(const engine::Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}
bool Shown(const engine::Transform* transform) {
    return transform && transform->GetGameObject().ActiveInHierarchy();
}

// The footprint (x along, z across) of a box model.
glm::vec2 Footprint(const engine::MeshRenderer& renderer) {
    const glm::vec3 size = renderer.localBounds.extents * 2.0f;
    return {size.x, size.z};
}

PlanePainter Painter(engine::DrawContext& context, const engine::Transform& transform) {
    return PlanePainter(context, transform.LocalToWorldMatrix(), engine::DrawSpace::World);
}
// Upright on the screen at the object's position, whatever its turn: figures, icons and numbers.
PlanePainter UprightPainter(engine::DrawContext& context, const engine::Transform& transform,
                            float scale = 1) {
    return PlanePainter(context,
                        glm::scale(glm::translate(glm::mat4(1.0f), transform.Position()), glm::vec3(scale)),
                        engine::DrawSpace::World);
}

// The three bodies the art has, by the footprint's length: a car, a van and a bus.
struct BodyArt {
    Art base, body, top, open;
};
BodyArt BodyOf(float length) {
    if (length < 4.2f) return {Art::Car4Base, Art::Car4Body, Art::Car4Top, Art::Car4Open};
    if (length < 5.5f) return {Art::Van6Base, Art::Van6Body, Art::Van6Top, Art::Van6Open};
    return {Art::Bus10Base, Art::Bus10Body, Art::Bus10Top, Art::Bus10Open};
}

// A padlock in the colour of its key.
void DrawLock(PlanePainter& painter, const Color& color) {
    BoardArt::Draw(painter, Art::LockShackle, {0, 0.3f}, {1.0f, 0.8f});
    BoardArt::Draw(painter, Art::LockBody, {0, -0.25f}, {1.3f, 1.05f}, color);
}

void DrawMapModel(engine::DrawContext& context, const VehicleObjectNoSeat& model,
                  const VehicleEntity* entity) {
    if (!model.meshRenderer) return;
    PlanePainter painter = Painter(context, model.meshRenderer->GetTransform());
    const glm::vec2 size = Footprint(*model.meshRenderer);
    const float length = size.x, width = size.y;
    const bool hidden = Shown(model.askObject) || (entity && (entity->Hide || entity->LockCar));
    const int32_t specie = entity ? entity->Specie : 0;
    const BodyArt art = BodyOf(length);

    BoardArt::Draw(painter, art.base, {0, 0}, size);
    if (!hidden && specie == V::FireStruckSpecie) {
        BoardArt::Draw(painter, Art::FireTruck, {0, 0}, size);
    } else if (!hidden && specie == V::AmbulanceSpecie) {
        BoardArt::Draw(painter, Art::Ambulance, {0, 0}, size);
    } else {
        BoardArt::Draw(painter, art.body, {0, 0}, size,
                       hidden ? BoardLooks::HIDDEN_COLOR : BoardLooks::SpecieColor(specie));
        BoardArt::Draw(painter, art.top, {0, 0}, size, hidden ? HIDDEN_GLASS : WHITE);
    }

    // The arrow, a small mark on the roof: the nose and windscreen already show the heading.
    if (Shown(model.directionArrow)) {
        const glm::vec2 mark(length * 0.05f, 0);
        const glm::vec2 markSize(std::min(1.0f, length * 0.26f), std::min(0.85f, width * 0.42f));
        if (Shown(model.directionNormalObj)) BoardArt::Draw(painter, Art::Arrow, mark, markSize);
        if (Shown(model.directionFastObj)) BoardArt::Draw(painter, Art::ArrowFast, mark, markSize);
        if (Shown(model.directionSwitchForwardObj)) // both ways: it turns round after each move
            BoardArt::Draw(painter, Art::ArrowSwitch, {0, 0}, {length * 0.6f, markSize.y});
    }
    if (Shown(model.askObject)) {
        PlanePainter upright = UprightPainter(context, model.meshRenderer->GetTransform());
        BoardArt::Draw(upright, Art::Ask, {0, 0}, glm::vec2(std::min(width, 1.8f)));
    }
    if (model.clockChainRoot && Shown(model.clockChainRoot)) { // two chains crossed over the body
        const float diagonal = std::sqrt(length * length + width * width) - 0.5f;
        const float angle = glm::degrees(std::atan2(width - 0.4f, length - 0.4f));
        BoardArt::Draw(painter, Art::Chain, {0, 0}, {diagonal, 0.42f}, WHITE, angle);
        BoardArt::Draw(painter, Art::Chain, {0, 0}, {diagonal, 0.42f}, WHITE, -angle);
    }
    for (const engine::MeshRenderer* light : {model.lightRenderer, model.lightRenderer2}) {
        if (!Shown(light)) continue;
        Color color = light->GetMaterial().GetColor();
        if (color.r > 0.95f && color.g > 0.95f && color.b > 0.95f) // the plain warning light: amber
            color = Color{1.0f, 0.62f, 0.1f, color.a};
        PlanePainter glow = Painter(context, light->GetTransform());
        BoardArt::Draw(glow, Art::Glow, {0, 0}, {1.1f, 1.1f}, color);
    }
    // The moves left, last so that nothing on the roof hides them: white digits on a red disc as wide
    // as the body, upright whatever the heading.
    if (Shown(model.ambulanceRoot) && model.txtAmbulanceStep) {
        PlanePainter upright = UprightPainter(context, model.ambulanceRoot->GetTransform());
        const float radius = std::max(width / 2 - 0.05f, 0.6f);
        BoardArt::Draw(upright, Art::BadgeRed, {0, 0}, glm::vec2(radius * 2));
        upright.DrawText(model.txtAmbulanceStep->GetText(), {0, 0}, radius * 1.3f, WHITE);
    }
}

// Parked, the body is open: its seats show, each filled by the passenger who sits on it.
void DrawParkedModel(engine::DrawContext& context, const VehicleObjectWithSeat& model,
                     const VehicleEntity* entity) {
    if (!model.meshRenderer) return;
    PlanePainter painter = Painter(context, model.meshRenderer->GetTransform());
    const glm::vec2 size = Footprint(*model.meshRenderer);
    const BodyArt art = BodyOf(size.x);
    BoardArt::Draw(painter, art.base, {0, 0}, size);
    BoardArt::Draw(painter, art.body, {0, 0}, size, BoardLooks::SpecieColor(entity ? entity->Specie : 0));
    BoardArt::Draw(painter, art.open, {0, 0}, size);
    const auto& seats = model.SeatList();
    const float seat = std::min(0.86f, size.y * 0.42f);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        PlanePainter at = Painter(context, seats[i]->GetTransform());
        const bool vip = entity && static_cast<int32_t>(i) < entity->VIPSeatCount;
        BoardArt::Draw(at, vip ? Art::SeatVip : Art::Seat, {0, 0}, glm::vec2(seat));
    }
}

} // namespace

namespace BoardLooks {

Color SpecieColor(int32_t specie) {
    if (specie == V::FireStruckSpecie) return FIRE_RED;
    if (specie == V::AmbulanceSpecie) return AMBULANCE_WHITE;
    if (specie < 1 || specie > static_cast<int32_t>(std::size(ConstDefine::VehicleUIColor)))
        return {0.6f, 0.6f, 0.6f, 1};
    const ConstDefine::VehicleColor& c = ConstDefine::VehicleUIColor[specie - 1];
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, 1.0f};
}

Color GroupColor(int32_t index) {
    static constexpr Color GROUPS[] = {{1.0f, 0.55f, 0.1f, 1}, {0.62f, 0.38f, 1.0f, 1},
                                       {0.1f, 0.8f, 0.72f, 1}, {1.0f, 0.42f, 0.7f, 1},
                                       {0.7f, 0.9f, 0.15f, 1}, {0.35f, 0.6f, 1.0f, 1}};
    const auto count = static_cast<int32_t>(std::size(GROUPS));
    return GROUPS[((index % count) + count) % count];
}

} // namespace BoardLooks

void VehicleLook::Draw(engine::DrawContext& context) {
    const VehicleObject* vehicle = GetGameObject().GetComponent<VehicleObject>();
    if (!vehicle) return;
    const VehicleEntity* entity = vehicle->Entity();
    if (Shown(vehicle->noSeatVehicle))
        DrawMapModel(context, *vehicle->noSeatVehicle, entity);
    else if (Shown(vehicle->withSeatVehicle))
        DrawParkedModel(context, *vehicle->withSeatVehicle, entity);
    const Color keyColor = BoardLooks::GroupColor(entity ? entity->KeyCarIndex : 0);
    if (Shown(vehicle->lockObj)) {
        PlanePainter upright = UprightPainter(context, vehicle->lockObj->GetTransform());
        DrawLock(upright, keyColor);
    }
    if (Shown(vehicle->keyObj)) {
        PlanePainter upright = UprightPainter(context, vehicle->keyObj->GetTransform());
        BoardArt::Draw(upright, Art::Key, {0, 0}, {1.7f, 0.9f}, keyColor);
    }
}

void PassengerLook::Draw(engine::DrawContext& context) {
    const VehiclePassengerObject* passenger = GetGameObject().GetComponent<VehiclePassengerObject>();
    if (!passenger || !Shown(passenger->meshRenderer)) return;
    // A figure standing upright on the screen, its feet at its place, as large as its object is.
    PlanePainter painter = UprightPainter(context, GetTransform(), GetTransform().LossyScale().x);
    const int32_t specie = passenger->Specie();
    const VehiclePassengerEntity* entity = passenger->Entity();
    const bool seated = entity && entity->VehicleId > 0;
    // A seated one is drawn smaller and centred on its seat, which it fills.
    const glm::vec2 figure = seated ? glm::vec2(1.05f, 1.56f) : glm::vec2(1.3f, 1.95f);
    const glm::vec2 center(0, seated ? -0.18f : 0.72f);
    if (passenger->IsVIPSeat() && !seated)
        BoardArt::Draw(painter, Art::PersonRing, {0, -0.1f}, {1.6f, 0.75f});
    BoardArt::Draw(painter, seated ? Art::PersonSeated : Art::PersonBody, center, figure,
                   BoardLooks::SpecieColor(specie));
    BoardArt::Draw(painter, Art::PersonHead, center, figure);
    // What the head wears tells the fire crew, the patients, the second line and the VIPs apart.
    if (specie == V::FireStruckSpecie)
        BoardArt::Draw(painter, Art::PersonHelmet, center, figure);
    else if (specie == V::AmbulanceSpecie)
        BoardArt::Draw(painter, Art::PersonMedic, center, figure);
    else if (entity && !entity->isLeftQueue)
        BoardArt::Draw(painter, Art::PersonCap, center, figure);
    if (passenger->IsVIPSeat()) BoardArt::Draw(painter, Art::PersonCrown, center, figure);
}

void GarageLook::Draw(engine::DrawContext& context) {
    PlanePainter painter = Painter(context, GetTransform());
    // A shed whose roll-up door (+x) is the side it releases vehicles from.
    BoardArt::Draw(painter, Art::Garage, {0, 0}, {V::GarageSize.x, V::GarageSize.z});
}

void TunnelLook::Draw(engine::DrawContext& context) {
    const TunnelObject* tunnel = GetGameObject().GetComponent<TunnelObject>();
    PlanePainter painter = Painter(context, GetTransform());
    const glm::vec2 size(V::TunnelHeadSize.x, V::TunnelHeadSize.z);
    // A stone portal with its two mouths: the head exit (+x) and the body exit (-z).
    BoardArt::Draw(painter, Art::Tunnel, {0, 0}, size);
    if (!tunnel) return;
    const TunnelEntity* entity = tunnel->Entity();
    const bool running = entity && tunnel->countDownTime > 0;
    const bool headLit = running && entity->GetTurnOnLightState() == TunnelLightState::Head;
    // The lamp over the exit that releases next is lit.
    BoardArt::Draw(painter, Art::Lamp, {1.05f, 1.05f}, {0.8f, 0.8f}, headLit ? LAMP_GREEN : LAMP_OFF);
    BoardArt::Draw(painter, Art::Lamp, {-1.05f, -1.05f}, {0.8f, 0.8f},
                   running && !headLit ? LAMP_GREEN : LAMP_OFF);
}

void TrafficLightLook::Draw(engine::DrawContext& context) {
    const TrafficLightObject* light = GetGameObject().GetComponent<TrafficLightObject>();
    if (!light || !light->root) return;
    if (light->joint && light->joint->GetTransform().ChildCount() > 0) {
        // The boom across the lane, foreshortened as it rises.
        const engine::Transform& rail = *light->joint->GetTransform().GetChild(0);
        const glm::vec3 railSize = GetTrafficLightSize(light->trafficLightStyle);
        PlanePainter arm = Painter(context, rail);
        BoardArt::Draw(arm, Art::Barrier, {0, 0}, {railSize.x, std::max(railSize.z, 0.45f)});
    }
    PlanePainter base = Painter(context, *light->root);
    BoardArt::Draw(base, Art::LightBase, {0, 0}, {V::TrafficLightSizeBase.x, V::TrafficLightSizeBase.z});
    // The signal head, upright: red on the left, green on the right, the countdown between them.
    const TrafficLightEntity* entity = light->Entity();
    const bool open = entity && entity->trafficLightState == TrafficLightState::Opened;
    PlanePainter head = UprightPainter(context, *light->root);
    BoardArt::Draw(head, Art::LightHead, {0, 0}, {2.7f, 1.25f});
    if (entity)
        BoardArt::Draw(head, open ? Art::LampGreen : Art::LampRed, {open ? 0.95f : -0.95f, 0},
                       {0.75f, 0.75f});
}

void FenceLook::Draw(engine::DrawContext& context) {
    const FenceObject* fence = GetGameObject().GetComponent<FenceObject>();
    if (!fence) return;
    // It sinks into the ground to go: fade it as it goes down.
    const float sunk = std::clamp(1.0f + GetTransform().Position().y / V::FenceSize.y, 0.0f, 1.0f);
    if (!(sunk > 0)) return;
    const Color color =
        BoardLooks::GroupColor(fence->Entity() ? fence->Entity()->GroupId() : 0).WithAlpha(sunk);
    for (const engine::MeshRenderer* half : {fence->meshRender1, fence->meshRender2}) {
        if (!Shown(half)) continue;
        PlanePainter painter = Painter(context, half->GetTransform());
        const glm::vec2 size = Footprint(*half);
        // The barrier's length runs across the lane (z); the art lies along its x.
        BoardArt::Draw(painter, Art::Fence, {0, 0}, {size.y, size.x}, color, 90);
        BoardArt::Draw(painter, Art::FenceStripes, {0, 0}, {size.y, size.x}, WHITE.WithAlpha(sunk), 90);
    }
}

void FenceSwitchLook::Draw(engine::DrawContext& context) {
    const FenceSwitchObject* fenceSwitch = GetGameObject().GetComponent<FenceSwitchObject>();
    if (!fenceSwitch || !fenceSwitch->platform) return;
    const Color color = BoardLooks::GroupColor(fenceSwitch->Entity() ? fenceSwitch->Entity()->GroupId() : 0);
    PlanePainter painter = Painter(context, fenceSwitch->platform->GetTransform());
    const glm::vec2 size(V::FenceSwitch.x, V::FenceSwitch.z);
    BoardArt::Draw(painter, Art::Switch, {0, 0}, size, color);
    // The button stands up while the switch still holds its fences.
    if (Shown(fenceSwitch->boundFence))
        BoardArt::Draw(painter, Art::SwitchButton, {0, 0}, glm::vec2(size.y * 0.75f), color);
}

void PlatformLook::Draw(engine::DrawContext& context) {
    const GamePlayPorvantaPlatform* slot = GetGameObject().GetComponent<GamePlayPorvantaPlatform>();
    if (!slot) return;
    PlanePainter painter = Painter(context, GetTransform());
    const engine::MeshRenderer* renderer = slot->renderUnlocked ? slot->renderUnlocked : slot->renderLocked;
    if (!renderer) return;
    const glm::vec2 size = Footprint(*renderer);
    // The bay reaches over half the gap to each neighbour, so the row reads as one painted strip.
    const float gap = std::max(GamePlayAnimationParam::Instance().PlatformSize.y, 0.0f);
    const glm::vec2 bay(size.x + gap, size.y);
    // The art's bay opens at its right edge, which faces the road (-z); the slot's length runs along z.
    const auto drawBay = [&](Art art, const Color& tint) {
        BoardArt::Draw(painter, art, {0, 0}, {bay.y, bay.x}, tint, -90);
    };
    if (Shown(slot->unlockedObj)) {
        drawBay(slot->VipLook() ? Art::BayVip : Art::Bay, WHITE);
    } else if (Shown(slot->lockedObj)) {
        switch (slot->LockedLook()) {
        case GamePlayPorvantaPlatform::LockedFace::Vip:
            drawBay(Art::BayVipLocked, WHITE);
            break;
        case GamePlayPorvantaPlatform::LockedFace::Offered:
            drawBay(Art::BayBuy, WHITE);
            break;
        case GamePlayPorvantaPlatform::LockedFace::Closed:
            drawBay(Art::BayLocked, WHITE);
            break;
        }
    }
    // The flash on the last free bay: a red frame with a warning sign, "one place left".
    if (Shown(slot->warningRoot) && slot->warningRenderer) {
        const float alpha = slot->warningRenderer->GetMaterial().GetColor().a;
        drawBay(Art::BayWarning, WHITE.WithAlpha(std::clamp(alpha * 1.25f, 0.0f, 1.0f)));
    }
}

void GroundLook::Draw(engine::DrawContext& context) {
    const engine::MeshRenderer* ground = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!ground) return;
    const engine::Material& material = ground->GetMaterial();
    const Color color =
        material.HasProperty("_StartColor") ? material.GetColor("_StartColor") : DEFAULT_GROUND;
    // The grass reaches as far as the camera sees, whatever the window's shape.
    context.list.FillRect({0, 0, context.view.screen.x, context.view.screen.y}, color.WithAlpha(1));
    // The car park: asphalt tiles over the board with a kerb round them and bays painted along the
    // long sides.
    const engine::Transform* parent = GetTransform().Parent();
    const GamePlayVehicleObj* root =
        parent ? parent->GetGameObject().GetComponent<GamePlayVehicleObj>() : nullptr;
    if (!root || !root->worldTransform) return;
    const PlaneRect map = VehicleMap::GetMapRect();
    PlanePainter painter = Painter(context, *root->worldTransform);
    // The tiles' marks fall on the grid's corners: a tile starts a margin before the board.
    constexpr float MARGIN = 1.0f, TILE = 8.0f, KERB = 0.5f;
    const Rect lot{map.xMin - MARGIN, map.yMin - MARGIN, map.width + 2 * MARGIN, map.height + 2 * MARGIN};
    for (float y = lot.y; y < lot.y + lot.height - 0.01f; y += TILE)
        for (float x = lot.x; x < lot.x + lot.width - 0.01f; x += TILE) {
            // A tile cut by the lot's edge shows only its part there.
            const glm::vec2 tile(std::min(TILE, lot.x + lot.width - x),
                                 std::min(TILE, lot.y + lot.height - y));
            BoardArt::Draw(painter, Art::Asphalt, glm::vec2(x, y) + tile / 2.0f, tile, WHITE, 0,
                           {0, 1 - tile.y / TILE, tile.x / TILE, tile.y / TILE});
        }
    for (float x = lot.x; x < lot.x + lot.width - 0.01f; x += TILE) {
        const float width = std::min(TILE, lot.x + lot.width - x);
        const Rect part{0, 0, width / TILE, 1};
        BoardArt::Draw(painter, Art::Bays, {x + width / 2, lot.y + KERB + 0.7f}, {width, 1.4f}, WHITE, 180,
                       part);
        BoardArt::Draw(painter, Art::Bays, {x + width / 2, lot.y + lot.height - KERB - 0.7f}, {width, 1.4f},
                       WHITE, 0, part);
    }
    const glm::vec2 centre(lot.x + lot.width / 2, lot.y + lot.height / 2);
    BoardArt::Draw(painter, Art::Kerb, {centre.x, lot.y}, {lot.width + KERB, KERB});
    BoardArt::Draw(painter, Art::Kerb, {centre.x, lot.y + lot.height}, {lot.width + KERB, KERB});
    BoardArt::Draw(painter, Art::Kerb, {lot.x, centre.y}, {lot.height + KERB, KERB}, WHITE, 90);
    BoardArt::Draw(painter, Art::Kerb, {lot.x + lot.width, centre.y}, {lot.height + KERB, KERB}, WHITE, 90);
}

void RoadLook::Draw(engine::DrawContext& context) {
    PlanePainter painter = Painter(context, GetTransform());
    // Across the whole board and beyond its sides, where vehicles leave it; behind it (+z) the
    // pavement where the passengers queue and the bays stand.
    constexpr float HALF_LENGTH = 60.0f, TILE = 10.0f, PAVEMENT = 30.0f;
    for (float x = -HALF_LENGTH; x < HALF_LENGTH; x += TILE) {
        for (float z = WIDTH / 2; z < WIDTH / 2 + PAVEMENT; z += TILE)
            BoardArt::Draw(painter, Art::Pavement, {x + TILE / 2, z + TILE / 2}, {TILE, TILE});
        BoardArt::Draw(painter, Art::Road, {x + TILE / 2, 0}, {TILE, WIDTH + 0.6f});
    }
}

} // namespace merrowin
