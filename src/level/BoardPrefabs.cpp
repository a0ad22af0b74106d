#include "level/BoardPrefabs.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/Res.h"
#include "framework/TrialParticleSystemHelper.h"
#include "level/BaseEntity.h"
#include "level/BlockAnimationController.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardLooks.h"
#include "level/CameraHelper.h"
#include "level/ClockChainShow.h"
#include "level/ClockNumShow.h"
#include "level/FenceEntity.h"
#include "level/FenceObject.h"
#include "level/FenceSwitchEntity.h"
#include "level/FenceSwitchObject.h"
#include "level/GamePlayConstant.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/GarageNumShow.h"
#include "level/GarageObject.h"
#include "level/LevelCounts.h"
#include "level/PassengerColorNumShow.h"
#include "level/TrafficLightObject.h"
#include "level/TrafficNumShow.h"
#include "level/TunnelNumShow.h"
#include "level/TunnelObject.h"
#include "level/VIPSeatShow.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehiclePassengerObject.h"
#include "level/VehicleRunFlowPath.h"

#include <string>

namespace merrowin::BoardPrefabs {

namespace {

using V = GamePlayConstant::VehicleConst;
using engine::GameObject;

GameObject& Child(GameObject& parent, const char* name, glm::vec3 position = glm::vec3(0.0f),
                  bool active = true) {
    GameObject& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(position);
    child.SetActive(active);
    return child;
}

// A box model of that size, resting on its object's ground.
engine::MeshRenderer& Box(GameObject& object, glm::vec3 size) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.localBounds = {{0.0f, size.y / 2, 0.0f}, size / 2.0f};
    return renderer;
}

engine::BoxCollider& Collider(GameObject& object, glm::vec3 size) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.center = {0.0f, size.y / 2, 0.0f};
    collider.size = size;
    return collider;
}

// The labels float over the board on the heads-up display's layer, in canvas units; they let taps
// through to the board objects under them.
engine::Image& LabelImage(GameObject& object, glm::vec2 size, const engine::Color& color,
                          const engine::Sprite& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSize(size);
    image.SetColor(color);
    image.SetSprite(&sprite);
    image.SetRaycastTarget(false);
    return image;
}

engine::FontText& Text(GameObject& parent, glm::vec2 size = {64.0f, 56.0f},
                       glm::vec3 position = glm::vec3(0.0f)) {
    auto& text = Child(parent, "text", position).AddComponent<engine::FontText>();
    text.SetSize(size);
    text.SetFontSize(size.y * 0.75f);
    text.SetRaycastTarget(false);
    return text;
}

const engine::Sprite& RoundSprite() {
    static const engine::Sprite ROUND("label_round", {64, 64}, {1, 1, 1, 1}, engine::SpriteShape::Ellipse);
    return ROUND;
}
const engine::Sprite& PillSprite() {
    static const engine::Sprite PILL("label_pill", {128, 64}, {1, 1, 1, 1},
                                     engine::SpriteShape::RoundedRectangle, 30);
    return PILL;
}
const engine::Sprite& BoxSprite() {
    static const engine::Sprite BOX("label_box", {128, 64}, {1, 1, 1, 1},
                                    engine::SpriteShape::RoundedRectangle, 6);
    return BOX;
}
const engine::Sprite& SquareSprite() {
    static const engine::Sprite SQUARE("label_square", {64, 64}, {1, 1, 1, 1},
                                       engine::SpriteShape::RoundedRectangle, 12);
    return SQUARE;
}

// Each kind of counter has its own shape and colours, so a glance tells a clock from a traffic light
// and a garage from a tunnel, whatever the number says.
struct CounterStyle {
    const engine::Sprite& (*sprite)();
    engine::Color rim;  // the outer shape
    engine::Color face; // inside the rim
    engine::Color digits;
};
// A clock: a white dial in a blue rim.
const CounterStyle CLOCK_STYLE{
    RoundSprite, {0.16f, 0.33f, 0.78f, 1}, {0.98f, 0.98f, 0.96f, 1}, {0.1f, 0.14f, 0.3f, 1}};
