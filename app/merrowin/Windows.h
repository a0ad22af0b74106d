#pragma once

// The windows this build can make, by name: the game's window classes, and for the shared layouts in
// content/ui that have no window class yet a view that binds the children that class will use. Header-only so
// the tests register the same list the game does.
#include "engine/Reactive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/CommonBubbleItems.h"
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

// The reward bubbles: {"items": [[id, count], ...], "items2": [...], "tip": "...", "button": KEY, "x", "y"}
// (screen pixels); by default three rewards over the middle of the screen.
template <bool Up> engine::ViewEntry BubbleEntry(std::string name, std::string prefab) {
    engine::ViewEntry entry{
        std::move(name), std::move(prefab),
        [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<CommonBubbleItems>(); },
        nullptr};
    entry.showArgs = [](engine::UIView& view, const nlohmann::json& args) {
        const auto items = [&](const char* key) -> std::optional<CommonBubbleItemsVo::Items> {
            if (!args.contains(key) || !args[key].is_array()) return std::nullopt;
            try {
                return args[key].get<CommonBubbleItemsVo::Items>();
            } catch (const nlohmann::json::exception&) {
                return std::nullopt;
            }
        };
        CommonBubbleItemsVo vo;
        vo.rewards = items("items");
        if (!vo.rewards && !args.contains("tip"))
            vo.rewards = CommonBubbleItemsVo::Items{{1, 250}, {2, 3}, {4, 2}};
        vo.rewards2 = items("items2");
        vo.tipContent = args.value("tip", std::string());
        vo.txtBtnKey = args.value("button", std::string());
        if (!vo.txtBtnKey.empty()) vo.onClickButton = [] {};
        vo.screenPos = {args.value("x", 540.0f), args.value("y", 960.0f)};
        static_cast<CommonBubbleItems&>(view).Show(vo, Up ? 0.0f : 1.0f);
    };
    return entry;
}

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
    registry.Register(BubbleEntry<true>("CommonBubbleItems", CommonBubbleItems::UP_PATH));
    registry.Register(BubbleEntry<false>("CommonBubbleItemsDown", CommonBubbleItems::DOWN_PATH));
}

} // namespace merrowin::app
