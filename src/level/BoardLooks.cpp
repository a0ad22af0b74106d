#include "level/BoardLooks.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlanePainter.h"
#include "engine/ui/Text.h"
#include "level/ClockChainShow.h"
#include "level/FenceEntity.h"
#include "level/FenceObject.h"
#include "level/FenceSwitchEntity.h"
#include "level/FenceSwitchObject.h"
#include "level/GamePlayConstant.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GarageObject.h"
#include "level/LevelCellGeometry.h"
#include "level/TrafficLightEntity.h"
#include "level/TrafficLightObject.h"
#include "level/TunnelEntity.h"
#include "level/TunnelObject.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehicleObjectWithSeat.h"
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

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1.0f, 0.78f, 0.16f, 1};
constexpr Color DARK_GLASS{0.12f, 0.15f, 0.2f, 1};
constexpr Color FIRE_RED{0.82f, 0.1f, 0.08f, 1};
constexpr Color AMBULANCE_WHITE{0.97f, 0.97f, 0.97f, 1};
constexpr Color CROSS_RED{0.9f, 0.12f, 0.12f, 1};
constexpr Color STEEL{0.56f, 0.58f, 0.62f, 1};
constexpr Color LAMP_GREEN{0.22f, 0.9f, 0.35f, 1};
constexpr Color LAMP_RED{0.96f, 0.2f, 0.18f, 1};
constexpr Color LAMP_OFF{0.3f, 0.3f, 0.32f, 1};
constexpr Color DEFAULT_GROUND{0.42f, 0.6f, 0.45f, 1};

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Darker(const Color& c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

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
// Upright on the screen at the object's position, whatever its turn: icons and numbers.
PlanePainter UprightPainter(engine::DrawContext& context, const engine::Transform& transform) {
    return PlanePainter(context, glm::translate(glm::mat4(1.0f), transform.Position()),
                        engine::DrawSpace::World);
}

// A body with a rim, darker than the body unless given.
void FillWithRim(PlanePainter& painter, glm::vec2 size, float radius, float rim, const Color& color,
                 const std::optional<Color>& rimColor = std::nullopt) {
    painter.FillRect(Rect::FromCenter({0, 0}, size), radius, rimColor.value_or(Darker(color, 0.55f)));
    painter.FillRect(Rect::FromCenter({0, 0}, size - glm::vec2(2 * rim)), std::max(radius - rim, 0.0f),
                     color);
}

void DrawLock(PlanePainter& painter, const Color& color) {
    painter.FillEllipse({0, 0.32f}, {0.4f, 0.4f}, STEEL);
    painter.FillEllipse({0, 0.32f}, {0.22f, 0.22f}, BoardLooks::HIDDEN_COLOR);
    painter.FillRect({-0.55f, -0.55f, 1.1f, 0.8f}, 0.12f, color);
    painter.FillEllipse({0, -0.15f}, {0.12f, 0.12f}, BoardLooks::HIDDEN_COLOR);
}

void DrawKey(PlanePainter& painter, const Color& color) {
    painter.FillEllipse({-0.4f, 0}, {0.34f, 0.34f}, color);
    painter.FillEllipse({-0.4f, 0}, {0.14f, 0.14f}, BoardLooks::HIDDEN_COLOR);
    painter.FillRect({-0.1f, -0.09f, 0.8f, 0.18f}, 0, color);
    painter.FillRect({0.42f, -0.3f, 0.12f, 0.22f}, 0, color);
    painter.FillRect({0.6f, -0.3f, 0.1f, 0.22f}, 0, color);
}

void DrawCross(PlanePainter& painter, glm::vec2 center, float size, const Color& color) {
    painter.FillRect(Rect::FromCenter(center, {size, size * 0.32f}), 0, color);
    painter.FillRect(Rect::FromCenter(center, {size * 0.32f, size}), 0, color);
}

// Arrows on the roof, pointing along the heading (+x), tip at `tip`.
void DrawArrow(PlanePainter& painter, float tip, float length, float width, const Color& color) {
    const std::array<glm::vec2, 3> points{glm::vec2(tip, 0), glm::vec2(tip - length, width / 2),
                                          glm::vec2(tip - length, -width / 2)};
    painter.FillPolygon(points, color);
}

void DrawMapModel(engine::DrawContext& context, const VehicleObjectNoSeat& model,
                  const VehicleEntity* entity) {
    if (!model.meshRenderer) return;
    PlanePainter painter = Painter(context, model.meshRenderer->GetTransform());
    const glm::vec2 size = Footprint(*model.meshRenderer);
    const float length = size.x, width = size.y;
    const bool hidden = Shown(model.askObject) || (entity && (entity->Hide || entity->LockCar));
    const int32_t specie = entity ? entity->Specie : 0;
    const Color body = hidden ? BoardLooks::HIDDEN_COLOR : BoardLooks::SpecieColor(specie);

    // A hidden body is black, its rim light enough to show its size.
    FillWithRim(painter, size, 0.5f, 0.14f, body,
                hidden ? std::optional<Color>(Color{0.36f, 0.37f, 0.42f, 1}) : std::nullopt);
    painter.FillRect({length / 2 - 0.85f, -width / 2 + 0.3f, 0.42f, width - 0.6f}, 0.12f,
                     hidden ? Color{0.24f, 0.25f, 0.29f, 1} : DARK_GLASS);

    if (!hidden && specie == V::FireStruckSpecie) { // a ladder along the roof
        const float from = -length / 2 + 0.4f, to = length / 2 - 1.15f;
        painter.DrawLine({from, -0.38f}, {to, -0.38f}, 0.12f, WHITE);
        painter.DrawLine({from, 0.38f}, {to, 0.38f}, 0.12f, WHITE);
        for (float x = from + 0.3f; x < to; x += 0.6f)
            painter.DrawLine({x, -0.38f}, {x, 0.38f}, 0.1f, WHITE);
    } else if (!hidden && specie == V::AmbulanceSpecie) {
        DrawCross(painter, {-length / 4, 0}, 1.1f, CROSS_RED);
    } else if (!hidden && entity) { // the seats, VIP seats gold, in two rows behind the arrow
        const int32_t perRow = std::max((entity->SeatCount + 1) / 2, 1);
        const float from = -length / 2 + 0.45f, to = length / 2 - 2.05f;
        const float pitch = (to - from) / static_cast<float>(perRow);
        const float radius = std::min(0.24f, pitch * 0.4f);
        for (int32_t seat = 0; seat < entity->SeatCount; ++seat) {
            const glm::vec2 at(from + pitch * (static_cast<float>(seat / 2) + 0.5f),
                               (seat % 2 == 0 ? -1.0f : 1.0f) * width / 4);
            painter.FillEllipse(at, glm::vec2(radius),
                                seat < entity->VIPSeatCount ? GOLD : Mix(body, WHITE, 0.55f));
        }
    }

    if (Shown(model.directionArrow)) {
        const float tip = length / 2 - 1.0f;
        // White reads on every body colour but the ambulance's own white.
        const Color arrow = !hidden && specie == V::AmbulanceSpecie ? CROSS_RED : WHITE;
        if (Shown(model.directionNormalObj)) DrawArrow(painter, tip, 0.9f, 1.1f, arrow);
        if (Shown(model.directionFastObj)) {
            DrawArrow(painter, tip, 0.6f, 1.1f, GOLD);
            DrawArrow(painter, tip - 0.5f, 0.6f, 1.1f, GOLD);
        }
        if (Shown(model.directionSwitchForwardObj)) { // both ways: it turns round after each move
            const Color cyan{0.3f, 0.95f, 1.0f, 1};
            DrawArrow(painter, tip, 0.6f, 1.0f, cyan);
            DrawArrow(painter, -length / 2 + 0.5f, -0.6f, 1.0f, cyan);
        }
    }
    if (Shown(model.askObject)) painter.DrawText("?", {0, 0}, 1.5f, WHITE);
    if (model.clockChainRoot && Shown(model.clockChainRoot)) {
        const Color chain{0.72f, 0.74f, 0.78f, 1};
        painter.DrawLine({-length / 2 + 0.3f, -width / 2 + 0.2f}, {length / 2 - 0.3f, width / 2 - 0.2f}, 0.2f,
                         chain);
        painter.DrawLine({-length / 2 + 0.3f, width / 2 - 0.2f}, {length / 2 - 0.3f, -width / 2 + 0.2f}, 0.2f,
                         chain);
    }
    for (const engine::MeshRenderer* light : {model.lightRenderer, model.lightRenderer2}) {
        if (!Shown(light)) continue;
        Color color = light->GetMaterial().GetColor();
        if (color.r > 0.95f && color.g > 0.95f && color.b > 0.95f) // the plain warning light: amber
            color = Color{1.0f, 0.62f, 0.1f, color.a};
        Painter(context, light->GetTransform()).FillEllipse({0, 0}, {0.32f, 0.32f}, color);
    }
    // The moves left, last so that nothing on the roof hides them: white digits on a red disc as wide
    // as the body, upright whatever the heading.
    if (Shown(model.ambulanceRoot) && model.txtAmbulanceStep) {
        PlanePainter upright = UprightPainter(context, model.ambulanceRoot->GetTransform());
        const float radius = std::max(width / 2 - 0.05f, 0.6f);
        upright.FillEllipse({0, 0}, glm::vec2(radius), WHITE);
        upright.FillEllipse({0, 0}, glm::vec2(radius - 0.12f), CROSS_RED);
        upright.DrawText(model.txtAmbulanceStep->GetText(), {0, 0}, radius * 1.3f, WHITE);
    }
}

void DrawParkedModel(engine::DrawContext& context, const VehicleObjectWithSeat& model,
                     const VehicleEntity* entity) {
    if (!model.meshRenderer) return;
    PlanePainter painter = Painter(context, model.meshRenderer->GetTransform());
    const Color body = BoardLooks::SpecieColor(entity ? entity->Specie : 0);
    FillWithRim(painter, Footprint(*model.meshRenderer), 0.5f, 0.22f, Mix(body, WHITE, 0.45f));
    const glm::vec2 size = Footprint(*model.meshRenderer);
    painter.FillRect({size.x / 2 - 0.7f, -size.y / 2 + 0.3f, 0.36f, size.y - 0.6f}, 0.1f, Darker(body, 0.7f));
    const auto& seats = model.SeatList();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        PlanePainter seat = Painter(context, seats[i]->GetTransform());
        const bool vip = entity && static_cast<int32_t>(i) < entity->VIPSeatCount;
        seat.FillEllipse({0, 0}, {0.42f, 0.42f}, vip ? GOLD : Darker(body, 0.6f));
        seat.FillEllipse({0, 0}, {0.3f, 0.3f}, Mix(body, WHITE, 0.2f));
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
        DrawKey(upright, keyColor);
    }
}

