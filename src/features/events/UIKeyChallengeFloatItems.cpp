/*
 * Takes a notification carrying rewards and a screen point, and plays one rising, fading item cell
 * for each reward. The mediator builds the overlay the first time it is needed, keeps a weak
 * reference to it and passes each record to `ShowFloat`. Cells move between two lists, idle and in
 * flight: `ShowFloat` takes them from the idle cells, while `Finish` or `Hide` gives them back.
 * Delayed starts and tweens are tied to `mFloats`, so cancelling that scope ends them together.
 * `CollectIdleItems` has to run after binding and before the first float.
 */
#include "features/events/UIKeyChallengeFloatItems.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/events/EventWindowKit.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin {
namespace {

// Both the rise start and the fade need a canvas group, so a cell whose layout has none gets one
// on first use and keeps it for later floats.
engine::CanvasGroup& GroupOf(CommonItem1& item) {
    engine::GameObject& object = item.GetGameObject();
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) return *group;
    return object.AddComponent<engine::CanvasGroup>();
}

using EventWindowKit::Eased;

} // namespace

// Copies the settings and the two layout references, which still point into the source until
// `OnAfterClone` remaps them. The cell lists and running floats stay behind.
std::unique_ptr<engine::Component> UIKeyChallengeFloatItems::Clone() const {
    auto copy = std::make_unique<UIKeyChallengeFloatItems>();
    copy->contentRoot = contentRoot;
    copy->instanceItem = instanceItem;
    copy->animationParam = animationParam;
    copy->itemDelay = itemDelay;
    copy->floatHeight = floatHeight;
    copy->delay = delay;
    copy->offsetX = offsetX;
    return copy;
}

// Swaps the references for their counterparts in the cloned hierarchy. The lists start empty so
// that the clone cannot move or hide cells belonging to the object it was copied from.
void UIKeyChallengeFloatItems::OnAfterClone(const engine::CloneMap& map) {
    contentRoot = map.Map(contentRoot.Get());
    instanceItem = map.Map(instanceItem.Get());
    mItemList.clear();
    mFloatingItems.clear();
}

void UIKeyChallengeFloatItems::OnBind() {
    contentRoot = &Child("contentRoot");
    instanceItem = &CommonItem1::On(Child("contentRoot/instanceItem"));
}

void UIKeyChallengeFloatItems::CollectIdleItems() {
    if (engine::GameObject* root = contentRoot.Get()) FloatCells::CollectIdle(*root, mItemList);
}

void UIKeyChallengeFloatItems::ShowFloat(const std::vector<std::vector<int32_t>>& items,
                                         glm::vec2 screenPos) {
    engine::GameObject* root = contentRoot.Get();
    if (!root) return;
    // Without a UI camera the screen pixels are used as they are. With one, the point goes from
    // screen to world and then into the content root's own space, matching the local positions set
    // below.
    glm::vec3 point(screenPos, 0.0f);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        point = root->GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPos, 0.0f}));
    for (std::size_t i = 0; i < items.size(); ++i) {
        CommonItem1& item = FloatCells::Take(mItemList, *instanceItem.Get(), *root);
        mFloatingItems.emplace_back(&item);
        engine::GameObject& object = item.GetGameObject();
        object.SetActive(true);
        // A reward the cell cannot show is logged, but the cell still takes its turn; otherwise
        // one bad entry would stop the rewards after it.
        try {
            item.SetData(items[i], "");
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UIKeyChallengeFloatItems: ") + e.what());
        }
        if (engine::RectTransform* rect = engine::RectTransform::Of(object.GetTransform())) {
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        }
        // A lone reward rises straight from the point. Several alternate left and right: with
        // `offsetX` at 50, three rewards stand at -50, +50 and -50.
        const float dx = items.size() == 1 ? 0.0f : (i % 2 == 1 ? offsetX : -offsetX);
        object.GetTransform().SetLocalPosition({point.x + dx, point.y, 0.0f});
        // The cell is already active while it waits for its turn, so zero alpha is what keeps it
        // out of sight until the delayed start.
        GroupOf(item).SetAlpha(0.0f);
        const engine::WeakRef<CommonItem1> ref(&item);
        const float endY = point.y + floatHeight;
        const engine::WeakRef<UIKeyChallengeFloatItems> self(this);
        // Starts are staggered by index: with `itemDelay` at 0.75, the cells begin after 0, 0.75
        // and 1.5 seconds. The callback holds weak references because the overlay or the cell may
        // be destroyed during the wait.
        mFloats.Add(CommonUtils::DelayExec(itemDelay * static_cast<float>(i), [self, ref, endY] {
            UIKeyChallengeFloatItems* overlay = self.Get();
            CommonItem1* cell = ref.Get();
            if (!overlay || !cell) return;
            engine::CanvasGroup& group = GroupOf(*cell);
            group.SetAlpha(1.0f);
            const float duration = overlay->animationParam.Duration;
            // The X curve shapes the rise and the Y curve the fade. Both share one duration and
            // one delay, so the end of the rise alone is used to retire the cell.
            Eased(engine::Tweens::LocalMoveY(cell->GetGameObject().GetTransform(), endY, duration),
                  overlay->animationParam.AnimationCurveX, engine::Ease::OutQuad)
                .SetDelay(overlay->delay)
                .SetLink(overlay->mFloats.Token())
                .OnComplete([self, ref] {
                    UIKeyChallengeFloatItems* o = self.Get();
                    if (CommonItem1* ended = ref.Get(); o && ended) o->Finish(*ended);
                });
            const engine::WeakRef<engine::CanvasGroup> fade(&group);
            Eased(engine::Tweens::Value(overlay->mFloats.Token(), 1.0f, 0.0f, duration,
                                        [fade](float alpha) {
                                            if (engine::CanvasGroup* g = fade.Get()) g->SetAlpha(alpha);
                                        }),
                  overlay->animationParam.AnimationCurveY, engine::Ease::InQuad)
                .SetDelay(overlay->delay);
        }));
    }
}