// A traffic light: a black housing with amber digits.
const CounterStyle TRAFFIC_STYLE{
    SquareSprite, {0.95f, 0.7f, 0.1f, 1}, {0.08f, 0.08f, 0.09f, 1}, {1.0f, 0.78f, 0.15f, 1}};
// A passenger's count of its colour: a plain dark dot.
const CounterStyle COLOR_COUNT_STYLE{
    RoundSprite, {0.1f, 0.11f, 0.14f, 0.88f}, {0.1f, 0.11f, 0.14f, 0.88f}, {1, 1, 1, 1}};
// A garage: a square-cornered brown sign, like its shed.
const CounterStyle GARAGE_STYLE{BoxSprite, {0.96f, 0.82f, 0.25f, 1}, {0.42f, 0.26f, 0.1f, 1}, {1, 1, 1, 1}};
// A tunnel: a rounded stone-violet sign, like its arch.
const CounterStyle TUNNEL_STYLE{PillSprite, {0.72f, 0.7f, 0.78f, 1}, {0.3f, 0.22f, 0.42f, 1}, {1, 1, 1, 1}};

// A counter of that style: its rim, its face 6 units inside, and the number.
engine::FontText& BuildCounter(GameObject& root, const CounterStyle& style) {
    LabelImage(root, {64, 64}, style.rim, style.sprite());
    LabelImage(Child(root, "face"), {52, 52}, style.face, style.sprite());
    engine::FontText& text = Text(root);
    text.SetColor(style.digits);
    return text;
}

// The counter of a garage or a tunnel: a dot in the next vehicle's colour beside the count.
template <class Label> void BuildCountLabel(GameObject& root, const CounterStyle& style) {
    auto& label = root.AddComponent<Label>();
    LabelImage(root, {112, 60}, style.rim, style.sprite());
    LabelImage(Child(root, "face"), {102, 50}, style.face, style.sprite());
    const glm::vec3 dot{-26.0f, 0.0f, 0.0f};
    label.colorBG = &LabelImage(Child(root, "color", dot), {36, 36}, {1, 1, 1, 1}, RoundSprite());
    label.ambulanceBG =
        &LabelImage(Child(root, "ambulance", dot, false), {36, 36}, {0.97f, 0.97f, 0.97f, 1}, RoundSprite());
    label.fireTruckBG =
        &LabelImage(Child(root, "firetruck", dot, false), {36, 36}, {0.82f, 0.1f, 0.08f, 1}, RoundSprite());
    label.txtNum = &Text(root, {56, 52}, {22.0f, 0.0f, 0.0f});
    label.txtNum->SetColor(style.digits);
}

// A gold "V" badge as small as one seat, so on a parked vehicle it covers only its own seat; the
// image sits under `offset` so the badge's bobbing moves it from there.
void BuildVipMark(GameObject& root, glm::vec3 offset, float size) {
    GameObject& image = Child(Child(root, "offset", offset), "image");
    root.AddComponent<VIPSeatShow>().vipImage =
        &LabelImage(image, glm::vec2(size), {1.0f, 0.78f, 0.16f, 1}, RoundSprite());
    engine::FontText& mark = Text(image, glm::vec2(size));
    mark.SetFontSize(size * 0.7f);
    mark.SetColor({0.3f, 0.17f, 0.0f, 1});
    mark.SetText("V");
}

// Over a vehicle on the map and over each VIP seat of a parked one.
void BuildVehicleVipMark(GameObject& root) {
    BuildVipMark(root, glm::vec3(0.0f), 28.0f);
}

// Beside a passenger in a line, at the lower right, where no neighbour stands (places are about 33
// units apart): the passenger's own gold ring shows it is a VIP, the badge only repeats it.
void BuildPassengerVipMark(GameObject& root) {
    BuildVipMark(root, {14.0f, -15.0f, 0.0f}, 20.0f);
}

void BuildEffect(GameObject& root, bool loop, float duration) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.loop = loop;
    particles.duration = duration;
}

void BuildTrail(GameObject& root) {
    BuildEffect(root, true, 1.0f);
    root.AddComponent<TrialParticleSystemHelper>();
}

