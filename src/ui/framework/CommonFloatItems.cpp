/*
 * Floats reward cells up from a screen point, fades them out and reuses them. The mediator builds
 * the overlay on request and hands it the items; ShowFloat takes a cell for each, places it and
 * starts its rise and fade, later ones after a delay. A cell stays in mFloatingItems from the
 * moment it is taken until both tweens end, then returns to mItemList, and the overlay switches
 * itself off when none is left. Opening a window cuts this short through Hide.
 */
#include "ui/framework/CommonFloatItems.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin {
namespace {

const ShowRewardsFloatParam& FloatParam() {
    static const ShowRewardsFloatParam defaults;
    const GameAnimationParam* param = GameAnimationParam::Instance();
    return param ? param->rewardsFloatParam : defaults;
}

} // namespace

// The references still point into the source's hierarchy here; OnAfterClone moves them to the
// copy's own objects. Cell lists and running tweens belong to one overlay and are not copied.
std::unique_ptr<engine::Component> CommonFloatItems::Clone() const {
    auto copy = std::make_unique<CommonFloatItems>();
    copy->contentRoot = contentRoot;
    copy->instanceItem = instanceItem;
    copy->floatHeight = floatHeight;
    copy->offsetX = offsetX;
    return copy;
}

void CommonFloatItems::OnAfterClone(const engine::CloneMap& map) {
    contentRoot = map.Map(contentRoot.Get());
    instanceItem = map.Map(instanceItem.Get());
    mItemList.clear();
    mFloatingItems.clear();
}

void CommonFloatItems::OnBind() {
    contentRoot = &Child("contentRoot");
    instanceItem = &CommonItem1::On(Child("contentRoot/instanceItem"));
}

void FloatCells::CollectIdle(engine::GameObject& root, std::vector<engine::WeakRef<CommonItem1>>& idle) {
    for (CommonItem1* item : root.GetComponentsInChildren<CommonItem1>(true)) {
        idle.emplace_back(item);
        item->GetGameObject().SetActive(false);
    }
}

// Destroyed cells are dropped on the way. The returned cell has left `idle`, or was never in it,
// so the caller must record it as floating or it will not be reused.
CommonItem1& FloatCells::Take(std::vector<engine::WeakRef<CommonItem1>>& idle, CommonItem1& model,
                              engine::GameObject& parent) {
    while (!idle.empty()) {
        CommonItem1* cell = idle.front().Get();
        idle.erase(idle.begin());
        if (cell) return *cell;
    }
    engine::GameObject& copy = engine::GameObject::Instantiate(model.GetGameObject(), &parent.GetTransform());
    // The copy starts with the model's pose of this moment, and the model is itself a cell under
    // the content root that may be part-way through a rise.
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    copy.GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    return CommonItem1::On(copy);
}

// Destroyed entries read as null and match no cell. A second call for the same cell returns false,
// which keeps it from entering `idle` twice.
bool FloatCells::Finish(CommonItem1& item, std::vector<engine::WeakRef<CommonItem1>>& floating,
                        std::vector<engine::WeakRef<CommonItem1>>& idle) {
    const auto it = std::find_if(floating.begin(), floating.end(),
                                 [&](const auto& entry) { return entry.Get() == &item; });
    if (it == floating.end()) return false;
    floating.erase(it);
    idle.emplace_back(&item);
    return true;
}

void CommonFloatItems::CollectIdleItems() {
    if (engine::GameObject* root = contentRoot.Get()) FloatCells::CollectIdle(*root, mItemList);
}

CommonItem1& CommonFloatItems::GetNewItem() {
    return FloatCells::Take(mItemList, *instanceItem.Get(), *contentRoot.Get());
}

