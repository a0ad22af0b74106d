/*
 * Shows the decoration scenes as a list of cards, ending with one that announces more to come. On
 * opening, the list compares scene ids with the proxy's current scene to choose a state, and the
 * card turns that state into its pictures, texts, progress bar and miniature. Cards already under
 * the content node are used again before the pool is asked for more, whereas miniatures are
 * recycled on closing. A card's view button calls back into the list, which closes itself and
 * sends the chosen scene on as notifications.
 */
#include "ui/home/DecorateSuitListView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecoratePopups.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateView.h"
#include "ui/home/page/HomeWindows.h"

#include <string>

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_decorate.spriteatlas";

// The branch is settled at compile time: a GameObject is switched directly, and a component
// through the object it sits on. An empty reference is skipped.
template <class C> void Show(const engine::WeakRef<C>& ref, bool shown) {
    if constexpr (std::is_same_v<C, engine::GameObject>) {
        if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
    } else {
        if (C* c = ref.Get()) c->GetGameObject().SetActive(shown);
    }
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::WeakRef<engine::Image>& image, const std::string& name) {
    // The sprite is loaded only when there is an image to take it.
    if (engine::Image* i = image.Get()) i->SetSprite(AssetLoader::LoadSprite(name, ATLAS));
}

} // namespace

void DecorateSuitItem::OnBind() {
    imageBg = &Child<engine::Image>("imageBg");
    imageTitleBg = &Child<engine::Image>("imageTitleBg");
    txtSuitTitle = &Child<engine::FontText>("imageTitleBg/txtSuitTitle");
    txtRoomName = &Child<engine::FontText>("txtRoomName");
    decorateRoot = &Child("picture/decorateRoot");
    grayImage = &Child<engine::Image>("picture/grayImage");
    bigLock = &Child("picture/bigLock");
    stayTuned = &Child("picture/stayTuned");
    completedFlag = &Child("completedFlag");
    progressRoot = &Child("progressRoot");
    imageProgress = &Child<engine::Slider>("progressRoot/imageProgress");
    txtProgress = &Child<engine::FontText>("progressRoot/txtProgress");
    btnView = &Child<engine::Image>("btnView");
    line = &Child("line");
    // Bound once, but the handler and scene id are read at the moment of the click. A card reused
    // for another scene therefore reports its new id without being bound again.
    const engine::WeakRef<DecorateSuitItem> self(this);
    VantorelAPIExtension::BindClickWithSound(btnView.Get(), GetGameObject(), [self] {
        DecorateSuitItem* item = self.Get();
        if (item && item->OnViewDecorate) item->OnViewDecorate(item->mDecorateId);
    });
}