// The closed body on the map, with the parts its style uses.
VehicleObjectNoSeat& BuildMapModel(GameObject& model, glm::vec3 size, VehicleStyle style) {
    auto& noSeat = model.AddComponent<VehicleObjectNoSeat>();
    noSeat.meshRenderer = &Box(Child(model, "body"), size);
    GameObject& arrows = Child(model, "arrows", {0.0f, size.y + 0.05f, 0.0f});
    noSeat.directionArrow = &arrows.GetTransform();
    noSeat.directionNormalObj = &Child(arrows, "normal");
    noSeat.directionFastObj = &Child(arrows, "fast", glm::vec3(0.0f), false);
    GameObject& reversing = Child(arrows, "reversing", glm::vec3(0.0f), false);
    Box(reversing, {size.x * 0.6f, 0.01f, size.z * 0.5f});
    noSeat.directionSwitchForwardObj = &reversing;
    GameObject& reversal = Child(model, "reversal", glm::vec3(0.0f), false);
    BuildEffect(reversal, false, 0.5f);
    noSeat.directionSwitchForwardEffectObj = &reversal;
    noSeat.askObject = &Child(model, "ask", {0.0f, size.y + 0.5f, 0.0f}, false);
    if (style == VehicleStyle::Ambulance) {
        GameObject& counter = Child(model, "ambulance", {0.0f, size.y + 0.3f, 0.0f}, false);
        noSeat.ambulanceRoot = &counter;
        // A text on the board, not on the display: the vehicle's look draws it.
        noSeat.txtAmbulanceStep = &Text(counter);
        noSeat.txtAmbulanceStep->SetEnabled(false);
        noSeat.lightRenderer = &Box(Child(model, "sirenRed", {0.3f, size.y, -0.4f}, false), glm::vec3(0.3f));
        noSeat.lightRenderer2 = &Box(Child(model, "sirenBlue", {0.3f, size.y, 0.4f}, false), glm::vec3(0.3f));
    } else if (style == VehicleStyle::FireTruck) {
        noSeat.lightRenderer = &Box(Child(model, "warning", {0.5f, size.y, 0.0f}, false), glm::vec3(0.3f));
    }
    noSeat.clockRoot = &Child(model, "clock", {0.0f, size.y + 0.5f, 0.0f});
    GameObject& chains = Child(model, "chains", glm::vec3(0.0f), false);
    auto& chainShow = chains.AddComponent<ClockChainShow>();
    chainShow.left = &Child(chains, "left", {0.0f, 0.0f, -size.z / 2}).AddComponent<engine::Animator>();
    chainShow.right = &Child(chains, "right", {0.0f, 0.0f, size.z / 2}).AddComponent<engine::Animator>();
    GameObject& burst = Child(chains, "effect", glm::vec3(0.0f), false);
    BuildEffect(burst, false, 0.6f);
    chainShow.effectObj = &burst;
    noSeat.clockChainRoot = &chainShow;
    noSeat.VIPSeatRoot = &Child(model, "vip", {0.0f, size.y + 0.8f, 0.0f});
    return noSeat;
}

// The open model with its seats in two rows along the body, the VIP seats first.
VehicleObjectWithSeat& BuildParkedModel(GameObject& model, glm::vec3 size, int32_t seatCount) {
    auto& withSeat = model.AddComponent<VehicleObjectWithSeat>();
    withSeat.meshRenderer = &Box(Child(model, "body"), {size.x, size.y * 0.5f, size.z});
    const int32_t perRow = (seatCount + 1) / 2;
    const float pitch = size.x / static_cast<float>(perRow + 1);
    for (int32_t i = 0; i < seatCount; ++i) {
        const float along = size.x / 2 - pitch * static_cast<float>(i / 2 + 1);
        const float across = (i % 2 == 0 ? -1.0f : 1.0f) * size.z / 4;
        Child(model, ("seat_" + std::to_string(i)).c_str(), {along, size.y * 0.5f, across})
            .AddComponent<VehicleSeatObj>();
    }
    return withSeat;
}

