#pragma once

// The windows this build can make, by name: the game's window classes, the shared widgets (toast, item,
// floating rewards) with their own classes, and for the layouts in content/ui that have no class yet
// a view that binds the children that class will use. Header-only so the tests register the same list
// the game does.
#include "engine/Reactive.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameViewItemUI.h"

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::app {

inline constexpr const char* UI_PREFABS = "Assets/Game/GameRes/Prefabs/UI/";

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

// The shared widgets' own classes, shown with sample data: a toast {"text"}, an item {"id", "count"},
// floating items {"rewards": [[id, count], ...]} rising from the middle of the screen.
inline void RegisterWidgets(engine::ViewRegistry& registry) {
    registry.Register(
        {"CommonFloatTipsUI", UI_PREFABS + std::string("prefab_common_float_tips.prefab"),
         [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<CommonFloatTipsUI>(); },
         [](engine::UIView& view, const nlohmann::json& args) {
             static_cast<CommonFloatTipsUI&>(view).Init(args.value("text", std::string()));
         }});
    registry.Register(
        {"CommonItem1", CommonItem1::PREFAB_PATH,
         [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<CommonItem1>(); },
         [](engine::UIView& view, const nlohmann::json& args) {
             static_cast<CommonItem1&>(view).SetData(args.value("id", 2), args.value("count", 1));
         }});
    registry.Register(
        {"CommonFloatItems", CommonFloatItems::PREFAB_PATH,
         [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<CommonFloatItems>(); },
         [](engine::UIView& view, const nlohmann::json& args) {
             auto& floats = static_cast<CommonFloatItems&>(view);
             floats.CollectIdleItems();
             floats.ShowFloat(args.value("rewards", std::vector<std::vector<int32_t>>{}),
                              engine::Screen::CurrentSize() * 0.5f);
         }});
}

// Fills a registry with the game's windows and every view above; once.
inline void RegisterWindows(engine::ViewRegistry& registry) {
    (void)UIWindowRegistry::Instance(); // the game's windows join the view registry on first use
    if (registry.Find("CommonFloatTipsUI")) return;
    RegisterWidgets(registry);
    registry.Register(Entry<WaitLoadingViewView>("WaitLoadingView", "Common/WaitLoadingView.prefab"));
    // The counters of the top bars and the HUD's booster slot, each on its own.
    registry.Register(Entry<CoinAndTicketBarUI>("CoinAndTicketBarUI", "Widgets/CoinAndTicketBarUI.prefab"));
    registry.Register(Entry<PowerBarUI>("PowerBarUI", "Widgets/PowerBarUI.prefab"));
    registry.Register(Entry<RvTicketBarUI>("RvTicketBarUI", "Widgets/RvTicketBarUI.prefab"));
    registry.Register(Entry<StarBarUI>("StarBarUI", "Widgets/StarBarUI.prefab"));
    registry.Register(Entry<GameViewItemUI>("GameViewItemUI", "Widgets/GameViewItemUI.prefab"));
    registry.Register(EntryWithArgs<LockKeyChallengeViewView>("LockKeyChallengeView",
                                                              "Common/LockKeyChallengeView.prefab"));
}

} // namespace merrowin::app