void DecorateSuitItem::SetDecorateId(int32_t decorateId, DecorateSuitState suitState) {
    const DecorateProxy* proxy = DecorateProxy::Instance();
    mDecorateId = decorateId;
    mState = suitState;
    // Only these two states get a live miniature; the others show a flat grey picture.
    const bool shown =
        suitState == DecorateSuitState::Decorating || suitState == DecorateSuitState::Completed;
    // The state alone is not trusted for the flag and the view button: the buildings are checked
    // too, so a card passed as completed shows them only if its scene really is restored.
    const bool restored = shown && proxy && proxy->IsSceneBuildCompleted(decorateId);
    Show(progressRoot, suitState == DecorateSuitState::Decorating);
    const int32_t done = proxy ? proxy->GetBuildingCompletedCountBySceneId(decorateId) : 0;
    const int32_t total = DecorateProxy::GetBuildingCountInScene(decorateId);
    SetText(txtProgress, std::to_string(done) + "/" + std::to_string(total));
    // The card for coming scenes has an id without rows, so its total is 0 and the bar is set to
    // empty instead of dividing by zero. Otherwise 3 of 8 buildings give 0.375.
    if (engine::Slider* bar = imageProgress.Get())
        bar->SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
    Show(completedFlag, restored);
    // The state's number is part of the sprite name, so the enum values and the atlas names must
    // change together. The coming state borrows picture 1.
    const int32_t look = suitState == DecorateSuitState::Coming ? 1 : static_cast<int32_t>(suitState);
    SetSprite(imageBg, "ui_decorate_suit_bg_" + std::to_string(look));
    SetSprite(imageTitleBg, "ui_decorate_suit_title_" + std::to_string(look));
    Show(bigLock, suitState == DecorateSuitState::Locked);
    Show(stayTuned, suitState == DecorateSuitState::Coming);
    Show(line, suitState != DecorateSuitState::Coming);
    SetText(txtSuitTitle, I18N::T("UI_DECORATE_SUITE", {{"n", std::to_string(decorateId)}}));
    SetText(txtRoomName, suitState == DecorateSuitState::Coming
                             ? I18N::T("UI_DECORATE_COMINGSOON")
                             : I18N::T(std::string("UI_DECORATE_SUITE") + "_" + std::to_string(decorateId)));
    // Removes the miniature of the card's previous use before a new one can be made; a reused card
    // would otherwise show two scenes.
    Clear();
    if (shown) {
        Show(grayImage, false);
        CreateDecorate(decorateId);
    } else {
        Show(grayImage, true);
        // The house pictures live in the decoration atlas.
        const int32_t house = suitState == DecorateSuitState::Coming ? 1 : decorateId;
        SetSprite(grayImage, "ui_decorate_house" + std::to_string(house) + "_bg");
    }
    Show(btnView, restored);
}

void DecorateSuitItem::CreateDecorate(int32_t id) {
    engine::GameObject* parent = decorateRoot.Get();
    DecorateView* view =
        parent ? DecorateSceneCompleted::CreateDecorate(*parent, id, MINIATURE_SCALE, 0.0f) : nullptr;
    // Stored even when it is null, so the card does not keep a reference to an older copy.
    mDecorateView = view;
    if (view) view->InitLikeOneImageRealTime();
}

// Cards without a miniature, such as locked ones, leave early. The others fade to transparent with
// the shared window fade settings, or the defaults when there are none.
void DecorateSuitItem::DoFadeSpine() {
    DecorateView* view = mDecorateView.Get();
    const CustomParam* param = CustomParam::Instance();
    if (!view) return;
    const WindowFadeToParam fade = param ? param->windowFadeToParamNew : WindowFadeToParam{};
    for (engine::Image* image : view->SkeletonImages()) {
        engine::Tween tween = engine::Tweens::Fade(*image, 0.0f, fade.animParam.Duration);
        Eased(tween, fade.animParam.AnimationCurve, engine::Ease::Linear);
    }
}

void DecorateSuitItem::Clear() {
    // Resetting the reference makes a repeated call do nothing, which matters because both
    // SetDecorateId and the list's OnClose come through here.
    if (DecorateView* view = mDecorateView.Get()) view->Recycle();
    mDecorateView = nullptr;
}

void DecorateSuitListView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    contentRoot = &Child("uiRoot/scroll/viewport/content");
}

// Reads the children afresh on each call, in display order, inactive ones included. Children
// without a card component are passed over.
std::vector<DecorateSuitItem*> DecorateSuitListView::Cards() const {
    std::vector<DecorateSuitItem*> cards;
    engine::GameObject* content = contentRoot.Get();
    if (!content) return cards;
    engine::Transform& transform = content->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (auto* card = transform.GetChild(i)->GetGameObject().GetComponent<DecorateSuitItem>())
            cards.push_back(card);
    return cards;
}

