/*
 * Builds and drives the small scene of the level path: an island with numbered tiles and a vehicle
 * that moves on after a win. Init sets the still picture; if a win is waiting to be shown, it is
 * the picture from before that win. OnLevelWin sets the same picture again and animates from it.
 * Both number the tiles through ShowNodes, and each tile picks its look from the level's table
 * row. Tiles borrow hard markers from the pool and give them back when renumbered or destroyed.
 */
#include "ui/home/page/HomeShowControler.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace merrowin {
namespace {

// Six tiles 1.6 apart run from z -4.0 to z 4.0, which keeps them within the island's length of 12.
constexpr int NODE_COUNT = 6;
constexpr float NODE_GAP = 1.6f;

// From this level on, Init leaves the path without numbers. The constant is used when the config
// table gives no row.
int32_t MainLineMaxLevel() {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    return config ? config->MainLineMaxLevel : ConstDefine::CUR_MAX_LEVEL;
}

int32_t CurrentLevel() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->CurLevel() : 1;
}

// The local pose is reset in full, since an object from the pool may still carry the pose of its
// last use.
void Attach(engine::GameObject& object, engine::Transform& parent) {
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(&parent, false);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The bounds are centred half the height above the origin, so a box stands on its origin: the
// island is 1.0 high, and tiles placed at y 1.0 rest on its top.
engine::MeshRenderer& Box(engine::GameObject& object, glm::vec3 size) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.localBounds = {{0.0f, size.y / 2, 0.0f}, size / 2.0f};
    return renderer;
}

void RegisterMaterial(std::string_view path, const char* name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    engine::AssetBundleManager::Instance().Register(std::string(path), std::move(material));
}

// The island with its path of tiles, each with its number, and the vehicle with its smoke.
void BuildShow(engine::GameObject& root) {
    // The references stored here point into this object's own children; OnAfterClone redirects
    // them in each copy.
    auto& show = root.AddComponent<HomeShowControler>();
    engine::GameObject& land = root.CreateChild("homeLand");
    Box(land, {8.0f, 1.0f, 12.0f});
    show.homeLand = &land;
    for (int k = 0; k < NODE_COUNT; ++k) {
        engine::GameObject& tile = land.CreateChild("node" + std::to_string(k + 1));
        // The path winds a little, nearest first.
        tile.GetTransform().SetLocalPosition({(k % 2 == 0 ? -0.6f : 0.6f), 1.0f, -4.0f + NODE_GAP * k});
        auto& node = tile.AddComponent<HomeShowLevelNode>();
        node.nodeMesh = &Box(tile, {1.2f, 0.2f, 1.2f});
        engine::GameObject& number = tile.CreateChild("levelNum");
        number.GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
        node.levelNum = &number.AddComponent<engine::FontText>();
        // The order of this list is the order of the path, since ShowNodes gives tile k the number
        // first + k.
        show.levelNodes.emplace_back(&node);
    }
    engine::GameObject& vehicle = land.CreateChild("vehicle");
    vehicle.GetTransform().SetLocalPosition({0.0f, 1.0f, -4.0f});
    Box(vehicle, {0.8f, 0.6f, 1.4f});
    show.vehicleAnim = &vehicle.AddComponent<engine::Animator>();
    engine::GameObject& smoke = vehicle.CreateChild("vehicleSmoke");
    smoke.GetTransform().SetLocalPosition({0.0f, 0.2f, -0.8f});
    smoke.AddComponent<engine::ParticleSystem>();
    // Off until OnLevelWin switches it on; Init switches it off again for a reused show.
    smoke.SetActive(false);
    show.vehicleSmoke = &smoke;
}

void BuildHardMarker(engine::GameObject& root) {
    Box(root, {0.5f, 0.5f, 0.5f}).SetMaterial(engine::Material("mat_home_scene_hard"));
}

} // namespace

// ---- a node ----

