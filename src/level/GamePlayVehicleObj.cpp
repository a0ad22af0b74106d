/*
 * Holds the row of slots and the theme scene, and passes each frame on to the gameplay object.
 * CreatePlatform takes slots from the pool and appends them to mPlatforms, UpdatePlatform then
 * moves and measures the row, and Clear gives slots and scene back. A slot's position in
 * mPlatforms serves as its index in the refresh and lookup methods. Because CreatePlatform
 * appends, Clear has to run before a new row is built.
 */
#include "level/GamePlayVehicleObj.h"

#include "engine/Engine.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BoardPools.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/VehicleMap.h"

#include <algorithm>

namespace merrowin {

std::unique_ptr<engine::Component> GamePlayVehicleObj::Clone() const {
    // Built fresh instead of copied member by member, so the slots, the theme scene and the
    // gameplay link stay with the source and are not returned to the pools twice.
    auto copy = std::make_unique<GamePlayVehicleObj>();
    copy->SetEnabled(Enabled());
    copy->platformRoot = platformRoot;
    copy->mapCamera = mapCamera;
    copy->worldTransform = worldTransform;
    copy->roadTransform = roadTransform;
    copy->groundMeshRenderer = groundMeshRenderer;
    return copy;
}

void GamePlayVehicleObj::Update() {
    if (!mGamePlay) return;
    // A resized window refits the map camera and the exit rectangle it bounds, so the board and the
    // slots stay in view.
    const glm::vec2 screen = engine::Engine::Current().GetScreen().Size();
    if (mScreenSize != screen) {
        // A stored size of zero means no size has been seen yet, so the first pass only records it
        // and later changes refit.
        if (mScreenSize != glm::vec2(0.0f)) {
            mGamePlay->UpdateCameraParam();
            mGamePlay->UpdateBoxCollider();
        }
        mScreenSize = screen;
    }
    mGamePlay->Update(engine::Engine::Current().GetTime().DeltaTime());
}

bool GamePlayVehicleObj::IsUnlocked(int32_t index, int32_t maxFreeParkCount, bool isVip) {
    // With a count of 4, a VIP player has slots 0 to 3 and others have slots 1 to 4. Slot 0 is
    // open to a VIP even at count 0.
    return isVip ? index == 0 || index < maxFreeParkCount : index != 0 && index <= maxFreeParkCount;
}

float GamePlayVehicleObj::GetPlatformStartX(int32_t size) {
    const glm::vec2 slot = GamePlayAnimationParam::Instance().PlatformSize;
    const float n = static_cast<float>(size);
    // Centres the row on its origin; x is the slot width and y the gap. Three slots of width 2
    // with gap 1 span 8, so the first centre is 1 - 4 = -3 and the others follow at 0 and 3.
    return slot.x / 2 - (slot.x * n + slot.y * (n - 1)) / 2;
}

void GamePlayVehicleObj::PlaceSlot(GamePlayPorvantaPlatform& slot, int32_t index, float startX) const {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    engine::Transform& t = slot.GetTransform();
    t.SetLocalPosition(
        {startX + (tuning.PlatformSize.x + tuning.PlatformSize.y) * static_cast<float>(index), 0, 0});
    t.SetLocalEulerAngles({0.0f, tuning.PlatformRotateAngle, 0.0f});
}

void GamePlayVehicleObj::CreatePlatform(int32_t themeId, int32_t size, int32_t freeParkCount, bool isVip) {
    const float startX = GetPlatformStartX(size);
    for (int32_t i = 0; i < size; ++i) {
        auto* slot = BoardPools::TakeComponent<GamePlayPorvantaPlatform>(
            GamePlayPorvantaPlatform::POOL_PATH, GamePlayPorvantaPlatform::POOL_CAPACITY);
        if (!slot) continue;
        // The parent is set first, since the scale and position that follow are local to it.
        slot->GetTransform().SetParent(platformRoot ? platformRoot : &GetTransform());
        slot->GetTransform().SetLocalScale(glm::vec3(1.0f));
        PlaceSlot(*slot, i, startX);
        // The index goes in before the theme, because UpdateTheme treats slot 0 differently.
        slot->SetSlotIndex(i, IsUnlocked(i, freeParkCount, isVip));
        slot->UpdateTheme(themeId, isVip);
        // A slot from the pool may still show the flash of its last use.
        slot->ResetColor();
        mPlatforms.push_back(slot);
    }
}

void GamePlayVehicleObj::RefreshPlatformState(int32_t freeParkCount, bool isVip) {
    for (std::size_t i = 0; i < mPlatforms.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // Only the lock state changes here; the textures change through RefreshPlatformByIndex.
        mPlatforms[i]->SetSlotIndex(index, IsUnlocked(index, freeParkCount, isVip));
    }
    ResetPlatformColor();
}

void GamePlayVehicleObj::RefreshPlatformByIndex(int32_t index, int32_t themeId, bool isVip) {
    if (GamePlayPorvantaPlatform* slot = GetPlatformByIndex(index)) slot->UpdateTheme(themeId, isVip);
}

void GamePlayVehicleObj::ResetPlatformColor() {
    for (GamePlayPorvantaPlatform* slot : mPlatforms)
        slot->ResetColor();
}

std::vector<GamePlayPorvantaPlatform*> GamePlayVehicleObj::GetUsablePlatforms() const {
    std::vector<GamePlayPorvantaPlatform*> usable;
    std::copy_if(mPlatforms.begin(), mPlatforms.end(), std::back_inserter(usable),
                 [](const GamePlayPorvantaPlatform* slot) { return slot->IsUnlocked(); });
    return usable;
}

GamePlayPorvantaPlatform* GamePlayVehicleObj::GetPlatformByIndex(int32_t index) const {
    // An index outside the row gives null, which RefreshPlatformByIndex relies on to do nothing.
    return index >= 0 && static_cast<std::size_t>(index) < mPlatforms.size()
               ? mPlatforms[static_cast<std::size_t>(index)]
               : nullptr;
}

GamePlayPorvantaPlatform* GamePlayVehicleObj::GetUsedPlatformByIndex(int32_t index) const {
    // Counts down over unlocked slots only: with slots 1 to 3 open, index 0 gives slot 1 and index
    // 3 gives null.
    for (GamePlayPorvantaPlatform* slot : mPlatforms)
        if (slot->IsUnlocked() && index-- == 0) return slot;
    return nullptr;
}

GamePlayPorvantaPlatform* GamePlayVehicleObj::GetLastUnlockedPlatform() const {
    // Searching from the back finds the open slot with the highest index.
    const auto last = std::find_if(mPlatforms.rbegin(), mPlatforms.rend(),
                                   [](const GamePlayPorvantaPlatform* slot) { return slot->IsUnlocked(); });
    return last == mPlatforms.rend() ? nullptr : *last;
}

void GamePlayVehicleObj::UpdatePlatform(const glm::vec3& position) {
    engine::Transform& row = platformRoot ? *platformRoot : GetTransform();
    row.SetPosition(position);
    const auto count = static_cast<int32_t>(mPlatforms.size());
    const float startX = GetPlatformStartX(count);
    for (int32_t i = 0; i < count; ++i) {
        GamePlayPorvantaPlatform& slot = *mPlatforms[static_cast<std::size_t>(i)];
        slot.GetTransform().SetLocalScale(GamePlayAnimationParam::Instance().PlatformScale);
        PlaceSlot(slot, i, startX);
    }
    // World centre of the first slot, which takes the row as unrotated and unscaled.
    PlatformStartPos = position + glm::vec3(startX, 0.0f, 0.0f);
    // Measured last, as the bounds come from the renderers at their new places.
    CalculatePlatformBounds();
}

void GamePlayVehicleObj::CalculatePlatformBounds() {
    const glm::vec3 offset = GamePlayAnimationParam::Instance().PlatformBoundOffset;
    bool any = false;
    engine::Bounds bounds;
    if (platformRoot)
        for (const engine::MeshRenderer* renderer :
             platformRoot->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!renderer->Enabled()) continue;
            // The first enabled renderer sets the box, which keeps the default box out of the
            // union.
            if (any)
                bounds.Encapsulate(renderer->WorldBounds());
            else
                bounds = renderer->WorldBounds();
            any = true;
        }
    // Extents are half sizes, so an x offset of 0.5 widens the box by 1 in total.
    bounds.extents += offset;
    mPlatformBounds = bounds;
}

