/*
 * Lets the player pick an avatar, frame and badge from three tabs of tiles and edit the user name.
 * OnOpen fills the tiles from the user, daily challenge and card album proxies and gives each tile
 * a callback into the window. A tap on an unlocked tile goes through Choose, which stores the id,
 * reports it to the server, notifies the rest of the game and moves the selection mark; a tap on a
 * locked frame or badge shows the lock bubble instead. Names go through CleanName before they are
 * stored. Changes take effect at once, not when the window closes.
 */
#include "ui/home/ProfileView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/races/ServerProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace merrowin {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowSprite(const engine::WeakRef<engine::Image>& image, const engine::Sprite* sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin an overlong form of an ASCII character, and leads above F4 would
    // encode values past U+10FFFF, so both give 0. Continuation bytes (80 to BF) match none of the
    // patterns and give 0 as well.
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// The tile's column in rows of four.
constexpr int32_t COLUMNS = 4;
// Where the lock bubble stands against its tile, in canvas units: raised above it, and moved left for
// the last column so it stays on the panel, its arrow then near its right end.
constexpr float TIPS_RAISE = 100.0f;
constexpr float TIPS_LAST_COLUMN_SHIFT = -250.0f;
constexpr float ARROW_X = 31.3f;
constexpr float ARROW_X_LAST_COLUMN = 268.0f;

} // namespace

// ---- tile ----

void ProfileItem::OnBind() {
    selected = &Child("selected");
    avatar = &Child<engine::Image>("avatar");
    btnSelected = &Child<engine::Button>("");
    lockIcon = &Child("lockIcon");
    const engine::WeakRef<ProfileItem> self(this);
    VantorelAPIExtension::BindClickWithSound(btnSelected.Get(), GetGameObject(), [self] {
        ProfileItem* tile = self.Get();
        // The first argument is the avatar id, which only SetData writes. On frame and badge tiles
        // it says nothing useful, so their callbacks ignore it and read the id from the tile.
        // Testing OnSelected covers a tap before a callback is set.
        if (tile && tile->OnSelected) tile->OnSelected(tile->mAvatarId, tile);
    });
}

void ProfileItem::SetData(int32_t avatarId, int32_t userAvatarId) {
    mAvatarId = avatarId;
    ShowSprite(avatar, AssetLoader::GetAvatarSprite(avatarId));
    // Avatars have no locked state: the icon is hidden and their taps go to Choose without an
    // unlock check.
    SetShown(lockIcon, false);
    Refresh(userAvatarId);
}

void ProfileItem::SetDataFrame(int32_t avatarFrameId, int32_t userAvatarFrameId, bool inUnlock,
                               int32_t inIndex) {
    mAvatarFrameId = avatarFrameId;
    ShowSprite(avatar, AssetLoader::GetAvatarFrameSprite(avatarFrameId));
    // Both values are read later, on a tap: `unlock` decides between choosing and showing the
    // bubble, and `index` gives the column that places the bubble.
    unlock = inUnlock;
    index = inIndex;
    RefreshFrame(userAvatarFrameId);
    SetShown(lockIcon, !unlock);
}

void ProfileItem::SetDataBadge(int32_t avatarBadgeId, int32_t userAvatarBadgeId, bool inUnlock,
                               int32_t inIndex) {
    mAvatarBadgeId = avatarBadgeId;
    ShowSprite(avatar, AssetLoader::GetAvatarBadgeSprite(avatarBadgeId));
    unlock = inUnlock;
    index = inIndex;
    RefreshBadge(userAvatarBadgeId);
    SetShown(lockIcon, !unlock);
}

void ProfileItem::Refresh(int32_t userAvatarId) {
    SetShown(selected, userAvatarId == mAvatarId);
}

void ProfileItem::RefreshFrame(int32_t userAvatarFrameId) {
    SetShown(selected, userAvatarFrameId == mAvatarFrameId);
}

void ProfileItem::RefreshBadge(int32_t userAvatarBadgeId) {
    SetShown(selected, userAvatarBadgeId == mAvatarBadgeId);
}

// ---- window ----