// Serves leftover cards first and turns to the pool when they run out. With three left over and
// five scenes, six cards are needed, the coming one included: three are reused and three taken.
DecorateSuitItem* DecorateSuitListView::GetSuitItem() {
    while (!mSuitItems.empty()) {
        DecorateSuitItem* card = mSuitItems.front().Get();
        // Removed from the queue before the test, so a reference whose card is gone is dropped and
        // the loop moves on to the next.
        mSuitItems.erase(mSuitItems.begin());
        if (card) return card;
    }
    engine::GameObject* content = contentRoot.Get();
    engine::GameObject* object = content ? PoolManager::Instance()->Take(DecorateSuitItem::PREFAB_PATH,
                                                                         DecorateSuitItem::POOL_CAPACITY)
                                         : nullptr;
    if (!object) return nullptr;
    engine::Transform& transform = object->GetTransform();
    transform.SetParent(&content->GetTransform(), false);
    // The pose is reset because a pooled card may keep the one from its last use.
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    object->SetActive(true);
    // New cards go to the end because OnOpen asks for them in rising scene order, and the order of
    // the children is the order of the list.
    transform.SetAsLastSibling();
    return &engine::UIView::AttachTo<DecorateSuitItem>(*object, DecorateSuitItem::PREFAB_PATH);
}

void DecorateSuitListView::OnOpen() {
    UIWindowBase::OnOpen();
    // The queue is rebuilt from the active cards in child order, so the first card on screen gets
    // scene 1 again.
    mSuitItems.clear();
    for (DecorateSuitItem* card : Cards())
        if (card->GetGameObject().ActiveSelf()) mSuitItems.emplace_back(card);
    const DecorateProxy* proxy = DecorateProxy::Instance();
    // Without a proxy this is 0. Ids start at 1, so none is below or equal to it: all scenes show
    // as locked, and the proxy is not used in the comparison below.
    const int32_t current = proxy ? proxy->GetCurrentSceneId() : 0;
    const int32_t last = DecorateProxy::MaxSceneId();
    const engine::WeakRef<DecorateSuitListView> self(this);
    const auto view = [self](int32_t id) {
        if (DecorateSuitListView* list = self.Get()) list->OnViewDecorate(id);
    };
    for (int32_t id = 1; id <= last; ++id) {
        DecorateSuitItem* card = GetSuitItem();
        // With no card to be had the filling stops here, and the coming card is left out as well.
        if (!card) return;
        card->OnViewDecorate = view;
        // With scene 3 current out of five, 1 and 2 are completed, 3 is being decorated, and 4 and
        // 5 stay locked. The current scene is checked once more because the proxy keeps naming the
        // last scene after everything is restored.
        DecorateSuitState state = DecorateSuitState::Locked;
        if (id < current)
            state = DecorateSuitState::Completed;
        else if (id == current)
            state = proxy->IsSceneBuildCompleted(id) ? DecorateSuitState::Completed
                                                     : DecorateSuitState::Decorating;
        card->SetDecorateId(id, state);
    }
    // Gets no click handler here, as its view button stays hidden: a coming card does not count as
    // restored.
    if (DecorateSuitItem* coming = GetSuitItem()) coming->SetDecorateId(last + 1, DecorateSuitState::Coming);
}

void DecorateSuitListView::OnViewDecorate(int32_t id) {
    UIManager::Instance().CloseUIWindow(this, true);
    // The scene change is sent before the review request, and both carry the id of the card that
    // was pressed.
    SendNotification(NotiName::CHANGE_DECORATE_SCENE, id);
    SendNotification(NotiName::DECORATE_REVIEW_SCENE, id);
}

void DecorateSuitListView::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                    const UIArgs& objs) {
    UIWindowBase::ExitAnim(animComplete, callBack, objs);
    // The miniatures fade while the window's own exit animation, started just above, is under way.
    for (DecorateSuitItem* card : Cards())
        card->DoFadeSpine();
}

void DecorateSuitListView::OnClose() {
    // Only the miniatures are given back. The cards stay under the content node, where the next
    // OnOpen looks for them.
    for (DecorateSuitItem* card : Cards())
        card->Clear();
    UIWindowBase::OnClose();
}

void DecorateSuitListViewMediator::OnRegister() {
    auto* view = ViewAs<DecorateSuitListView>();
    if (!view) return;
    const engine::WeakRef<DecorateSuitListView> ref(view);
    // Only the close button is wired here; the view buttons are bound by the cards themselves.
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
}

} // namespace merrowin
