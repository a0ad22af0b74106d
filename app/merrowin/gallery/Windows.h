#pragma once

// The windows this build can make, by name: the game's window classes, the shared widgets (toast, item,
// floating rewards) with their own classes, and for the layouts in content/ui that have no class yet
// a view that binds the children that class will use. Header-only so the tests register the same list
// the game does.
#include "HomeIconsGallery.h"
#include "RankIconGallery.h"
#include "engine/Reactive.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/home/icons/ProgressIconGallery.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/HomePageDecorateButton.h"
#include "ui/home/widgets/HomePageDecorateProgress.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameViewItemUI.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace merrowin::app {

inline constexpr const char* UI_PREFABS = "Assets/Game/GameRes/Prefabs/UI/";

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
        const glm::vec2 middle = engine::Screen::CurrentSize() * 0.5f;
        vo.screenPos = {args.value("x", middle.x), args.value("y", middle.y)};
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
    // The counters of the top bars and the HUD's booster slot, each on its own.
    registry.Register(Entry<CoinAndTicketBarUI>("CoinAndTicketBarUI", "Widgets/CoinAndTicketBarUI.prefab"));
    registry.Register(Entry<PowerBarUI>("PowerBarUI", "Widgets/PowerBarUI.prefab"));
    registry.Register(Entry<RvTicketBarUI>("RvTicketBarUI", "Widgets/RvTicketBarUI.prefab"));
    registry.Register(Entry<StarBarUI>("StarBarUI", "Widgets/StarBarUI.prefab"));
    registry.Register(Entry<GameViewItemUI>("GameViewItemUI", "Widgets/GameViewItemUI.prefab"));
    registry.Register(BubbleEntry<true>("CommonBubbleItems", CommonBubbleItems::UP_PATH));
    registry.Register(BubbleEntry<false>("CommonBubbleItemsDown", CommonBubbleItems::DOWN_PATH));
    // The home page's collecting icons, each on its own.
    ProgressIconGallery::Register(registry);
    // The home page's offer and event icons on one sheet ({"timer", "variant", "locked", "redPoints",
    // "watched"}), and the decoration-mode widgets the page keeps hidden, refreshed from the player.
    registry.Register(EntryWithArgs<HomeOfferIconsGallery>("HomeOfferIcons", "HomeIcons/HomeOfferIconsGallery.prefab"));
    const auto refreshed = [](engine::UIView& view, const nlohmann::json&) {
        if (auto* button = dynamic_cast<HomePageDecorateButton*>(&view)) button->Init();
        if (auto* bar = dynamic_cast<HomePageDecorateProgress*>(&view)) bar->Init();
    };
    engine::ViewEntry decorateButton = Entry<HomePageDecorateButton>("HomePageDecorateButton",
                                                                     "Widgets/HomePageDecorateButton.prefab");
    decorateButton.showArgs = refreshed;
    registry.Register(std::move(decorateButton));
    engine::ViewEntry decorateProgress = Entry<HomePageDecorateProgress>("HomePageDecorateProgress",
                                                                         "Widgets/HomePageDecorateProgress.prefab");
    decorateProgress.showArgs = refreshed;
    registry.Register(std::move(decorateProgress));
    RegisterRankIcons(registry);
}

} // namespace merrowin::app