void PassengerLook::Draw(engine::DrawContext& context) {
    const VehiclePassengerObject* passenger = GetGameObject().GetComponent<VehiclePassengerObject>();
    if (!passenger || !Shown(passenger->meshRenderer)) return;
    PlanePainter painter = Painter(context, GetTransform());
    const int32_t specie = passenger->Specie();
    const Color color = BoardLooks::SpecieColor(specie);
    if (passenger->IsVIPSeat()) painter.FillEllipse({0, 0}, {0.62f, 0.62f}, GOLD);
    painter.FillEllipse({0, 0}, {0.34f, 0.5f}, Darker(color, 0.5f));
    painter.FillEllipse({0, 0}, {0.26f, 0.42f}, color);
    painter.FillEllipse({0.02f, 0}, {0.2f, 0.2f}, Mix(color, WHITE, 0.35f));
    if (specie == V::FireStruckSpecie) DrawCross(painter, {0.02f, 0}, 0.3f, WHITE);
    if (specie == V::AmbulanceSpecie) DrawCross(painter, {0.02f, 0}, 0.3f, CROSS_RED);
}

void GarageLook::Draw(engine::DrawContext& context) {
    PlanePainter painter = Painter(context, GetTransform());
    const glm::vec2 size(V::GarageSize.x, V::GarageSize.z);
    FillWithRim(painter, size, 0.25f, 0.14f, {0.46f, 0.49f, 0.55f, 1});
    painter.DrawLine({-size.x / 2 + 0.3f, 0}, {size.x / 2 - 0.7f, 0}, 0.1f, {0.36f, 0.38f, 0.43f, 1});
    // The door the vehicles come out of, striped like a barrier.
    const float door = size.x / 2 - 0.5f, stripe = (size.y - 0.4f) / 6.0f;
    for (int i = 0; i < 6; ++i)
        painter.FillRect({door, -size.y / 2 + 0.2f + stripe * static_cast<float>(i), 0.36f, stripe}, 0,
                         i % 2 == 0 ? Color{1.0f, 0.8f, 0.1f, 1} : Color{0.15f, 0.15f, 0.15f, 1});
}

