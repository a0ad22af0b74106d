/*
 * Drives one waiting slot. SetSlotIndex stores the index and shows the locked or the unlocked
 * object, UpdateTheme chooses both textures and records the look they stand for, and OnClick opens
 * a window by the same unlock checks. UpdateTheme reads the stored index, so SetSlotIndex has to
 * run first. The warning flash is independent of all this.
 */
#include "level/GamePlayPorvantaPlatform.h"

#include "engine/tween/Tweens.h"
#include "level/BlockInputEventListener.h"
#include "services/GameVibration.h"
#include "shell/ConstDefine.h"
#include "shell/UnlockHelper.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameItemExpansionUseView.h"

namespace merrowin {

namespace {
constexpr const char* VIP_UNLOCKED_TEXTURE =
    "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_unlock_vip.png";
constexpr const char* VIP_LOCKED_TEXTURE =
    "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_lock_vip.png";
constexpr const char* EXPANSION_AD_UNLOCK = "expansion_ad";

void SetBaseMap(engine::MeshRenderer* renderer, const std::string& path) {
    if (renderer) renderer->GetMaterial().SetTexture(engine::Material::BASE_MAP, engine::Texture::Load(path));
}
} // namespace

std::unique_ptr<engine::Component> GamePlayPorvantaPlatform::Clone() const {
    auto copy = std::make_unique<GamePlayPorvantaPlatform>(*this);
    // The source's listener calls back into the source; the copy looks up its own in Awake.
    copy->mInputListener = nullptr;
    return copy;
}

void GamePlayPorvantaPlatform::Awake() {
    mInputListener = GetGameObject().GetComponentInChildren<BlockInputEventListener>(true);
    if (mInputListener) mInputListener->OnPointerClicked = [this] { OnClick(); };
}

std::string GamePlayPorvantaPlatform::TexturePath(int32_t theme, int32_t variant) {
    // Theme 2 with variant 3 gives texture_porvanta_platform_2_3.png. Variant 1 is the unlocked
    // face, 2 to 4 are locked ones.
    return "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_" + std::to_string(theme) + "_" +
           std::to_string(variant) + ".png";
}

void GamePlayPorvantaPlatform::SetSlotIndex(int32_t index, bool unlocked) {
    mSlot = index;
    mUnlocked = unlocked;
    if (lockedObj) lockedObj->SetActive(!unlocked);
    if (unlockedObj) unlockedObj->SetActive(unlocked);
}

void GamePlayPorvantaPlatform::UpdateTheme(int32_t theme, bool isVip) {
    std::string locked = TexturePath(theme, 2);
    std::string unlocked = TexturePath(theme, 1);
    const bool adUnlocked = UnlockHelper::Instance().IsUnlock(EXPANSION_AD_UNLOCK);
    const bool boosterUnlocked = UnlockHelper::IsItemUnlocked(ConstDefine::ItemId::Expansion);
    // The later test wins: variant 4 whenever the booster is locked, otherwise 3 with the ad
    // unlock and 2 without it.
    if (adUnlocked) locked = TexturePath(theme, 3);
    if (!boosterUnlocked) locked = TexturePath(theme, 4);
    // The look says what a tap on the locked slot does (OnClick).
    mLockedFace = adUnlocked || boosterUnlocked ? LockedFace::Offered : LockedFace::Closed;
    mVipOpen = false;
    if (mSlot == 0) {
        // Slot 0 offers nothing but the privilege.
        mLockedFace = LockedFace::Closed;
        // Two separate conditions: isVip changes the open face, the privilege unlock the locked
        // one.
        if (isVip) {
            unlocked = VIP_UNLOCKED_TEXTURE;
            mVipOpen = true;
        }
        if (UnlockHelper::IsPrivilegeUnlocked()) {
            locked = VIP_LOCKED_TEXTURE;
            mLockedFace = LockedFace::Vip;
        }
    }
    SetBaseMap(renderLocked, locked);
    SetBaseMap(renderUnlocked, unlocked);
}

void GamePlayPorvantaPlatform::DoColorWarning() {
    if (!warningRoot || warningRoot->ActiveSelf()) return;
    warningRoot->SetActive(true);
    if (!warningRenderer) return;
    engine::Material& material = warningRenderer->GetMaterial();
    // ResetColor hides the flash but leaves its endless fade running, so the old fade is ended
    // here before another drives the same material.
    engine::Tweens::Kill(&material);
    material.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    // With the default values the alpha runs from 0.5 to 0 in 0.45 s and back, so one blink takes
    // 0.9 s.
    engine::Tweens::Fade(material, alpha, duration).SetLoops(-1, engine::LoopType::Yoyo);
}

void GamePlayPorvantaPlatform::ResetColor() {
    if (warningRoot) warningRoot->SetActive(false);
}

void GamePlayPorvantaPlatform::OnClick() {
    GameVibration::Vibrate(7);
    if (mSlot != 0) {
        // Either unlock is enough, as for the Offered look; with neither, the tap only vibrates.
        if (UnlockHelper::Instance().IsUnlock(EXPANSION_AD_UNLOCK) ||
            UnlockHelper::IsItemUnlocked(ConstDefine::ItemId::Expansion))
            UIManager::Instance().OpenUIWindow<GameItemExpansionUseView>();
        return;
    }
    if (UnlockHelper::IsPrivilegeUnlocked()) UIManager::Instance().OpenUIWindow<UIPrivilegeView>();
}

} // namespace merrowin
