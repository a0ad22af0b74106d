/*
 * Builds the board's templates in code: vehicles, passengers, buildings, slots, labels, effects
 * and the scene root with its map camera. Register ties pool paths to builder functions. A builder
 * is handed a root object, adds components and children to it, and stores raw pointers to those
 * parts in the component that drives them. Small helpers shared by the builders make the boxes,
 * colliders, images and texts. Builders set only sizes, places and the starting look; what an
 * entity's state changes later is left to the attached components.
 */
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
#include "level/BoardArt.h"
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
    // Centre first, then half extents: a passenger 1.6 high gets centre y 0.8 and half height 0.8,
    // so its box runs from 0 to 1.6. A child's height therefore sets the underside of its box, not
    // the middle.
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
    // The font follows the box height: the default 56 gives 42, the clock's 40 gives 30.
    text.SetFontSize(size.y * 0.75f);
    text.SetRaycastTarget(false);
    return text;
}

// Images are given this sprite by address, so it has to outlive them; the static is built on the
// first call and shared by the dots.
const engine::Sprite& RoundSprite() {
    static const engine::Sprite ROUND("label_round", {64, 64}, {1, 1, 1, 1}, engine::SpriteShape::Ellipse);
    return ROUND;
}

using Art = BoardArt::Id;

// A clock: an alarm clock's dial with dark digits.
engine::FontText& BuildClockCounter(GameObject& root) {
    LabelImage(root, {60, 60}, {1, 1, 1, 1}, BoardArt::Get(Art::ClockFace));
    engine::FontText& text = Text(root, {44, 40}, {0.0f, -3.0f, 0.0f});
    text.SetColor({0.1f, 0.14f, 0.3f, 1});
    return text;
}

// A traffic light's countdown: the window between its two lamps, amber digits on black.
engine::FontText& BuildTrafficCounter(GameObject& root) {
    LabelImage(root, {34, 34}, {1, 1, 1, 1}, BoardArt::Get(Art::SignalPlate));
    engine::FontText& text = Text(root, {32, 30});
    text.SetColor({1.0f, 0.78f, 0.15f, 1});
    return text;
}

// A passenger's count of its colour: a plain dark dot.
engine::FontText& BuildColorCounter(GameObject& root) {
    LabelImage(root, {64, 64}, {0.1f, 0.11f, 0.14f, 0.88f}, RoundSprite());
    engine::FontText& text = Text(root);
    text.SetColor({1, 1, 1, 1});
    return text;
}

// The sign on a garage's or a tunnel's roof: a dot in the next vehicle's colour beside the count,
// small enough to stay on the building.
template <class Label> void BuildCountLabel(GameObject& root, const engine::Color& plate) {
    auto& label = root.AddComponent<Label>();
    LabelImage(root, {80, 44}, plate, BoardArt::Get(Art::CountPlate));
    // The three dots share one place, so showing two at once would cover one with the other; only
    // the colour dot starts active. Measured about the centres, a dot covers x -32 to -4 and the
    // number -4 to 36, which meet without overlapping on a plate from -40 to 40.
    const glm::vec3 dot{-18.0f, 0.0f, 0.0f};
    label.colorBG = &LabelImage(Child(root, "color", dot), {28, 28}, {1, 1, 1, 1}, RoundSprite());
    label.ambulanceBG =
        &LabelImage(Child(root, "ambulance", dot, false), {28, 28}, {0.97f, 0.97f, 0.97f, 1}, RoundSprite());
    label.fireTruckBG =
        &LabelImage(Child(root, "firetruck", dot, false), {28, 28}, {0.82f, 0.1f, 0.08f, 1}, RoundSprite());
    label.txtNum = &Text(root, {40, 38}, {16.0f, 0.0f, 0.0f});
    label.txtNum->SetColor({1, 1, 1, 1});
}

// A gold crown as small as one seat, so on a parked vehicle it covers only its own seat; the image
// sits under `offset` so the badge's bobbing moves it from there.
void BuildVipMark(GameObject& root, glm::vec3 offset, float size) {
    GameObject& image = Child(Child(root, "offset", offset), "image");
    root.AddComponent<VIPSeatShow>().vipImage =
        &LabelImage(image, glm::vec2(size), {1, 1, 1, 1}, BoardArt::Get(Art::VipCrown));
}