void HomeShowLevelNode::SetLevelInfo(int32_t levelID) {
    // Goes first so that a tile that is renumbered does not keep the marker of its former level.
    ReturnHardMarker();
    engine::TextGraphic* text = levelNum.Get();
    // Levels already passed, and the zero or negative numbers that come up before level 1, get a
    // blank plain tile.
    if (levelID <= 0 || levelID < CurrentLevel()) {
        if (text) text->SetText({});
        SetTile(NODE1_MATERIAL);
        return;
    }
    // Row ids are the level times 100 plus the difficulty, so level 12 is read from row 1201.
    // Without a row the number still shows and the tile keeps its present material.
    if (text) text->SetText(std::to_string(levelID));
    // The row of difficulty 1 tells what kind of level it is.
    const Tab_Levelconfig* row = TableHelper::GetLevelconfigByID(levelID * 100 + 1);
    if (!row) return;
    // The hard mark is tested before the time limit, so a level that is both looks hard.
    if (row->HighDiffLevel != 0) {
        PoolManager* pools = PoolManager::Instance();
        engine::GameObject* marker = pools ? pools->Take(HARD_PATH, 1) : nullptr;
        if (marker && text) {
            marker->SetActive(true);
            Attach(*marker, text->GetTransform());
            hardObj = marker;
        } else if (marker) {
            // The marker hangs on the number's transform; with no number to hold it, it goes
            // straight back to the pool.
            pools->Return(HARD_PATH, *marker);
        }
        SetTile(NODE2_MATERIAL);
    } else {
        SetTile(row->TimerLeveltime > 0 ? NODE3_MATERIAL : NODE1_MATERIAL);
    }
}

void HomeShowLevelNode::ReturnHardMarker() {
    engine::GameObject* marker = hardObj.Get();
    // Cleared before the return, so a second call finds nothing and cannot return the same marker
    // twice.
    hardObj = nullptr;
    if (!marker) return;
    if (PoolManager* pools = PoolManager::Instance()) pools->Return(HARD_PATH, *marker);
}

void HomeShowLevelNode::SetTile(std::string_view materialPath) {
    engine::MeshRenderer* mesh = nodeMesh.Get();
    if (!mesh) return;
    if (const std::shared_ptr<const engine::Material> material = engine::Material::Load(materialPath))
        mesh->SetMaterial(*material);
}

void HomeShowLevelNode::OnDestroy() {
    ReturnHardMarker();
}

// The borrowed marker is left out on purpose of ownership: it belongs to the original tile, and a
// copy holding it would return it as well.
std::unique_ptr<engine::Component> HomeShowLevelNode::Clone() const {
    auto copy = std::make_unique<HomeShowLevelNode>();
    copy->levelNum = levelNum;
    copy->nodeMesh = nodeMesh;
    return copy;
}

void HomeShowLevelNode::OnAfterClone(const engine::CloneMap& map) {
    levelNum = map.Map(levelNum.Get());
    nodeMesh = map.Map(nodeMesh.Get());
}

// ---- the show ----

void HomeShowControler::Init() {
    const UserProxy* user = UserProxy::Instance();
    // While a win is still to be shown, the user's level is already one ahead, so the picture is
    // drawn for the level just won.
    const int32_t level = CurrentLevel() - (user && user->homeSceneLevelWin ? 1 : 0);
    stepIndex = level % 2;
    if (level < MainLineMaxLevel())
        ShowNodes(stepIndex == 1 ? level - 2 : level - 1);
    else
        for (const auto& node : levelNodes)
            if (HomeShowLevelNode* target = node.Get()) target->SetLevelInfo(0);
    if (engine::GameObject* smoke = vehicleSmoke.Get()) smoke->SetActive(false);
    PlayVehicle(stepIndex == 1 ? "left_normal" : "right_normal");
    SetIsland(stepIndex == 1 ? LEFT_TILT : RIGHT_TILT);
}