void ProfileView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btnConfirm = &Child<engine::Button>("uiRoot/btnConfirm");
    inputField = &Child<engine::InputField>("uiRoot/inputField");
    avator = &Child<engine::Image>("uiRoot/preview/avator");
    avatorFrame = &Child<engine::Image>("uiRoot/preview/avatorFrame");
    avatorBadge = &Child<engine::Image>("uiRoot/preview/avatorBadge");
    tab1 = &Child<engine::Button>("uiRoot/tabs/tab1");
    tab2 = &Child<engine::Button>("uiRoot/tabs/tab2");
    tab3 = &Child<engine::Button>("uiRoot/tabs/tab3");
    tab1Select = &Child("uiRoot/tabs/tab1/select");
    tab2Select = &Child("uiRoot/tabs/tab2/select");
    tab3Select = &Child("uiRoot/tabs/tab3/select");
    tab1Show = &Child("uiRoot/tab1Show");
    tab2Show = &Child("uiRoot/tab2Show");
    tab3Show = &Child("uiRoot/tab3Show");
    contentRoot = &Child("uiRoot/tab1Show/viewport/contentRoot");
    profileItem = &Child("uiRoot/tab1Show/profileItem");
    contentRootFrame = &Child("uiRoot/tab2Show/viewport/contentRootFrame");
    profileItemFrame = &Child("uiRoot/tab2Show/profileItemFrame");
    contentRootBadge = &Child("uiRoot/tab3Show/viewport/contentRootBadge");
    profileItemBadge = &Child("uiRoot/tab3Show/profileItemBadge");
    lockTips = &Child("uiRoot/lockTips");
    lockTipsArrow = &Child("uiRoot/lockTips/lockTipsArrow");
    lockTipsText = &Child<engine::FontText>("uiRoot/lockTips/lockTipsText");
    // CleanName applies the same limit again when the name is submitted.
    if (engine::InputField* field = inputField.Get()) field->SetCharacterLimit(NAME_LIMIT);
}

// Returns `count` active tiles under the container, using its present children first and cloning
// the template for the rest: with 3 children and a count of 5, three are reused and two cloned.
// This keeps repeated openings from adding a new set each time. The raw pointers are for filling
// the tiles right away; `tiles` keeps weak references.
std::vector<ProfileItem*> ProfileView::TakeTiles(engine::GameObject& container, engine::GameObject& templ,
                                                 std::size_t count,
                                                 std::vector<engine::WeakRef<ProfileItem>>& tiles) {
    std::vector<engine::GameObject*> reusable;
    // The children are listed before any clone is made, because each clone becomes a child of the
    // same container.
    for (std::size_t i = 0; i < container.GetTransform().ChildCount(); ++i)
        reusable.push_back(&container.GetTransform().GetChild(i)->GetGameObject());
    std::vector<ProfileItem*> taken;
    tiles.clear();
    const std::string tilePath = PrefabPath() + "#" + templ.Name();
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* object = nullptr;
        if (i < reusable.size()) {
            object = reusable[i];
        } else {
            object = &engine::GameObject::Instantiate(templ, &container.GetTransform());
            object->GetTransform().SetLocalScale(glm::vec3(1.0f));
            // glm::quat takes w first, so these values mean no rotation.
            object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        object->SetActive(true);
        ProfileItem& tile = engine::UIView::AttachTo<ProfileItem>(*object, tilePath);
        taken.push_back(&tile);
        tiles.emplace_back(&tile);
    }
    return taken;
}

