#pragma once

// The windows this build can make, by name: the shared windows whose layouts ship in content/ui,
// each with a view that binds the children its window class uses. Header-only so the tests register
// the same list the game does.
#include "engine/Reactive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::app {

inline constexpr const char* UI_PREFABS = "Assets/Game/GameRes/Prefabs/UI/";

// The common title-and-text dialog; OK closes it.
class CommonTipsDialogView final : public engine::UIView {
public:
    engine::TextGraphic* title = nullptr;
    engine::TextGraphic* content = nullptr;
    engine::Button* okBtn = nullptr;

    void Show(const nlohmann::json& args) {
        title->SetText(args.value("title", std::string()));
        content->SetText(args.value("content", std::string()));
    }

protected:
    void OnBind() override {
        title = &Child<engine::TextGraphic>("uiRoot/titleBg/title");
        content = &Child<engine::TextGraphic>("uiRoot/content");
        okBtn = &Child<engine::Button>("uiRoot/okBtn");
        okBtn->OnClick().Subscribe([this](engine::Unit) { GetGameObject().SetActive(false); }).AddTo(*this);
    }
};

// A toast.
class CommonFloatTipsView final : public engine::UIView {
public:
    engine::TextGraphic* msgText = nullptr;
    engine::Image* msgBg = nullptr;

    void Show(const nlohmann::json& args) { msgText->SetText(args.value("text", std::string())); }

protected:
    void OnBind() override {
        msgText = &Child<engine::TextGraphic>("msgText");
        msgBg = &Child<engine::Image>("msgBg");
    }
};

// One item as an icon and a count.
class CommonItemView final : public engine::UIView {
public:
    engine::Image* icon = nullptr;
    engine::TextGraphic* txtCount = nullptr;

    void Show(const nlohmann::json& args) {
        if (args.contains("count")) txtCount->SetText("x" + std::to_string(args.value("count", 0)));
    }

protected:
    void OnBind() override {
        icon = &Child<engine::Image>("icon");
        txtCount = &Child<engine::TextGraphic>("txtCount");
    }
};

// The blocking wait of a store purchase.
class WaitLoadingViewView final : public engine::UIView {
public:
    engine::Image* loadingIcon = nullptr;
    engine::TextGraphic* timerText = nullptr;

protected:
    void OnBind() override {
        loadingIcon = &Child<engine::Image>("uiRoot/loadingIcon");
        timerText = &Child<engine::TextGraphic>("uiRoot/timerText");
    }
};

// The key challenge's "unlocks at level N"; the close button closes it.
class LockKeyChallengeViewView final : public engine::UIView {
public:
    engine::TextGraphic* txtUnlock = nullptr;
    engine::TextGraphic* txtButton = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnOk = nullptr;

    void Show(const nlohmann::json& args) {
        if (args.contains("text")) txtUnlock->SetText(args.value("text", std::string()));
    }

protected:
    void OnBind() override {
        txtUnlock = &Child<engine::TextGraphic>("uiRoot/txtUnlock");
        txtButton = &Child<engine::TextGraphic>("uiRoot/btnOk/txtButton");
        btnClose = &Child<engine::Button>("uiRoot/btnClose");
        btnOk = &Child<engine::Button>("uiRoot/btnOk");
        for (engine::Button* button : {btnClose, btnOk})
            button->OnClick()
                .Subscribe([this](engine::Unit) { GetGameObject().SetActive(false); })
                .AddTo(*this);
    }
};

template <class V> engine::ViewEntry Entry(std::string name, std::string prefab) {
    return {std::move(name), UI_PREFABS + prefab,
            [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<V>(); }, nullptr};
}
template <class V> engine::ViewEntry EntryWithArgs(std::string name, std::string prefab) {
    engine::ViewEntry entry = Entry<V>(std::move(name), std::move(prefab));
    entry.showArgs = [](engine::UIView& view, const nlohmann::json& args) {
        static_cast<V&>(view).Show(args);
    };
    return entry;
}

// Fills a registry with every window above; once.
inline void RegisterWindows(engine::ViewRegistry& registry) {
    if (registry.Find("CommonTipsDialog")) return;
    registry.Register(
        EntryWithArgs<CommonTipsDialogView>("CommonTipsDialog", "Common/CommonTipsDialog.prefab"));
    registry.Register(
        EntryWithArgs<CommonFloatTipsView>("CommonFloatTipsUI", "prefab_common_float_tips.prefab"));
    registry.Register(EntryWithArgs<CommonItemView>("CommonItem1", "Common/prefab_common_item.prefab"));
    registry.Register(Entry<WaitLoadingViewView>("WaitLoadingView", "Common/WaitLoadingView.prefab"));
    registry.Register(EntryWithArgs<LockKeyChallengeViewView>("LockKeyChallengeView",
                                                              "Common/LockKeyChallengeView.prefab"));
}

} // namespace merrowin::app