// Expects the user's level to be past the win already. The parity of the level before it chooses
// the starting side.
void HomeShowControler::OnLevelWin() {
    const int32_t level = CurrentLevel();
    const int32_t side = (level - 1) % 2;
    // First the picture the preparation showed, then the step from it.
    const float tilt = side == 0 ? RIGHT_TILT : LEFT_TILT;
    // Must match what Init drew for the level before: at level 8 the start is 5, as Init has for
    // 7, and at level 9 it is 7, as Init has for 8. Otherwise the path would jump when the step
    // begins.
    ShowNodes(side == 0 ? level - 2 : level - 3);
    PlayVehicle(side == 0 ? "right_normal" : "left_normal");
    SetIsland(tilt);
    // Now the parity of the new level, the same value Init will work out once the win is no longer
    // pending.
    stepIndex = side == 0 ? 1 : 0;
    PlayVehicle(stepIndex == 1 ? "left" : "right");
    if (engine::GameObject* smoke = vehicleSmoke.Get()) smoke->SetActive(true);
    engine::GameObject* land = homeLand.Get();
    if (!land) return;
    engine::Transform& island = land->GetTransform();
    // An earlier turn still running would pull the island against the new one.
    engine::Tweens::Kill(&island);
    engine::Tween turn = engine::Tweens::LocalRotate(island, {tilt + TURN_STEP, 180.0f, 0.0f}, moveDuration,
                                                     engine::RotateMode::FastBeyond360);
    turn.SetEase(landRot);
}

void HomeShowControler::ShowNodes(int32_t first) {
    for (std::size_t k = 0; k < levelNodes.size(); ++k)
        if (HomeShowLevelNode* node = levelNodes[k].Get())
            node->SetLevelInfo(first + static_cast<int32_t>(k));
}

void HomeShowControler::SetIsland(float tiltX) {
    if (engine::GameObject* land = homeLand.Get())
        land->GetTransform().SetLocalEulerAngles({tiltX, 180.0f, 0.0f});
}

void HomeShowControler::PlayVehicle(const char* state) {
    if (engine::Animator* vehicle = vehicleAnim.Get()) vehicle->Play(state, 0, 0.0f);
}

// Stops a turn in progress, so that a show put away does not go on being rotated.
void HomeShowControler::OnDisable() {
    if (engine::GameObject* land = homeLand.Get()) engine::Tweens::Kill(&land->GetTransform());
}

// Copies every field, so the references still point at the original's objects until OnAfterClone
// maps them.
std::unique_ptr<engine::Component> HomeShowControler::Clone() const {
    return std::make_unique<HomeShowControler>(*this);
}

void HomeShowControler::OnAfterClone(const engine::CloneMap& map) {
    homeLand = map.Map(homeLand.Get());
    for (auto& node : levelNodes)
        node = map.Map(node.Get());
    vehicleAnim = map.Map(vehicleAnim.Get());
    vehicleSmoke = map.Map(vehicleSmoke.Get());
}

// The materials are registered under the same paths that SetTile loads, so this has to run before
// tiles are numbered; a material that is not found leaves the tile as it was.
void HomeShowControler::RegisterPrefabs(engine::PrefabRegistry& registry) {
    registry.Register(PREFAB_PATH, BuildShow);
    registry.Register(std::string(HomeShowLevelNode::HARD_PATH), BuildHardMarker);
    RegisterMaterial(HomeShowLevelNode::NODE1_MATERIAL, "mat_home_scene_node1", {0.96f, 0.87f, 0.66f, 1.0f});
    RegisterMaterial(HomeShowLevelNode::NODE2_MATERIAL, "mat_home_scene_node2", {0.93f, 0.29f, 0.23f, 1.0f});
    RegisterMaterial(HomeShowLevelNode::NODE3_MATERIAL, "mat_home_scene_node3", {0.18f, 0.61f, 0.92f, 1.0f});
}

} // namespace merrowin