void TunnelLook::Draw(engine::DrawContext& context) {
    const TunnelObject* tunnel = GetGameObject().GetComponent<TunnelObject>();
    PlanePainter painter = Painter(context, GetTransform());
    const glm::vec2 size(V::TunnelHeadSize.x, V::TunnelHeadSize.z);
    FillWithRim(painter, size, 0.4f, 0.18f, {0.58f, 0.52f, 0.46f, 1});
    const Color mouth{0.07f, 0.07f, 0.08f, 1};
    painter.FillRect({size.x / 2 - 0.55f, -0.9f, 0.55f, 1.8f}, 0.2f, mouth); // the head exit (+x)
    painter.FillRect({-0.9f, -size.y / 2, 1.8f, 0.55f}, 0.2f, mouth);        // the body exit (-z)
    if (!tunnel) return;
    const TunnelEntity* entity = tunnel->Entity();
    const bool running = entity && tunnel->countDownTime > 0;
    const bool headLit = running && entity->GetTurnOnLightState() == TunnelLightState::Head;
    painter.FillEllipse({0.6f, 0.6f}, {0.3f, 0.3f}, headLit ? LAMP_GREEN : LAMP_OFF);
    painter.FillEllipse({-0.6f, -0.6f}, {0.3f, 0.3f}, running && !headLit ? LAMP_GREEN : LAMP_OFF);
}

