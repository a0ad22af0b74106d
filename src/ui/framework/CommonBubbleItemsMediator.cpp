/*
 * Answers show and hide notifications for two reward bubbles, one opening above its point and one
 * below. A bubble is created by the first show request for its direction, then reused: hiding only
 * deactivates it. If creation fails its reference stays empty, so the next show request tries
 * again.
 */
#include "ui/framework/CommonBubbleItemsMediator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/ui/RectTransform.h"
#include "framework/PoolManager.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"

#include <exception>

namespace merrowin {

std::vector<std::string> CommonBubbleItemsMediator::ListNotificationInterests() const {
    return {NotiName::SHOW_ITEM_BUBBLES_UP, NotiName::SHOW_ITEM_BUBBLES_DOWN, NotiName::HIDE_ITEM_BUBBLES_UP,
            NotiName::HIDE_ITEM_BUBBLES_DOWN};
}

CommonBubbleItems* CommonBubbleItemsMediator::Create(bool up) {
    const char* path = up ? CommonBubbleItems::UP_PATH : CommonBubbleItems::DOWN_PATH;
    UIManager* ui = UIManager::TryInstance();
    engine::GameObject* object = ui ? PoolManager::Instance()->TakeUIWindow(path) : nullptr;
    if (!object) return nullptr;
    // Parented without keeping the world placement, then stretched over the whole layer, so that
    // the bubble's local coordinates span the layer when screen points are converted.
    object->GetTransform().SetParent(ui->GetUILayerManager().GetParentTransform(UIType::TopBar), false);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (engine::RectTransform* rect = engine::RectTransform::Of(object->GetTransform())) {
        rect->SetPivot({0.5f, up ? 0.0f : 1.0f});
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    auto& bubble = object->AddComponent<CommonBubbleItems>();
    try {
        bubble.Bind(path);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("reward bubble: ") + error.what());
        // A template that fails to bind is destroyed, so no half-bound bubble is ever handed out.
        object->Destroy();
        return nullptr;
    }
    return &bubble;
}

void CommonBubbleItemsMediator::HandleNotification(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    // Any name that is not one of the two "up" names selects the lower bubble, so a new interest
    // needs its own branch here.
    const bool up = name == NotiName::SHOW_ITEM_BUBBLES_UP || name == NotiName::HIDE_ITEM_BUBBLES_UP;
    engine::WeakRef<CommonBubbleItems>& bubble = up ? mBubblesUp : mBubblesDown;
    if (name == NotiName::HIDE_ITEM_BUBBLES_UP || name == NotiName::HIDE_ITEM_BUBBLES_DOWN) {
        if (CommonBubbleItems* shown = bubble.Get()) shown->Hide();
        return;
    }
    const auto* vo = notification.BodyAs<CommonBubbleItemsVo>();
    if (!vo) {
        engine::Log::Error(name + ": the body is not a bubble request; ignored");
        return;
    }
    // The weak reference is also empty once the bubble's object has been destroyed, and a new one
    // is then built.
    if (!bubble) bubble = Create(up);
    if (CommonBubbleItems* shown = bubble.Get()) shown->Show(*vo, up ? 0.0f : 1.0f);
}

} // namespace merrowin