void BuildVehicle(GameObject& root, VehicleCategory category, VehicleStyle style) {
    const glm::vec3 size = GetVehicleSize(category);
    Collider(root, size);
    root.AddComponent<BlockInputEventListener>();
    auto& vehicle = root.AddComponent<VehicleObject>();
    root.AddComponent<VehicleLook>();
    vehicle.flowPath = &root.AddComponent<VehicleRunFlowPath>();
    GameObject& models = Child(root, "root");
    vehicle.root = &models.GetTransform();
    vehicle.noSeatVehicle = &BuildMapModel(Child(models, "noseat"), size, style);
    vehicle.withSeatVehicle =
        &BuildParkedModel(Child(models, "withseat", glm::vec3(0.0f), false), size, GetSeatCount(category));
    GameObject& lock = Child(root, "lock", {0.0f, size.y + 0.3f, 0.0f}, false);
    Box(lock, glm::vec3(0.6f));
    vehicle.lockObj = &lock;
    vehicle.lockAnim = &lock.AddComponent<engine::Animator>();
    vehicle.lockKeyEndObj = &Child(root, "keyEnd", {0.0f, size.y + 0.3f, 0.0f});
    GameObject& key = Child(root, "key", {0.0f, size.y + 0.3f, 0.0f}, false);
    Box(key, glm::vec3(0.6f));
    vehicle.keyObj = &key;
}

void BuildPassenger(GameObject& root) {
    const glm::vec3 size{0.8f, 1.6f, 0.8f};
    Collider(root, size);
    root.AddComponent<BlockInputEventListener>();
    root.AddComponent<VehicleRunFlowPath>();
    auto& passenger = root.AddComponent<VehiclePassengerObject>();
    root.AddComponent<PassengerLook>();
    GameObject& figure = Child(root, "figure");
    passenger.meshRenderer = &Box(figure, size);
    figure.AddComponent<engine::Animator>();
    root.AddComponent<BlockAnimationController>();
    passenger.VIPSeatRoot = &Child(root, "vip", {0.0f, 2.2f, 0.0f});
}

void BuildGarage(GameObject& root) {
    Box(root, V::GarageSize);
    auto& garage = root.AddComponent<GarageObject>();
    root.AddComponent<GarageLook>();
    garage.point1 = &Child(root, "point1", {0.0f, V::GarageSize.y, -V::GarageSize.z}).GetTransform();
    garage.point2 = &Child(root, "point2", {0.0f, V::GarageSize.y, V::GarageSize.z}).GetTransform();
}

void BuildTunnel(GameObject& root) {
    Box(root, V::TunnelHeadSize);
    auto& tunnel = root.AddComponent<TunnelObject>();
    root.AddComponent<TunnelLook>();
    tunnel.headLightMesh =
        &Box(Child(root, "headLamp", V::TunnelHeadOffset + glm::vec3(0.0f, 3.0f, 0.0f)), glm::vec3(0.5f));
    tunnel.bodyLightMesh =
        &Box(Child(root, "bodyLamp", V::TunnelBodyOffset + glm::vec3(0.0f, 3.0f, 0.0f)), glm::vec3(0.5f));
}

void BuildTrafficLight(GameObject& root, TrafficLightStyle style) {
    root.AddComponent<BlockInputEventListener>();
    auto& light = root.AddComponent<TrafficLightObject>();
    root.AddComponent<TrafficLightLook>();
    light.trafficLightStyle = style;
    GameObject& model = Child(root, "root");
    light.root = &model.GetTransform();
    Box(model, V::TrafficLightSizeBase);
    light.lightMesh = &Box(Child(model, "lamp", {0.0f, 2.0f, 0.0f}), glm::vec3(0.6f));
    const glm::vec3 rail = GetTrafficLightSize(style);
    GameObject& arm = Child(model, "arm", {0.0f, 1.0f, 0.5f});
    Box(Child(arm, "rail", {rail.x / 2, 0.0f, 0.0f}), rail);
    light.joint = &arm;
    light.rectBox =
        &Child(model, "box",
               style == TrafficLightStyle::Long ? V::TrafficLightLongCenter : V::TrafficLightShortCenter);
}