void ProfileView::OnOpen() {
    UIWindowBase::OnOpen();
    ShowTab(1);
    SetShown(lockTips, false);
    // Drops a hide still pending from an earlier opening, which could otherwise close a bubble
    // shown in this one too soon.
    mHideTips.Dispose();
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    if (engine::InputField* field = inputField.Get()) field->SetText(user->UserName());
    // Bound from the template, so present once the window stands.
    if (!contentRoot || !profileItem || !contentRootFrame || !profileItemFrame || !contentRootBadge ||
        !profileItemBadge)
        return;
    // The callbacks stay on the tiles, so they hold the window weakly and do nothing once it is
    // gone.
    const engine::WeakRef<ProfileView> self(this);

    // Cleared before the tiles are filled, so it stays empty if no tile matches the user's id.
    // Frames and badges do the same below.
    mSelectedItem = nullptr;
    std::vector<ProfileItem*> avatars = TakeTiles(*contentRoot.Get(), *profileItem.Get(),
                                                  static_cast<std::size_t>(AVATAR_COUNT), mAvatarTiles);
    for (int32_t id = 1; id <= AVATAR_COUNT; ++id) {
        ProfileItem* tile = avatars[static_cast<std::size_t>(id - 1)];
        tile->SetData(id, user->AvatarId());
        tile->OnSelected = [self](int32_t avatarId, ProfileItem* t) {
            if (ProfileView* view = self.Get()) view->OnSelected(avatarId, t);
        };
        if (id == user->AvatarId()) mSelectedItem = tile;
    }

    // Frames: three free ones, then one per challenge month from the first, up to the current month.
    mSelectedFrameItem = nullptr;
    const DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    // Months are packed as year * 100 + month, so 202311 is November 2023. Dividing by 100 gives
    // the year and the remainder gives the month.
    const int32_t first = daily ? daily->GetMinYearMonth() : 0;
    const int32_t last = daily ? daily->GetMaxYearMonth() : 0;
    int32_t count = daily ? daily->GetMonthAvatarFrameOpenNum() : FREE_FRAME_COUNT;
    if (daily) {
        // The frame of month `last` is the last one there is.
        const int32_t months = (last / 100 - first / 100) * 12 + (last % 100 - first % 100) + 1;
        // From 202311 to 202402 there are (2024 - 2023) * 12 + (2 - 11) + 1 = 4 months, which
        // allows 4 frames after the free ones. A last month before the first gives a negative
        // number, which counts as 0.
        count = std::min(count, FREE_FRAME_COUNT + std::max(0, months));
    }
    // The free frames are listed even if the proxy reports fewer, which also keeps the count
    // positive for the cast below.
    count = std::max(count, FREE_FRAME_COUNT);
    std::vector<ProfileItem*> frames = TakeTiles(*contentRootFrame.Get(), *profileItemFrame.Get(),
                                                 static_cast<std::size_t>(count), mFrameTiles);
    int32_t year = first / 100, month = first % 100;
    for (int32_t id = 1; id <= count; ++id) {
        bool unlocked = id <= FREE_FRAME_COUNT;
        if (!unlocked) {
            // The month is tested first and advanced afterwards, so the first frame after the free
            // ones belongs to month `first`. Starting from 202311, the next frames stand for
            // 2023-11, 2023-12 and, after the wrap at 13, 2024-01. Free frames do not advance it.
            unlocked = daily && daily->IsMonthFinish(year, month);
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        ProfileItem* tile = frames[static_cast<std::size_t>(id - 1)];
        tile->SetDataFrame(id, user->AvatarFrameId(), unlocked, id - 1);
        tile->OnSelected = [self](int32_t, ProfileItem* t) {
            if (ProfileView* view = self.Get()) view->OnFrameSelected(t->AvatarFrameId(), t);
        };
        if (id == user->AvatarFrameId()) mSelectedFrameItem = tile;
    }

    // Badges: the default one, then one per badge chapter of the album.
    mSelectedBadgeItem = nullptr;
    std::vector<int32_t> badges{0};
    if (const CollectionCardProxy* album = CollectionCardProxy::Instance()) {
        const std::vector<int32_t> chapters = album->GetBadgeShowNum();
        badges.insert(badges.end(), chapters.begin(), chapters.end());
    }
    std::vector<ProfileItem*> badgeTiles =
        TakeTiles(*contentRootBadge.Get(), *profileItemBadge.Get(), badges.size(), mBadgeTiles);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        const int32_t v = badges[i];
        const CollectionCardProxy* album = CollectionCardProxy::Instance();
        // The default badge is known by its position, so it is unlocked even without an album.
        const bool unlocked = i == 0 || (album && album->GetBadgeIsUnlock(v));
        ProfileItem* tile = badgeTiles[i];
        // Badge ids are one above the chapter number: the default entry 0 becomes badge 1 and
        // chapter 3 becomes badge 4. The comparison with the user's badge below needs the same +
        // 1.
        tile->SetDataBadge(v + 1, user->AvatarBadgeId(), unlocked, static_cast<int32_t>(i));
        tile->OnSelected = [self](int32_t, ProfileItem* t) {
            if (ProfileView* view = self.Get()) view->OnBadgeSelected(t->AvatarBadgeId(), t);
        };
        if (v + 1 == user->AvatarBadgeId()) mSelectedBadgeItem = tile;
    }

    ShowPreview();
    user->SetPopProfile(true);
}

