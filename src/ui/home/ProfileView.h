#pragma once

#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class GameObject;
class Image;
class InputField;
} // namespace engine

// One choice tile of the profile window: an avatar, a frame or a badge.
class ProfileItem final : public engine::UIView {
public:
    engine::WeakRef<engine::GameObject> selected;
    engine::WeakRef<engine::Image> avatar;
    engine::WeakRef<engine::Button> btnSelected;
    engine::WeakRef<engine::GameObject> lockIcon;
    // Called on a click with the tile's avatar id and the tile.
    std::function<void(int32_t, ProfileItem*)> OnSelected;

    int32_t AvatarId() const { return mAvatarId; }
    int32_t AvatarFrameId() const { return mAvatarFrameId; }
    int32_t AvatarBadgeId() const { return mAvatarBadgeId; }
    bool Unlock() const { return unlock; }
    int32_t Index() const { return index; }

    void SetData(int32_t avatarId, int32_t userAvatarId);
    void SetDataFrame(int32_t avatarFrameId, int32_t userAvatarFrameId, bool inUnlock, int32_t inIndex);
    void SetDataBadge(int32_t avatarBadgeId, int32_t userAvatarBadgeId, bool inUnlock, int32_t inIndex);
    void Refresh(int32_t userAvatarId);
    void RefreshFrame(int32_t userAvatarFrameId);
    void RefreshBadge(int32_t userAvatarBadgeId);

protected:
    void OnBind() override;

private:
    int32_t mAvatarId = 0, mAvatarFrameId = 0, mAvatarBadgeId = 0;
    bool unlock = true;
    int32_t index = 0;
};

// The profile: the player's name, avatar, frame and badge as the races show them. Avatars are free;
// frames beyond the first three are earned by finishing a month of daily challenges, badges in the card
// album. Every choice is saved at once, carried into the running races and announced.
class ProfileView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ProfileView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/ProfileView.prefab";
    static constexpr int32_t AVATAR_COUNT = 8;
    static constexpr int32_t FREE_FRAME_COUNT = 3;
    // The longest name, in characters; the field takes no more.
    static constexpr std::size_t NAME_LIMIT = 20;
    static constexpr float LOCK_TIPS_SECONDS = 1.0f;

    ProfileView() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::GameObject> contentRoot, profileItem;
    engine::WeakRef<engine::Button> btnClose, btnConfirm;
    engine::WeakRef<engine::InputField> inputField;
    engine::WeakRef<engine::GameObject> contentRootFrame, profileItemFrame;
    engine::WeakRef<engine::Image> avator, avatorFrame, avatorBadge;
    engine::WeakRef<engine::GameObject> contentRootBadge, profileItemBadge;
    engine::WeakRef<engine::Button> tab1, tab2, tab3;
    engine::WeakRef<engine::GameObject> tab1Show, tab2Show, tab3Show;
    engine::WeakRef<engine::GameObject> tab1Select, tab2Select, tab3Select;
    engine::WeakRef<engine::GameObject> lockTips, lockTipsArrow;
    engine::WeakRef<engine::FontText> lockTipsText;

    // The tiles in use, and every tile of each tab in order.
    ProfileItem* SelectedItem() const { return mSelectedItem.Get(); }
    ProfileItem* SelectedFrameItem() const { return mSelectedFrameItem.Get(); }
    ProfileItem* SelectedBadgeItem() const { return mSelectedBadgeItem.Get(); }
    const std::vector<engine::WeakRef<ProfileItem>>& AvatarTiles() const { return mAvatarTiles; }
    const std::vector<engine::WeakRef<ProfileItem>>& FrameTiles() const { return mFrameTiles; }
    const std::vector<engine::WeakRef<ProfileItem>>& BadgeTiles() const { return mBadgeTiles; }

    void OnSelected(int32_t avatarId, ProfileItem* tile);
    void OnFrameSelected(int32_t id, ProfileItem* tile);
    void OnBadgeSelected(int32_t id, ProfileItem* tile);
    // Shows tab 1, 2 or 3 and hides the other two.
    void ShowTab(int32_t tab);
    // The name field's submit: a new, non-empty name is saved, carried into the races and announced.
    void SubmitName(const std::string& text);

    // What a typed name becomes: control characters dropped, spaces trimmed at both ends, at most
    // NAME_LIMIT characters (whole UTF-8 characters; malformed bytes dropped).
    static std::string CleanName(const std::string& text);

protected:
    void OnBind() override;
    void OnOpen() override;

private:
    enum class Kind { Avatar, Frame, Badge };
    // The tiles of one tab: the container's present children first, then new copies of the template.
    std::vector<ProfileItem*> TakeTiles(engine::GameObject& container, engine::GameObject& templ,
                                        std::size_t count, std::vector<engine::WeakRef<ProfileItem>>& tiles);
    void Choose(Kind kind, ProfileItem* tile);
    // A locked tile shows the lock bubble with that text instead.
    void ChooseIfUnlocked(Kind kind, ProfileItem* tile, const char* lockedKey);
    void ShowLockTips(const ProfileItem& tile, const char* key);
    void ShowPreview();

    engine::WeakRef<ProfileItem> mSelectedItem, mSelectedFrameItem, mSelectedBadgeItem;
    std::vector<engine::WeakRef<ProfileItem>> mAvatarTiles, mFrameTiles, mBadgeTiles;
    engine::Subscription mHideTips;
};

class ProfileViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ProfileViewMediator";
    explicit ProfileViewMediator(ProfileView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