void TrafficLightLook::Draw(engine::DrawContext& context) {
    const TrafficLightObject* light = GetGameObject().GetComponent<TrafficLightObject>();
    if (!light || !light->root) return;
    if (light->joint && light->joint->GetTransform().ChildCount() > 0) {
        const engine::Transform& rail = *light->joint->GetTransform().GetChild(0);
        const glm::vec3 railSize = GetTrafficLightSize(light->trafficLightStyle);
        PlanePainter arm = Painter(context, rail);
        const float length = railSize.x, width = std::max(railSize.z, 0.4f);
        arm.FillRect(Rect::FromCenter({0, 0}, {length, width}), 0.1f, WHITE);
        const float band = length / 6.0f;
        for (int i = 0; i < 6; i += 2)
            arm.FillRect({-length / 2 + band * static_cast<float>(i), -width / 2, band, width}, 0, LAMP_RED);
    }
    PlanePainter base = Painter(context, *light->root);
    const glm::vec2 size(V::TrafficLightSizeBase.x, V::TrafficLightSizeBase.z);
    FillWithRim(base, size, 0.3f, 0.12f, {0.24f, 0.25f, 0.28f, 1});
    const TrafficLightEntity* entity = light->Entity();
    const Color lamp = !entity                                                  ? LAMP_OFF
                       : entity->trafficLightState == TrafficLightState::Opened ? LAMP_GREEN
                                                                                : LAMP_RED;
    base.FillEllipse({0, 0}, {0.48f, 0.48f}, lamp);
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
        painter.FillRect(Rect::FromCenter({0, 0}, size), 0.12f, Darker(color, 0.5f));
        const float band = (size.y - 0.2f) / 3.0f;
        for (int i = 0; i < 3; ++i)
            painter.FillRect(
                {-size.x / 2 + 0.1f, -size.y / 2 + 0.1f + band * static_cast<float>(i), size.x - 0.2f, band},
                0, i == 1 ? WHITE.WithAlpha(sunk) : color);
    }
}