// Over a vehicle on the map and over each VIP seat of a parked one.
void BuildVehicleVipMark(GameObject& root) {
    BuildVipMark(root, glm::vec3(0.0f), 30.0f);
}

// Over a passenger in a line, beside its head, where no neighbour stands (places are about 33 units
// apart): the passenger's own crown and ring show it is a VIP, the badge only repeats it.
void BuildPassengerVipMark(GameObject& root) {
    BuildVipMark(root, {14.0f, 16.0f, 0.0f}, 18.0f);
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
    // Raised 0.05 above the body so the arrows do not lie in its top face. The direction marks are
    // children of this object, so turning it turns them together.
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
    // The ambulance fills the counter and both lamp renderers, the fire truck only lightRenderer,
    // and a normal vehicle none of them, so code using these fields has to check the style or the
    // pointer first.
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
    // The marks are spread in height above the roof to keep apart: arrows at 0.05, the ambulance
    // counter at 0.3, the clock and the ask mark at 0.5, this one at 0.8.
    noSeat.VIPSeatRoot = &Child(model, "vip", {0.0f, size.y + 0.8f, 0.0f});
    return noSeat;
}

// The open model with its seats in two rows along the body, the VIP seats first.
VehicleObjectWithSeat& BuildParkedModel(GameObject& model, glm::vec3 size, int32_t seatCount) {
    auto& withSeat = model.AddComponent<VehicleObjectWithSeat>();
    withSeat.meshRenderer = &Box(Child(model, "body"), {size.x, size.y * 0.5f, size.z});
    // Seats in each of the two rows, rounded up: 4 seats give 2, 6 give 3, 10 give 5. An odd count
    // leaves the second row one seat short.
    const int32_t perRow = (seatCount + 1) / 2;
    const float pitch = size.x / static_cast<float>(perRow + 1);
    for (int32_t i = 0; i < seatCount; ++i) {
        // Seats come in pairs from the +x end: i / 2 picks the pair, i % 2 the side. With 6 seats
        // the pitch is a quarter of the length, so the pairs stand at +1/4, 0 and -1/4 of it, even
        // seats towards -z and odd ones towards +z.
        const float along = size.x / 2 - pitch * static_cast<float>(i / 2 + 1);
        const float across = (i % 2 == 0 ? -1.0f : 1.0f) * size.z / 4;
        Child(model, ("seat_" + std::to_string(i)).c_str(), {along, size.y * 0.5f, across})
            .AddComponent<VehicleSeatObj>();
    }
    return withSeat;
}

void BuildVehicle(GameObject& root, VehicleCategory category, VehicleStyle style) {
    const glm::vec3 size = GetVehicleSize(category);
    // The collider and tap listener sit on the root, not on a model, so the vehicle keeps the same
    // tap area whichever of its two looks is showing.
    Collider(root, size);
    root.AddComponent<BlockInputEventListener>();
    // This reference and the pointers stored below stay in use while more components and children
    // are added, so those additions must not move existing ones.
    auto& vehicle = root.AddComponent<VehicleObject>();
    root.AddComponent<VehicleLook>();
    vehicle.flowPath = &root.AddComponent<VehicleRunFlowPath>();
    GameObject& models = Child(root, "root");
    vehicle.root = &models.GetTransform();
    vehicle.noSeatVehicle = &BuildMapModel(Child(models, "noseat"), size, style);
    // Both looks are built at once and the open one starts hidden, which matches
    // VehicleState::NoSeat. The category alone decides the tap area, both bodies and the number of
    // seats, so these cannot drift apart.
    vehicle.withSeatVehicle =
        &BuildParkedModel(Child(models, "withseat", glm::vec3(0.0f), false), size, GetSeatCount(category));
    GameObject& lock = Child(root, "lock", {0.0f, size.y + 0.3f, 0.0f}, false);
    Box(lock, glm::vec3(0.6f));
    vehicle.lockObj = &lock;
    vehicle.lockAnim = &lock.AddComponent<engine::Animator>();
    // An empty marker at the lock's own position, so a key flown to it arrives where the lock is
    // drawn. It is active from the start, while the lock and key are hidden.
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
    // The figure carries the mesh and the animator, apart from the root with its collider and flow
    // path, so an animation can move the body without moving the passenger.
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
    // The counter sits on the roof, behind the door, clear of the cars beside the garage.
    garage.point1 = &Child(root, "point1", {-0.45f, V::GarageSize.y, 0.0f}).GetTransform();
    garage.point2 = &Child(root, "point2", {-0.45f, V::GarageSize.y, 0.0f}).GetTransform();
}