// Draws from the ids stored in the user proxy, not from the tiles, so it has to run after a new id
// is stored.
void ProfileView::ShowPreview() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return;
    ShowSprite(avator, AssetLoader::GetAvatarSprite(user->AvatarId()));
    ShowSprite(avatorFrame, AssetLoader::GetAvatarFrameSprite(user->AvatarFrameId()));
    ShowSprite(avatorBadge, AssetLoader::GetAvatarBadgeSprite(user->AvatarBadgeId()));
}

void ProfileView::ShowTab(int32_t tab) {
    SetShown(tab1Show, tab == 1);
    SetShown(tab1Select, tab == 1);
    SetShown(tab2Show, tab == 2);
    SetShown(tab2Select, tab == 2);
    SetShown(tab3Show, tab == 3);
    SetShown(tab3Select, tab == 3);
}

// Takes the tile as the user's choice of that kind. It does not check for a lock; ChooseIfUnlocked
// does that for frames and badges.
void ProfileView::Choose(Kind kind, ProfileItem* tile) {
    UserProxy* user = UserProxy::Instance();
    if (!user || !tile) return;
    // Points at the reference that holds the marked tile of this kind, so the code after the
    // switch can move the mark without knowing the kind.
    engine::WeakRef<ProfileItem>* inUse = &mSelectedItem;
    switch (kind) {
    case Kind::Avatar:
        user->SetAvatarId(tile->AvatarId());
        break;
    case Kind::Frame:
        user->SetAvatarFrameId(tile->AvatarFrameId());
        inUse = &mSelectedFrameItem;
        break;
    case Kind::Badge:
        user->SetAvatarBadgeId(tile->AvatarBadgeId());
        inUse = &mSelectedBadgeItem;
        break;
    }
    // The server call takes all three ids together, so it comes after the setter and carries the
    // new id along with the two unchanged ones.
    if (ServerProxy* server = ServerProxy::Instance())
        server->UpdateAvatarId(user->AvatarId(), user->AvatarFrameId(), user->AvatarBadgeId());
    GameFacade::Instance().SendNotification(NotiName::PROFILE_AVATARID_CHANGED);
    // The old mark goes off before the new one goes on. If the same tile is tapped again, the
    // reverse order would leave it unmarked.
    if (ProfileItem* old = inUse->Get()) SetShown(old->selected, false);
    *inUse = tile;
    SetShown(tile->selected, true);
    ShowPreview();
}

void ProfileView::OnSelected(int32_t avatarId, ProfileItem* tile) {
    (void)avatarId;
    Choose(Kind::Avatar, tile);
}

void ProfileView::ChooseIfUnlocked(Kind kind, ProfileItem* tile, const char* lockedKey) {
    // A null tile passes this test and is then turned away by Choose.
    if (tile && !tile->Unlock()) {
        ShowLockTips(*tile, lockedKey);
        return;
    }
    Choose(kind, tile);
}

void ProfileView::OnFrameSelected(int32_t id, ProfileItem* tile) {
    (void)id;
    ChooseIfUnlocked(Kind::Frame, tile, "UI_SETTING_PROFILE3");
}

void ProfileView::OnBadgeSelected(int32_t id, ProfileItem* tile) {
    (void)id;
    ChooseIfUnlocked(Kind::Badge, tile, "UI_SETTING_PROFILE5");
}

void ProfileView::ShowLockTips(const ProfileItem& tile, const char* key) {
    engine::GameObject* tips = lockTips.Get();
    if (!tips) return;
    // The index starts at 0, so with four columns tile 7 is in the last one (7 % 4 = 3) and tile 6
    // is not.
    const bool lastColumn = tile.Index() % COLUMNS == COLUMNS - 1;
    if (engine::GameObject* arrow = lockTipsArrow.Get()) {
        glm::vec3 at = arrow->GetTransform().LocalPosition();
        at.x = lastColumn ? ARROW_X_LAST_COLUMN : ARROW_X;
        arrow->GetTransform().SetLocalPosition(at);
    }
    engine::Transform* parent = tips->GetTransform().Parent();
    glm::vec3 at = tile.GetGameObject().GetTransform().Position();
    // The tile and the bubble hang under different parents, so the tile's world position is
    // converted to the space of the bubble's parent. The offsets are added after that because they
    // are in that space.
    if (parent) at = parent->InverseTransformPoint(at);
    at.x += lastColumn ? TIPS_LAST_COLUMN_SHIFT : 0.0f;
    at.y += TIPS_RAISE;
    // The bubble keeps its own depth; only x and y follow the tile.
    at.z = tips->GetTransform().LocalPosition().z;
    tips->GetTransform().SetLocalPosition(at);
    if (engine::FontText* text = lockTipsText.Get()) text->SetText(I18N::T(key));
    tips->SetActive(true);
    const engine::WeakRef<engine::GameObject> ref(tips);
    // The handle is kept so that OnOpen can cancel the hide, and the weak reference covers a
    // bubble destroyed before the delay ends.
    mHideTips = CommonUtils::DelayExec(LOCK_TIPS_SECONDS, [ref] {
        if (engine::GameObject* t = ref.Get()) t->SetActive(false);
    });
}