void BuildFence(GameObject& root) {
    auto& fence = root.AddComponent<FenceObject>();
    root.AddComponent<FenceLook>();
    const glm::vec3 half{V::FenceSize.x, V::FenceSize.y, V::FenceSize.z / 2};
    fence.meshRender1 = &Box(Child(root, "left", {0.0f, 0.0f, -V::FenceSize.z / 4}), half);
    fence.meshRender2 = &Box(Child(root, "right", {0.0f, 0.0f, V::FenceSize.z / 4}), half);
}

void BuildFenceSwitch(GameObject& root) {
    auto& fenceSwitch = root.AddComponent<FenceSwitchObject>();
    root.AddComponent<FenceSwitchLook>();
    GameObject& plate = Child(root, "plate");
    fenceSwitch.meshRender = &Box(plate, V::FenceSwitch);
    fenceSwitch.platform = &plate;
    fenceSwitch.boundFence = &Child(root, "marker", {0.0f, V::FenceSwitch.y, 0.0f});
}

void BuildPlatform(GameObject& root) {
    auto& slot = root.AddComponent<GamePlayPorvantaPlatform>();
    root.AddComponent<PlatformLook>();
    // Long along the slot's forward, the way a vehicle drives in; the slot turns by PlatformRotateAngle.
    const glm::vec3 size{2.0f, 0.05f, 6.5f};
    GameObject& locked = Child(root, "locked");
    slot.lockedObj = &locked;
    slot.renderLocked = &Box(locked, size);
    GameObject& unlocked = Child(root, "unlocked");
    slot.unlockedObj = &unlocked;
    slot.renderUnlocked = &Box(unlocked, size);
    GameObject& warning = Child(root, "warning", {0.0f, 0.06f, 0.0f}, false);
    slot.warningRoot = &warning;
    slot.warningRenderer = &Box(warning, size);
    GameObject& tap = Child(root, "tap");
    tap.AddComponent<BlockInputEventListener>();
    Collider(tap, size);
}

void BuildSceneRoot(GameObject& root) {
    auto& scene = root.AddComponent<GamePlayVehicleObj>();
    scene.platformRoot = &Child(root, "platforms").GetTransform();
    GameObject& camera = Child(root, "mapCamera", {15.0f, 40.0f, 20.0f});
    camera.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // straight down, +z up the screen
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographicSize(24.0f);
    camera.AddComponent<engine::PhysicsRaycaster>();
    camera.AddComponent<CameraHelper>();
    scene.mapCamera = &lens;
    scene.worldTransform = &Child(root, "world").GetTransform();
    GameObject& road = Child(root, "road");
    road.AddComponent<RoadLook>();
    scene.roadTransform = &road.GetTransform();
    GameObject& ground = Child(root, "ground", {15.0f, -0.1f, 20.0f});
    scene.groundMeshRenderer = &Box(ground, {60.0f, 0.1f, 80.0f});
    ground.AddComponent<GroundLook>();
}

constexpr const char* GAMEPLAY = "Assets/Game/GameRes/Prefabs/GamePlay/";

std::string GamePlayPath(const std::string& name) {
    return GAMEPLAY + name + ".prefab";
}

} // namespace