void UIKeyChallengeFloatItems::Finish(CommonItem1& item) {
    // The helper runs first, since it is handed both lists; emptiness is tested afterwards, so the
    // overlay stays active while other cells are still in flight.
    if (FloatCells::Finish(item, mFloatingItems, mItemList) && mFloatingItems.empty())
        GetGameObject().SetActive(false);
}

void UIKeyChallengeFloatItems::Hide() {
    // The starts not yet made go too: a cell still waiting would otherwise rise later and come back
    // to the idle cells a second time.
    mFloats.Cancel();
    // References whose cell has been destroyed are dropped here instead of going back to the idle
    // list.
    for (auto& item : mFloatingItems)
        if (item.Get()) mItemList.push_back(item);
    mFloatingItems.clear();
    GetGameObject().SetActive(false);
}

void UIKeyChallengeFloatItemsMediator::Register() {
    GameFacade& facade = GameFacade::Instance();
    if (!facade.RetrieveMediator(NAME))
        facade.RegisterMediator(std::make_unique<UIKeyChallengeFloatItemsMediator>());
}

std::vector<std::string> UIKeyChallengeFloatItemsMediator::ListNotificationInterests() const {
    return {NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP, NotiName::OPEN_UI};
}

void UIKeyChallengeFloatItemsMediator::HandleNotification(const engine::INotification& notification) {
    // This branch returns before the body is read, because the body of an opening window is not a
    // float record. An overlay that is already inactive is left alone.
    if (notification.GetName() == NotiName::OPEN_UI) {
        if (UIKeyChallengeFloatItems* overlay = mKeychallengeFloatItems.Get();
            overlay && overlay->GetGameObject().ActiveSelf())
            overlay->Hide();
        return;
    }
    const auto* vo = notification.BodyAs<KeyChallengeFloatItemsVo>();
    if (!vo) {
        engine::Log::Error(
            "key_challenge_show.item.float.up: the body is not a key-challenge float record; ignored");
        return;
    }
    // The weak reference is also empty after the overlay has been destroyed, so the next reward
    // builds a fresh one.
    if (!mKeychallengeFloatItems) {
        engine::GameObject* made =
            PoolManager::Instance()->TakeUIWindow(UIKeyChallengeFloatItems::PREFAB_PATH);
        if (!made) {
            engine::Log::Error("UIKeyChallengeFloatItemsMediator: no floating-rewards template");
            return;
        }
        UIKeyChallengeFloatItems* overlay = nullptr;
        // A layout that fails to bind is destroyed and the reference stays empty, so a later
        // notification tries again instead of using a half-bound overlay.
        try {
            overlay = &engine::UIView::AttachTo<UIKeyChallengeFloatItems>(
                *made, UIKeyChallengeFloatItems::PREFAB_PATH);
        } catch (const engine::ViewBindError& error) {
            engine::Log::Error(std::string("UIKeyChallengeFloatItemsMediator: ") + error.what());
            made->Destroy();
            return;
        }
        if (engine::Transform* parent =
                UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::TopBar))
            made->GetTransform().SetParent(parent, false);
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Anchors at the parent's corners with zero offsets make the overlay cover the whole
        // layer.
        if (engine::RectTransform* rect = engine::RectTransform::Of(made->GetTransform())) {
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        }
        overlay->CollectIdleItems();
        mKeychallengeFloatItems = overlay;
    }
    // `Finish` and `Hide` deactivate the overlay, so it has to be switched on again before each
    // new batch.
    mKeychallengeFloatItems->GetGameObject().SetActive(true);
    mKeychallengeFloatItems->ShowFloat(vo->rewards, vo->screenPos);
}

} // namespace merrowin