// Makes a typed name fit to store: drops broken bytes and control characters, trims spaces, cuts
// to NAME_LIMIT code points and trims the end again. Returns an empty string if nothing is left.
std::string ProfileView::CleanName(const std::string& text) {
    std::string kept;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        // The length is checked before the continuation bytes are read, so a sequence cut off at
        // the end of the text is not read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // Only one byte is skipped, so good characters after a broken lead survive: in E2 41
            // 42 the E2 is dropped and "AB" is kept.
            ++i;
            continue;
        }
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // C1 controls are U+0080..U+009F, encoded C2 80..C2 9F.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!control && !c1) kept.append(text, i, length);
        i += length;
    }
    const std::size_t begin = kept.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    kept = kept.substr(begin, kept.find_last_not_of(' ') - begin + 1);
    std::string capped;
    // The limit counts code points, not bytes, so a two-byte letter counts once. `kept` holds only
    // whole sequences that passed the test above, so each step copies a full one and no character
    // is cut in half.
    for (std::size_t i = 0; i < kept.size() && characters < NAME_LIMIT; ++characters) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(kept[i]));
        capped.append(kept, i, length);
        i += length;
    }
    // The cut can fall just after a space: with a limit of 3, "AB CD" becomes "AB " and is trimmed
    // to "AB".
    const std::size_t end = capped.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : capped.substr(0, end + 1);
}

void ProfileView::SubmitName(const std::string& text) {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    const std::string name = CleanName(text);
    // The field shows what will really be stored, or goes back to the current name if nothing
    // usable was typed. This comes before the return below, so an unchanged name is also shown in
    // its trimmed form.
    if (engine::InputField* field = inputField.Get()) field->SetText(name.empty() ? user->UserName() : name);
    // An empty or unchanged name is neither stored nor sent, and no notification goes out.
    if (name.empty() || name == user->UserName()) return;
    user->SetUserName(name);
    if (ServerProxy* server = ServerProxy::Instance()) server->UpdateUserName(name);
    GameFacade::Instance().SendNotification(NotiName::PROFILE_USERNAME_CHANGED);
}

// ---- mediator ----

void ProfileViewMediator::OnRegister() {
    ProfileView* view = ViewAs<ProfileView>();
    if (!view) return;
    engine::GameObject& owner = view->GetGameObject();
    const engine::WeakRef<ProfileView> ref(view);
    const auto closeWindow = [ref] {
        if (ProfileView* w = ref.Get()) UIManager::Instance().CloseUIWindow(w, true);
    };
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), owner, closeWindow);
    // Confirm only closes, like the close button: picks are stored on the tap and the name on
    // submit, so nothing is left to save here.
    VantorelAPIExtension::BindClickWithSound(view->btnConfirm.Get(), owner, closeWindow);
    const std::pair<engine::Button*, int32_t> tabs[] = {
        {view->tab1.Get(), 1}, {view->tab2.Get(), 2}, {view->tab3.Get(), 3}};
    for (const auto& [button, tab] : tabs) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const int32_t which = tab;
        VantorelAPIExtension::BindClickWithSound(button, owner, [ref, which] {
            if (ProfileView* w = ref.Get()) w->ShowTab(which);
        });
    }
    if (engine::InputField* field = view->inputField.Get())
        field->OnSubmit()
            .Subscribe([ref](const std::string& text) {
                if (ProfileView* w = ref.Get()) w->SubmitName(text);
            })
            .AddTo(owner);
}

} // namespace merrowin