void BuildTunnel(GameObject& root) {
    Box(root, V::TunnelHeadSize);
    auto& tunnel = root.AddComponent<TunnelObject>();
    root.AddComponent<TunnelLook>();
    // One lamp for each end of the tunnel, 3 units above that end's offset. They are separate
    // renderers so that one exit can be lit while the other stays dark.
    tunnel.headLightMesh =
        &Box(Child(root, "headLamp", V::TunnelHeadOffset + glm::vec3(0.0f, 3.0f, 0.0f)), glm::vec3(0.5f));
    tunnel.bodyLightMesh =
        &Box(Child(root, "bodyLamp", V::TunnelBodyOffset + glm::vec3(0.0f, 3.0f, 0.0f)), glm::vec3(0.5f));
}

void BuildTrafficLight(GameObject& root, TrafficLightStyle style) {
    root.AddComponent<BlockInputEventListener>();
    auto& light = root.AddComponent<TrafficLightObject>();
    root.AddComponent<TrafficLightLook>();
    // Has to agree with the path the template is registered under, since the style names the
    // object's pool: Short goes with prefab_traffic_light_1, Long with prefab_traffic_light_2.
    light.trafficLightStyle = style;
    GameObject& model = Child(root, "root");
    light.root = &model.GetTransform();
    Box(model, V::TrafficLightSizeBase);
    light.lightMesh = &Box(Child(model, "lamp", {0.0f, 2.0f, 0.0f}), glm::vec3(0.6f));
    const glm::vec3 rail = GetTrafficLightSize(style);
    GameObject& arm = Child(model, "arm", {0.0f, 1.0f, 0.5f});
    // Shifting the rail by half its length puts its near end at the arm's origin: a rail 6 long
    // would run from 0 to 6. Turning the arm then swings the rail around that end instead of its
    // middle.
    Box(Child(arm, "rail", {rail.x / 2, 0.0f, 0.0f}), rail);
    light.joint = &arm;
    light.rectBox =
        &Child(model, "box",
               style == TrafficLightStyle::Long ? V::TrafficLightLongCenter : V::TrafficLightShortCenter);
}

void BuildFence(GameObject& root) {
    auto& fence = root.AddComponent<FenceObject>();
    root.AddComponent<FenceLook>();
    // This is the full size of one leaf, halved along z alone. A fence 8 wide would get leaves
    // centred at -2 and 2, running from -4 to 0 and from 0 to 4, so they meet in the middle.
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
    // Placed at the plate's height, so the marker stands on top of it and can be hidden while the
    // plate stays.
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
    // The slot's faces are 0.05 high, so at 0.06 the warning lies just above whichever face is
    // showing.
    GameObject& warning = Child(root, "warning", {0.0f, 0.06f, 0.0f}, false);
    slot.warningRoot = &warning;
    slot.warningRenderer = &Box(warning, size);
    // The tap area has an object of its own, so switching off the locked or the unlocked face does
    // not take it away.
    GameObject& tap = Child(root, "tap");
    tap.AddComponent<BlockInputEventListener>();
    Collider(tap, size);
}