void Register(engine::PrefabRegistry& registry, const std::vector<int32_t>& themeIds) {
    registry.Register(GamePlayVehicleObj::POOL_PATH, BuildSceneRoot);
    registry.Register(GamePlayPorvantaPlatform::POOL_PATH, BuildPlatform);

    struct VehicleKind {
        VehicleCategory category;
        VehicleStyle style;
    };
    for (const VehicleKind kind : {VehicleKind{VehicleCategory::Vehicle4, VehicleStyle::Normal},
                                   VehicleKind{VehicleCategory::Vehicle6, VehicleStyle::Normal},
                                   VehicleKind{VehicleCategory::Vehicle10, VehicleStyle::Normal},
                                   VehicleKind{VehicleCategory::Vehicle10, VehicleStyle::FireTruck},
                                   VehicleKind{VehicleCategory::Vehicle6, VehicleStyle::Ambulance}})
        registry.Register(GamePlayPath("Vehicles/prefab_vehicle_" +
                                       std::to_string(GetSeatCount(kind.category)) + "_" +
                                       std::to_string(static_cast<int32_t>(kind.style))),
                          [kind](GameObject& root) { BuildVehicle(root, kind.category, kind.style); });
    for (int passenger = 1; passenger <= 3; ++passenger)
        registry.Register(GamePlayPath("prefab_passenger_" + std::to_string(passenger)), BuildPassenger);

    registry.Register(GarageObject::POOL_PATH, BuildGarage);
    registry.Register(TunnelObject::POOL_PATH, BuildTunnel);
    registry.Register(GamePlayPath("prefab_traffic_light_1"),
                      [](GameObject& root) { BuildTrafficLight(root, TrafficLightStyle::Short); });
    registry.Register(GamePlayPath("prefab_traffic_light_2"),
                      [](GameObject& root) { BuildTrafficLight(root, TrafficLightStyle::Long); });
    registry.Register(std::string(FenceEntity::PREFAB_PATH), BuildFence);
    registry.Register(std::string(FenceSwitchEntity::PREFAB_PATH), BuildFenceSwitch);

    registry.Register(GarageObject::LABEL_PATH,
                      [](GameObject& root) { BuildCountLabel<GarageNumShow>(root, GARAGE_STYLE); });
    registry.Register(TunnelObject::LABEL_PATH,
                      [](GameObject& root) { BuildCountLabel<TunnelNumShow>(root, TUNNEL_STYLE); });
    registry.Register(TrafficLightObject::LABEL_PATH, [](GameObject& root) {
        root.AddComponent<TrafficNumShow>().txtNum = &BuildCounter(root, TRAFFIC_STYLE);
    });
    registry.Register(VehicleObjectNoSeat::CLOCK_NUM_PATH, [](GameObject& root) {
        root.AddComponent<ClockNumShow>().txtNum = &BuildCounter(root, CLOCK_STYLE);
    });
    registry.Register(VehiclePassengerObject::COLOR_NUM_PATH, [](GameObject& root) {
        root.AddComponent<PassengerColorNumShow>().colorNumText = &BuildCounter(root, COLOR_COUNT_STYLE);
    });
    registry.Register(VehicleObjectNoSeat::VIP_VEHICLE_PATH, BuildVehicleVipMark);
    registry.Register(VehiclePassengerObject::VIP_SEAT_PATH, BuildPassengerVipMark);

    // The puff where a bumping vehicle meets what stopped it.
    registry.Register(std::string(MerrowinConst::Res::PREFAB_VFX_VEHICLE_HIT),
                      [](GameObject& root) { BuildEffect(root, false, 0.4f); });
    registry.Register(VehicleObject::DRIVE_SMOKE_PATH, BuildTrail);
    registry.Register(VehiclePassengerObject::WALK_SMOKE_PATH, BuildTrail);
    registry.Register(VehicleObjectNoSeat::AMBULANCE_BREATH_PATH,
                      [](GameObject& root) { BuildEffect(root, true, 1.0f); });
    for (int emoji = 1; emoji <= 8; ++emoji)
        registry.Register(VehiclePassengerObject::EmojiPath(emoji),
                          [](GameObject& root) { BuildEffect(root, false, 1.5f); });
    for (int emoji : {3, 7})
        registry.Register(VehiclePassengerObject::LoopEmojiPath(emoji),
                          [](GameObject& root) { BuildEffect(root, true, 1.5f); });
    registry.Register(VehicleObject::FLYING_KEY_PATH, [](GameObject& root) { Box(root, glm::vec3(0.6f)); });

    // The coins flying to the coin counter are layouts of content/ui, with their coin art: a builder
    // registered here would stand in for them as bare white squares.

    for (int32_t theme : themeIds)
        registry.Register(GamePlayPath("Scenes/prefab_scene_" + std::to_string(theme)),
                          [theme](GameObject& root) {
                              Box(root, {60.0f, 0.1f, 80.0f});
                              if (theme != 4) return;
                              // The two-line scene's flower beds, beside the lines.
                              GameObject& all = Child(root, "all");
                              Box(Child(all, "flower_bed_left", {-12.5f, 0.1f, 24.0f}), {4.0f, 0.4f, 6.0f});
                              Box(Child(all, "flower_bed_right", {12.5f, 0.1f, 24.0f}), {4.0f, 0.4f, 6.0f});
                          });
}

} // namespace merrowin::BoardPrefabs
