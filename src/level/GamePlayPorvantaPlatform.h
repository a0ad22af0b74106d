#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace merrowin {

class BlockInputEventListener;

// One platform slot, where a vehicle waits while passengers board: locked or unlocked, with the
// level theme's textures and a warning flash. A tap opens the window that unlocks another slot (the
// VIP privilege offer for slot 0).
class GamePlayPorvantaPlatform final : public engine::Component {
public:
    static constexpr const char* POOL_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_gameplay_platform_porvanta.prefab";
    static constexpr int POOL_CAPACITY = 8;

    engine::MeshRenderer* renderLocked = nullptr;
    engine::MeshRenderer* renderUnlocked = nullptr;
    engine::GameObject* lockedObj = nullptr;
    engine::GameObject* unlockedObj = nullptr;
    engine::GameObject* warningRoot = nullptr;
    engine::MeshRenderer* warningRenderer = nullptr;
    float duration = 0.45f; // seconds of one fade of the flash
    // What the flash fades to: out to nothing, so the last free slot blinks as a warning rather than
    // standing tinted.
    float alpha = 0.0f;

    void SetSlotIndex(int32_t index, bool unlocked);
    int32_t Slot() const { return mSlot; }
    bool IsUnlocked() const { return mUnlocked; }
    // The theme's locked and unlocked textures, by what the player has unlocked.
    void UpdateTheme(int32_t theme, bool isVip);
    // Starts the flash unless it shows already.
    void DoColorWarning();
    // Hides the flash; its fade keeps running on the hidden object.
    void ResetColor();
    void OnClick();

    static std::string TexturePath(int32_t theme, int32_t variant);

    // What the textures chosen by UpdateTheme mean, for the slot's look: a locked slot that a tap
    // offers (for coins or a video), one that stays closed, or the VIP slot that offers the privilege;
    // and whether the open slot is the privilege's VIP bay.
    enum class LockedFace { Closed, Offered, Vip };
    LockedFace LockedLook() const { return mLockedFace; }
    bool VipLook() const { return mVipOpen; }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override {
        map.Remap(renderLocked, renderUnlocked, lockedObj, unlockedObj, warningRoot, warningRenderer);
    }

protected:
    void Awake() override;

private:
    int32_t mSlot = 0;
    bool mUnlocked = false;
    LockedFace mLockedFace = LockedFace::Closed;
    bool mVipOpen = false;
    BlockInputEventListener* mInputListener = nullptr;
};

} // namespace merrowin
