#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/tween/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class PrefabRegistry;
class TextGraphic;
} // namespace engine

// One tile of the level path: the number of an upcoming level on a tile whose material tells a
// normal, hard or timed level, and the hard marker while it is a hard level.
class HomeShowLevelNode final : public engine::Component {
public:
    static constexpr std::string_view HARD_PATH =
        "Assets/Game/GameRes/Prefabs/Scene/Beach/prefab_home_beach_hard.prefab";
    static constexpr std::string_view NODE1_MATERIAL =
        "Assets/Game/GameRes/Materials/Scene/Beach/mat_home_scene_node1.mat"; // passed, blank or normal
    static constexpr std::string_view NODE2_MATERIAL =
        "Assets/Game/GameRes/Materials/Scene/Beach/mat_home_scene_node2.mat"; // hard
    static constexpr std::string_view NODE3_MATERIAL =
        "Assets/Game/GameRes/Materials/Scene/Beach/mat_home_scene_node3.mat"; // timed

    engine::WeakRef<engine::TextGraphic> levelNum;
    engine::WeakRef<engine::MeshRenderer> nodeMesh;
    // The hard marker attached now, taken from its pool; none otherwise.
    engine::WeakRef<engine::GameObject> hardObj;

    // Shows `levelID`: blank (and the plain tile) for 0 or less and for levels already passed.
    void SetLevelInfo(int32_t levelID);

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    // A marker still attached goes back to its pool rather than dying with the tile.
    void OnDestroy() override;

private:
    void ReturnHardMarker();
    void SetTile(std::string_view materialPath);
};

// The level-path show of the home page: a beach island with a path of level nodes and a vehicle
// beside it. Init prepares it for the level before a pending win; OnLevelWin steps it on by one level
// (the vehicle drives to the other side, the island turns by 7.5 degrees).
class HomeShowControler final : public engine::Component {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/Scene/Beach/prefab_home_beach.prefab";
    static constexpr float TURN_STEP = 7.5f;
    static constexpr float LEFT_TILT = 48.0f;  // the island's x angle with the vehicle on the left
    static constexpr float RIGHT_TILT = 40.5f; // and on the right

    engine::WeakRef<engine::GameObject> homeLand;
    // Nearest first.
    std::vector<engine::WeakRef<HomeShowLevelNode>> levelNodes;
    // The vehicle's side: 1 left, 0 right.
    int32_t stepIndex = 0;
    float moveDuration = 1.0f;
    engine::AnimationCurve landRot;
    engine::WeakRef<engine::Animator> vehicleAnim;
    engine::WeakRef<engine::GameObject> vehicleSmoke;

    // The picture of the level before a pending win (the current level without one).
    void Init();
    // After a win: the prepared picture, then the vehicle's drive and the island's turn.
    void OnLevelWin();

    // The templates of the show and its hard marker, and the tile materials.
    static void RegisterPrefabs(engine::PrefabRegistry& registry);

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    // Node k shows first + k.
    void ShowNodes(int32_t first);
    void SetIsland(float tiltX);
    void PlayVehicle(const char* state);
};

} // namespace merrowin