void BuildSceneRoot(GameObject& root) {
    BoardArt::Load(); // the asset tree may have come after the templates were registered
    auto& scene = root.AddComponent<GamePlayVehicleObj>();
    scene.platformRoot = &Child(root, "platforms").GetTransform();
    GameObject& camera = Child(root, "mapCamera", {15.0f, 40.0f, 20.0f});
    camera.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // straight down, +z up the screen
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographicSize(24.0f);
    camera.AddComponent<engine::PhysicsRaycaster>();
    camera.AddComponent<CameraHelper>();
    // BoardOverlay::MapCamera returns this pointer, and labels are placed over board objects
    // through it.
    scene.mapCamera = &lens;
    scene.worldTransform = &Child(root, "world").GetTransform();
    GameObject& road = Child(root, "road");
    road.AddComponent<RoadLook>();
    scene.roadTransform = &road.GetTransform();
    // Sunk by its own thickness: Box builds upwards from the origin, so the ground runs from y
    // -0.1 to 0 and its top is at height 0. Its centre shares x 15 and z 20 with the camera, which
    // keeps the view centred on it.
    GameObject& ground = Child(root, "ground", {15.0f, -0.1f, 20.0f});
    scene.groundMeshRenderer = &Box(ground, {60.0f, 0.1f, 80.0f});
    ground.AddComponent<GroundLook>();
}

constexpr const char* GAMEPLAY = "Assets/Game/GameRes/Prefabs/GamePlay/";

std::string GamePlayPath(const std::string& name) {
    return GAMEPLAY + name + ".prefab";
}

} // namespace

// A path here has to equal, letter for letter, the one the pools are asked for, because
// BoardPools::Take gives null for a missing template. An empty themeIds just adds no scenery
// templates.
void Register(engine::PrefabRegistry& registry, const std::vector<int32_t>& themeIds) {
    BoardArt::Load();
    registry.Register(GamePlayVehicleObj::POOL_PATH, BuildSceneRoot);
    registry.Register(GamePlayPorvantaPlatform::POOL_PATH, BuildPlatform);

    struct VehicleKind {
        VehicleCategory category;
        VehicleStyle style;
    };
    // The path is made of the seat count and the style's number, so changing either value renames
    // the template, and a pairing outside this list has none. The builder captures `kind` by value
    // because it stays in the registry after the loop has ended.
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

    // A garage's sign is brown like its shed's door frame, a tunnel's violet like its stone.
    registry.Register(GarageObject::LABEL_PATH, [](GameObject& root) {
        BuildCountLabel<GarageNumShow>(root, {0.45f, 0.28f, 0.12f, 1});
    });
    registry.Register(TunnelObject::LABEL_PATH, [](GameObject& root) {
        BuildCountLabel<TunnelNumShow>(root, {0.33f, 0.25f, 0.45f, 1});
    });
    registry.Register(TrafficLightObject::LABEL_PATH, [](GameObject& root) {
        // The right side of an assignment runs first, so the plate and digits are in place before
        // TrafficNumShow is added. The clock and colour counters below are built in the same
        // order.
        root.AddComponent<TrafficNumShow>().txtNum = &BuildTrafficCounter(root);
    });
    registry.Register(VehicleObjectNoSeat::CLOCK_NUM_PATH, [](GameObject& root) {
        root.AddComponent<ClockNumShow>().txtNum = &BuildClockCounter(root);
    });
    registry.Register(VehiclePassengerObject::COLOR_NUM_PATH, [](GameObject& root) {
        root.AddComponent<PassengerColorNumShow>().colorNumText = &BuildColorCounter(root);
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
    // An emoji plays once for 1.5 seconds. Numbers 3 and 7 also get a looping form under a path of
    // its own, so the two forms are never mixed in one pool.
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
                              // Other themes end here with the ground box alone. The id was
                              // captured by value, so the builder still knows its theme when it
                              // runs after the loop.
                              if (theme != 4) return;
                              // The two-line scene's flower beds, beside the lines.
                              GameObject& all = Child(root, "all");
                              // The beds stand at 0.1, on top of the 0.1-high ground box. This one
                              // covers x -14.5 to -10.5 and z 21 to 27, and the right one mirrors
                              // it across x 0.
                              Box(Child(all, "flower_bed_left", {-12.5f, 0.1f, 24.0f}), {4.0f, 0.4f, 6.0f});
                              Box(Child(all, "flower_bed_right", {12.5f, 0.1f, 24.0f}), {4.0f, 0.4f, 6.0f});
                          });
}

} // namespace merrowin::BoardPrefabs