void CommonFloatItems::ShowFloat(const std::vector<std::vector<int32_t>>& items, glm::vec2 screenPos) {
    engine::GameObject* root = contentRoot.Get();
    if (!root) return;
    glm::vec3 point(screenPos, 0.0f);
    // Screen pixels go to world space through the UI camera, then into the root's local space,
    // where the cells move. Without a camera the pixel values serve as local coordinates.
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        point = root->GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPos, 0.0f}));
    const ShowRewardsFloatParam& param = FloatParam();
    for (std::size_t i = 0; i < items.size(); ++i) {
        CommonItem1& item = GetNewItem();
        // Listed before its start, so the overlay stays on while cells still wait. With the
        // default 1 s duration and 0.15 s delay, the eighth item starts at 1.05 s, after the first
        // has ended; the list still holds it then, so Finish does not switch the overlay off.
        mFloatingItems.emplace_back(&item);
        engine::GameObject& object = item.GetGameObject();
        object.SetActive(true);
        try {
            item.SetData(items[i], {});
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("CommonFloatItems: ") + e.what());
        }
        // A single item rises straight from the point; several alternate around it, so with
        // offsetX 50 three items sit at -50, +50 and -50.
        const float dx = items.size() == 1 ? 0.0f : (i % 2 == 0 ? -offsetX : offsetX);
        object.GetTransform().SetLocalPosition({point.x + dx, point.y, 0.0f});
        // Otherwise a cell still waiting for its delay would be seen standing at the point;
        // `start` makes it opaque again.
        VantorelAPIExtension::TransparentChildren(object);
        const engine::WeakRef<CommonItem1> itemRef(&item);
        const float startY = point.y;
        const auto start = [this, itemRef, startY, param] {
            CommonItem1* floating = itemRef.Get();
            if (!floating) return;
            engine::GameObject& go = floating->GetGameObject();
            VantorelAPIExtension::OpaqueChildren(go);
            // Rise and fade each report their end to `done`. Its copies share this count, so the
            // first call lowers it to 1 and the second releases the cell.
            auto pending = std::make_shared<int>(2);
            const auto done = [this, itemRef, pending] {
                if (--*pending > 0) return;
                if (CommonItem1* ended = itemRef.Get()) Finish(*ended);
            };
            engine::Tween rise = engine::Tweens::LocalMoveY(go.GetTransform(), startY + floatHeight,
                                                            param.animationParam.Duration);
            rise.SetEase(param.animationParam.AnimationCurveX).SetLink(mFloats.Token()).OnComplete(done);
            engine::Sequence fade = VantorelAPIExtension::FadeToChildren(
                go, 0.0f, param.animationParam.Duration, param.animationParam.AnimationCurveY, done);
            fade.SetLink(mFloats.Token());
        };
        if (i == 0)
            start();
        else
            CommonUtils::DelayExec(param.delay * static_cast<float>(i), start).AddTo(mFloats);
    }
}

void CommonFloatItems::Finish(CommonItem1& item) {
    if (FloatCells::Finish(item, mFloatingItems, mItemList) && mFloatingItems.empty())
        GetGameObject().SetActive(false);
}

void CommonFloatItems::Hide() {
    // Cancelled first, so no pending start or tween end is left to act on cells that are idle
    // again.
    mFloats.Cancel();
    for (auto& item : mFloatingItems)
        if (item.Get()) mItemList.push_back(item);
    mFloatingItems.clear();
    GetGameObject().SetActive(false);
}

std::vector<std::string> CommonFloatItemsMediator::ListNotificationInterests() const {
    return {NotiName::SHOW_ITEM_FLOAT_UP, NotiName::OPEN_UI};
}

void CommonFloatItemsMediator::HandleNotification(const engine::INotification& notification) {
    if (notification.GetName() == NotiName::OPEN_UI) {
        if (CommonFloatItems* widget = mCommonFloatItems.Get();
            widget && widget->GetGameObject().ActiveSelf())
            widget->Hide();
        return;
    }
    const auto* vo = notification.BodyAs<CommonFloatItemsVo>();
    if (!vo) {
        engine::Log::Error("show.item.float.up: the body is not a float-items record; ignored");
        return;
    }
    // The reference is weak, so the overlay is built at the first request and again if it has been
    // destroyed.
    if (!mCommonFloatItems) {
        engine::Transform* parent =
            UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::TopBar);
        engine::GameObject* made = PoolManager::Instance()->TakeUIWindow(CommonFloatItems::PREFAB_PATH);
        if (!made) {
            engine::Log::Error("CommonFloatItemsMediator: no floating-items template");
            return;
        }
        CommonFloatItems* widget = nullptr;
        try {
            widget = &engine::UIView::AttachTo<CommonFloatItems>(*made, CommonFloatItems::PREFAB_PATH);
        } catch (const engine::ViewBindError& error) {
            engine::Log::Error(std::string("CommonFloatItemsMediator: ") + error.what());
            made->Destroy();
            return;
        }
        if (parent) made->GetTransform().SetParent(parent, false);
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Must follow the binding above, which puts a CommonItem1 on the model cell; the search
        // finds cells by that component.
        widget->CollectIdleItems();
        mCommonFloatItems = widget;
    }
    mCommonFloatItems->GetGameObject().SetActive(true);
    mCommonFloatItems->ShowFloat(vo->rewards, vo->screenPos);
}

} // namespace merrowin
