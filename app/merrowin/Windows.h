#pragma once

// The windows this build can make, by name: the game's window classes, and for the shared layouts in
// content/ui that have no window class yet a view that binds the children that class will use. Header-only so the tests register
// the same list the game does.
#include "engine/Reactive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/UIWindowRegistry.h"

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::app {

inline constexpr const char* UI_PREFABS = "Assets/Game/GameRes/Prefabs/UI/";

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

// Fills a registry with the game's windows and every view above; once.
inline void RegisterWindows(engine::ViewRegistry& registry) {
    (void)UIWindowRegistry::Instance(); // the game's windows join the view registry on first use
    if (registry.Find("CommonFloatTipsUI")) return;
    registry.Register(
        EntryWithArgs<CommonFloatTipsView>("CommonFloatTipsUI", "prefab_common_float_tips.prefab"));
    registry.Register(EntryWithArgs<CommonItemView>("CommonItem1", "Common/prefab_common_item.prefab"));
}

} // namespace merrowin::app
