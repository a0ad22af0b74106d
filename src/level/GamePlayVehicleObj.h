#pragma once

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "level/LevelCellGeometry.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

class GamePlayPorvantaPlatform;
class GamePlayVehicle;

// The root of a level's scene: the anchors of the board (world and road transforms, the map camera,
// the platform row, the ground), the theme scene and the row of platform slots with their bounds and
// those of the camera's view. Each frame it runs the level controller's step.
class GamePlayVehicleObj final : public engine::Component {
public:
    static constexpr const char* POOL_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_gameplay_porvanta.prefab";
    static constexpr int THEME_POOL_CAPACITY = 1;

    engine::Transform* platformRoot = nullptr;
    engine::Camera* mapCamera = nullptr;         // shows the board and projects it to the screen
    engine::Transform* worldTransform = nullptr; // parent of the board's scene objects
    engine::Transform* roadTransform = nullptr;
    engine::MeshRenderer* groundMeshRenderer = nullptr;
    glm::vec3 PlatformStartPos{0.0f}; // slot 0 after the last layout

    void SetGamePlay(GamePlayVehicle* gamePlay) { mGamePlay = gamePlay; }
    GamePlayVehicle* GamePlay() const { return mGamePlay; }

    // `size` slots from the pool, laid out on the platform root, marked and themed.
    void CreatePlatform(int32_t themeId, int32_t size, int32_t freeParkCount, bool isVip);
    // With the VIP privilege: slot 0 and those below `maxFreeParkCount`; without: slots 1 to it.
    static bool IsUnlocked(int32_t index, int32_t maxFreeParkCount, bool isVip);
    void RefreshPlatformState(int32_t freeParkCount, bool isVip);
    void RefreshPlatformByIndex(int32_t index, int32_t themeId, bool isVip);
    void ResetPlatformColor();
    // The unlocked slots in slot order, in a new list.
    std::vector<GamePlayPorvantaPlatform*> GetUsablePlatforms() const;
    // Null outside the row.
    GamePlayPorvantaPlatform* GetPlatformByIndex(int32_t index) const;
    // The index-th unlocked slot; null past the last.
    GamePlayPorvantaPlatform* GetUsedPlatformByIndex(int32_t index) const;
    GamePlayPorvantaPlatform* GetLastUnlockedPlatform() const;
    const std::vector<GamePlayPorvantaPlatform*>& Platforms() const { return mPlatforms; }

    // x of slot 0 that centres a row of `size` slots on the platform root.
    static float GetPlatformStartX(int32_t size);
    // Moves the platform root and lays the slots out again, then recomputes the row's bounds.
    void UpdatePlatform(const glm::vec3& position);
    void CalculatePlatformBounds();
    void CalculateCameraBounds();
    const engine::Bounds& PlatformBounds() const { return mPlatformBounds; }
    const engine::Bounds& CameraBounds() const { return mCameraBounds; }

    std::string GetThemePath() const;
    // Takes the theme scene, puts it under the root and colours the ground; null when it is missing.
    engine::Transform* GenerateTheme(int32_t themeId);
    // The theme's two ground colours, when the tuning asset has the theme.
    void SetGroundColor(int32_t themeId);
    static PlaneRect GetColliderRect();
    int32_t ThemeId() const { return mThemeId; }
    engine::GameObject* Scene3d() const { return mScene3d; }

    // The slots and the theme scene back to their pools.
    void Clear();

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override {
        map.Remap(platformRoot, mapCamera, worldTransform, roadTransform, groundMeshRenderer);
    }

protected:
    void Update() override;

private:
    void PlaceSlot(GamePlayPorvantaPlatform& slot, int32_t index, float startX) const;

    GamePlayVehicle* mGamePlay = nullptr;
    engine::Bounds mPlatformBounds;
    engine::Bounds mCameraBounds;
    std::vector<GamePlayPorvantaPlatform*> mPlatforms;
    engine::GameObject* mScene3d = nullptr;
    int32_t mThemeId = 0;
    glm::vec2 mScreenSize{0.0f}; // the screen the map camera was last fitted to; none before the first frame
};

} // namespace merrowin