void GamePlayVehicleObj::CalculateCameraBounds() {
    if (!mapCamera) return;
    const engine::Screen& screen = engine::Engine::Current().GetScreen();
    const float size = mapCamera->OrthographicSize();
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // The orthographic size is half the view's height: size 10 at 16:9 gives half extents of about
    // 17.8 in x and 10 in z.
    mCameraBounds = {mapCamera->GetTransform().Position(), {size * aspect, 0.0f, size}};
}

std::string GamePlayVehicleObj::GetThemePath() const {
    return "Assets/Game/GameRes/Prefabs/GamePlay/Scenes/prefab_scene_" + std::to_string(mThemeId) + ".prefab";
}

engine::Transform* GamePlayVehicleObj::GenerateTheme(int32_t themeId) {
    // Stored before the take, because GetThemePath builds the pool path from it, both here and in
    // Clear. The id therefore has to stay the same until the scene is returned.
    mThemeId = themeId;
    mScene3d = BoardPools::Take(GetThemePath(), THEME_POOL_CAPACITY);
    // The ground is coloured even when the pool yields no scene.
    SetGroundColor(themeId);
    if (!mScene3d) return nullptr;
    engine::Transform& theme = mScene3d->GetTransform();
    theme.SetParent(&GetTransform());
    theme.SetLocalRotation(glm::identity<glm::quat>());
    theme.SetLocalPosition(glm::vec3(0.0f));
    return &theme;
}

void GamePlayVehicleObj::SetGroundColor(int32_t themeId) {
    const std::vector<GamePlayTheme>& themes = GamePlayAnimationParam::Instance().Themes;
    const auto theme =
        std::find_if(themes.begin(), themes.end(), [&](const GamePlayTheme& t) { return t.id == themeId; });
    // An unknown theme id leaves the ground's colours as they were.
    if (theme == themes.end() || !groundMeshRenderer) return;
    engine::Material& ground = groundMeshRenderer->GetMaterial();
    ground.SetColor("_StartColor", theme->groundColor);
    ground.SetColor("_EndColor", theme->groundColor2);
}

PlaneRect GamePlayVehicleObj::GetColliderRect() {
    return VehicleMap::GetMapRect();
}

void GamePlayVehicleObj::Clear() {
    for (GamePlayPorvantaPlatform* slot : mPlatforms)
        BoardPools::Return(GamePlayPorvantaPlatform::POOL_PATH, slot->GetGameObject());
    mPlatforms.clear();
    if (mScene3d) BoardPools::Return(GetThemePath(), *mScene3d);
    mScene3d = nullptr;
}

} // namespace merrowin