void FenceSwitchLook::Draw(engine::DrawContext& context) {
    const FenceSwitchObject* fenceSwitch = GetGameObject().GetComponent<FenceSwitchObject>();
    if (!fenceSwitch || !fenceSwitch->platform) return;
    const Color color = BoardLooks::GroupColor(fenceSwitch->Entity() ? fenceSwitch->Entity()->GroupId() : 0);
    PlanePainter painter = Painter(context, fenceSwitch->platform->GetTransform());
    FillWithRim(painter, {V::FenceSwitch.x, V::FenceSwitch.z}, 0.35f, 0.15f, Mix(color, WHITE, 0.3f));
    if (Shown(fenceSwitch->boundFence)) {
        painter.FillEllipse({0, 0}, {0.62f, 0.62f}, WHITE);
        painter.FillEllipse({0, 0}, {0.48f, 0.48f}, Darker(color, 0.8f));
    }
}

void PlatformLook::Draw(engine::DrawContext& context) {
    const GamePlayPorvantaPlatform* slot = GetGameObject().GetComponent<GamePlayPorvantaPlatform>();
    if (!slot) return;
    PlanePainter painter = Painter(context, GetTransform());
    const engine::MeshRenderer* renderer = slot->renderUnlocked ? slot->renderUnlocked : slot->renderLocked;
    if (!renderer) return;
    const glm::vec2 size = Footprint(*renderer);
    const bool vip = slot->Slot() == 0;
    const Color edge = vip ? GOLD : Color{0.92f, 0.93f, 0.95f, 1};
    if (Shown(slot->unlockedObj)) {
        painter.FillRect(Rect::FromCenter({0, 0}, size), 0.2f, edge);
        painter.FillRect(Rect::FromCenter({0, 0}, size - glm::vec2(0.24f)), 0.12f, {0.3f, 0.32f, 0.37f, 1});
    } else if (Shown(slot->lockedObj)) {
        painter.FillRect(Rect::FromCenter({0, 0}, size), 0.2f, Darker(edge, 0.45f));
        painter.FillRect(Rect::FromCenter({0, 0}, size - glm::vec2(0.24f)), 0.12f, {0.17f, 0.18f, 0.21f, 1});
        PlanePainter upright = UprightPainter(context, GetTransform());
        if (vip) {
            upright.DrawText("VIP", {0, 0}, 0.9f, GOLD);
        } else {
            upright.FillEllipse({0, 0}, {0.62f, 0.62f}, {0.4f, 0.42f, 0.47f, 1});
            DrawCross(upright, {0, 0}, 0.8f, {0.85f, 0.87f, 0.9f, 1});
        }
    }
    if (Shown(slot->warningRoot) && slot->warningRenderer) {
        const float alpha = slot->warningRenderer->GetMaterial().GetColor().a;
        painter.FillRect(Rect::FromCenter({0, 0}, size), 0.2f, Color{0.95f, 0.15f, 0.12f, alpha * 0.7f});
    }
}

void GroundLook::Draw(engine::DrawContext& context) {
    const engine::MeshRenderer* ground = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!ground) return;
    const engine::Material& material = ground->GetMaterial();
    const Color color =
        material.HasProperty("_StartColor") ? material.GetColor("_StartColor") : DEFAULT_GROUND;
    // The ground reaches as far as the camera sees, whatever the window's shape.
    context.list.FillRect({0, 0, context.view.screen.x, context.view.screen.y}, color.WithAlpha(1));
}

void RoadLook::Draw(engine::DrawContext& context) {
    PlanePainter painter = Painter(context, GetTransform());
    // Across the whole board and beyond its sides, where vehicles leave it.
    constexpr float HALF_LENGTH = 60.0f;
    const Color kerb{0.86f, 0.87f, 0.9f, 1};
    painter.FillRect({-HALF_LENGTH, -WIDTH / 2, 2 * HALF_LENGTH, WIDTH}, 0, kerb);
    painter.FillRect({-HALF_LENGTH, -WIDTH / 2 + 0.15f, 2 * HALF_LENGTH, WIDTH - 0.3f}, 0,
                     {0.29f, 0.3f, 0.34f, 1});
    for (float x = -HALF_LENGTH; x < HALF_LENGTH; x += 2.0f)
        painter.FillRect({x, -0.07f, 1.0f, 0.14f}, 0, {0.95f, 0.82f, 0.3f, 1});
}

} // namespace merrowin
