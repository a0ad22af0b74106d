#include "features/events/CollectionCardWindow.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <utility>

namespace merrowin {

const engine::Sprite* CollectionCardArt::Sprite(const std::string& name) {
    return AssetLoader::LoadSprite(name, ATLAS);
}

const engine::Sprite* CollectionCardArt::CardSprite(const std::string& name) {
    return AssetLoader::LoadSprite(name, ICON_ATLAS);
}

const engine::Sprite* CollectionCardArt::RewardSprite(int32_t itemId) {
    if (itemId == 1) return Sprite("ui_coin_2");
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    return item && !item->ItemImage.empty() ? AssetLoader::LoadSprite(item->ItemImage) : nullptr;
}

namespace CollectionCardUI {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::WeakRef<engine::Image>& image, const engine::Sprite* sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

void SetSize(const engine::WeakRef<engine::Image>& image, glm::vec2 size) {
    if (engine::Image* i = image.Get())
        if (engine::RectTransform* rect = RectOf(&i->GetGameObject())) rect->SetSizeDelta(size);
}

void SetPos(engine::GameObject* object, glm::vec2 pos) {
    if (engine::RectTransform* rect = RectOf(object)) rect->SetAnchoredPosition(pos);
}

glm::vec2 PosOf(engine::GameObject* object) {
    engine::RectTransform* rect = RectOf(object);
    return rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
}

void SetScale(engine::GameObject* object, float scale) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

glm::vec2 ScreenPointOf(engine::GameObject& object, float dy) {
    glm::vec3 world = object.GetTransform().Position();
    world.y += dy;
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    return screen;
}

void BindClick(engine::Component* button, engine::GameObject& owner, std::function<void()> press) {
    if (!button) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
        .Subscribe([press = std::move(press)](const engine::Unit&) { press(); })
        .AddTo(owner);
}

void Grant(const std::vector<int32_t>& entry, const std::string& pos) {
    if (entry.size() < 2) return;
    if (entry[0] == 1) {
        ItemManager::Instance().ReceviveCoins(entry[1], pos);
        GameLogManager::Instance().SendGetCoinsLog(entry[1], pos);
    } else if (ItemManager::Instance().AddItem(entry[0], ItemManager::ToCount(entry[1]))) {
        GameLogManager::Instance().SendGetToolsLog(entry[0], entry[1], pos);
    }
}

CollectionCardVo* Record() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    return album ? album->GetActivityVo() : nullptr;
}

void SaveRecord() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

CardItemList RewardsOf(const Tab_PackChapterConfig* row) {
    if (!row) return {};
    try {
        return StringTool::ParseItemList(row->Reward);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error("pack_chapter_config " + std::to_string(row->Id) + ": " + e.what());
        return {};
    }
}

void ShowReward(const engine::WeakRef<engine::Image>& image, const engine::WeakRef<engine::FontText>& num,
                const CardItemList& rewards, glm::vec2 coinSize, glm::vec2 item6Size, glm::vec2 otherSize) {
    for (const auto& entry : rewards) {
        if (entry.size() < 2) continue;
        SetSprite(image, CollectionCardArt::RewardSprite(entry[0]));
        SetSize(image, entry[0] == 1 ? coinSize : entry[0] == 6 ? item6Size : otherSize);
        SetText(num, "x" + std::to_string(entry[1]));
    }
}

} // namespace CollectionCardUI

// ---- window base ----

CollectionCardWindow::~CollectionCardWindow() {
    mOpening.Cancel();
    while (mLocks > 0)
        UnlockTouch();
}

void CollectionCardWindow::OnClose() {
    mOpening.Cancel();
    while (mLocks > 0)
        UnlockTouch();
}

void CollectionCardWindow::LockTouch() {
    UIManager::Instance().LockTouch();
    ++mLocks;
}

void CollectionCardWindow::UnlockTouch() {
    if (mLocks <= 0) return;
    --mLocks;
    if (UIManager* ui = UIManager::TryInstance()) ui->UnlockTouch();
}

void CollectionCardWindow::After(float seconds, std::function<void()> action) {
    CommonUtils::DelayExec(seconds, mOpening.Token().Guard(std::move(action))).AddTo(mOpening);
}

void CollectionCardWindow::MoveTo(engine::GameObject* object, glm::vec2 pos, float seconds, engine::Ease ease,
                                  float delay, std::function<void()> done) {
    engine::RectTransform* rect = CollectionCardUI::RectOf(object);
    if (!rect) return;
    const engine::WeakRef<engine::GameObject> target(object);
    auto tween = engine::Tweens::To<glm::vec2>(
        object->Token(),
        [target] {
            engine::RectTransform* r = CollectionCardUI::RectOf(target.Get());
            return r ? r->AnchoredPosition() : glm::vec2(0.0f);
        },
        [target](const glm::vec2& p) { CollectionCardUI::SetPos(target.Get(), p); }, pos, seconds);
    tween.SetLink(mOpening.Token()).SetEase(ease).SetDelay(delay);
    if (done) tween.OnComplete(std::move(done));
}

void CollectionCardWindow::ScaleTo(engine::GameObject* object, float scale, float seconds, float delay,
                                   std::function<void()> done) {
    if (!object) return;
    auto tween = engine::Tweens::Scale(object->GetTransform(), glm::vec3(scale, scale, 1.0f), seconds);
    tween.SetLink(mOpening.Token()).SetDelay(delay);
    if (done) tween.OnComplete(std::move(done));
}

void CollectionCardWindow::PopOut(engine::GameObject* object, float shrink, float delay,
                                  std::function<void()> done) {
    if (!object) return;
    const engine::WeakRef<engine::GameObject> target(object);
    ScaleTo(object, 1.2f, 0.1f, delay, [this, target, shrink, done = std::move(done)]() mutable {
        ScaleTo(target.Get(), 0.0f, shrink, 0.0f, std::move(done));
    });
}

void CollectionCardWindow::BindCommon() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
}

// ---- sequence ----

std::function<void()> CollectionCardSequence::HandOn() {
    mHandedOn = true;
    return std::exchange(mCloseAction, nullptr);
}

void CollectionCardSequence::Finish() {
    if (mHandedOn) return;
    mHandedOn = true;
    GameFacade::Instance().SendNotification(NotiName::COLLECTION_CARD_FINISH);
    if (auto action = std::exchange(mCloseAction, nullptr)) action();
}

CollectionCardArgs CollectionCardArgs::Take(const UIArgs& args) {
    CollectionCardArgs taken;
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    CollectionCardVo* vo = album ? album->GetActivityVo() : nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::any& arg = args[i];
        if (i == 0 && std::any_cast<CollectionCardQueue>(&arg)) {
            taken.hasQueue = true;
        } else if (const auto* packs = i == 0 ? std::any_cast<CardItemList>(&arg) : nullptr) {
            taken.hasQueue = true;
            // New packs join the queue: a sequence still pending keeps its packs.
            if (vo)
                for (const auto& entry : *packs)
                    if (entry.size() >= 2 && entry[1] > 0) vo->rewards.push_back({entry[0], entry[1]});
        } else if (const auto* chapters = std::any_cast<std::vector<int32_t>>(&arg)) {
            taken.hasChapters = true;
            if (vo) vo->finishChapter = *chapters;
        } else if (const auto* action = std::any_cast<std::function<void()>>(&arg)) {
            taken.closeAction = *action;
        }
    }
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
    return taken;
}

} // namespace merrowin
