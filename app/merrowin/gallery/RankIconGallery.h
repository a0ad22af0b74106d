/*
 * Registers six home page icons as separate gallery entries, each pairing a function that adds the
 * icon's component with one that fills it with sample data. Three templates do the filling, for
 * races, rankings and ladders, and follow the same order: the icon's own Init, then activation and
 * scaling, then the sample values over whatever Init set, and last the optional collect animation.
 * Members that only some icons have are tested at compile time, so one template can serve
 * different classes.
 */
#pragma once

// The race, ranking and task-ladder icons of the home page, each on its own in the gallery. A fresh
// player's races are locked and hidden, so the sample data shows the icon whatever its race says:
// {"locked": true} the lock look, else the running look with {"timer", "rank", "score", "progress",
// "need", "specie"} (strings and numbers as the icon would write them) and {"collect": true} to catch
// the collect animation mid-way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "framework/AssetLoader.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/home/icons/GameLevelRaceIcon.h"
#include "ui/home/icons/GamePassengerClubIcon.h"
#include "ui/home/icons/GameWinBalloonRaceIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"
#include "ui/home/icons/GameWinSuperMoverIcon.h"
#include "ui/home/icons/GameWinTrophyRushIcon.h"

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::app {

namespace rank_icon_gallery {

// Accepts null, as Write does, so the templates can pass on a reference that is not bound without
// testing it first.
inline void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Write(engine::TextGraphic* text, const std::string& value) {
    if (text) text->SetText(value);
}
// Large enough to look at: the home page shows them at 150 canvas units.
inline void Present(engine::UIView& view, const nlohmann::json& args) {
    // Runs after the icon's Init, so an icon that Init has hidden is still shown.
    view.GetGameObject().SetActive(true);
    // At the default scale of 3, an icon of 150 canvas units covers 450.
    const float scale = args.value("scale", 3.0f);
    view.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

template <class I> void ShowRace(engine::UIView& view, const nlohmann::json& args) {
    // The cast is unchecked: the view must have been made by the IconEntry of the same I.
    auto& icon = static_cast<I&>(view);
    icon.Init();
    Present(view, args);
    const bool locked = args.value("locked", false);
    Show(icon.lockObj.Get(), locked);
    Show(icon.unlockObj.Get(), !locked);
    // The red point follows the lock unless given: it shows on a running race and not on a locked
    // one, while an explicit "redPoint" wins in both cases.
    Show(icon.redPoint.Get(), args.value("redPoint", !locked));
    Write(icon.txtUnlockLevel.Get(), I18N::T("UI_UNLOCKED_LEVEL", {{"n", "12"}}));
    Write(icon.txtTimer.Get(), args.value("timer", std::string("1d 06h")));
    if (args.value("collect", false)) icon.DoAnimation({}, {});
}

template <class I> void ShowRanking(engine::UIView& view, const nlohmann::json& args) {
    auto& icon = static_cast<I&>(view);
    icon.Init();
    Present(view, args);
    Write(icon.txtTimer.Get(), args.value("timer", std::string("05h 12m")));
    Write(icon.txtRanking.Get(), args.value("rank", std::string("3")));
    // Tested on the type, not the object: for an icon class without txtScore the write is not
    // compiled at all, and "score" has no effect.
    if constexpr (requires { icon.txtScore; })
        Write(icon.txtScore.Get(), args.value("score", std::string("x4")));
    if (args.value("collect", false)) icon.DoAnimation({}, {});
}

template <class I> void ShowLadder(engine::UIView& view, const nlohmann::json& args) {
    auto& icon = static_cast<I&>(view);
    icon.Init();
    Present(view, args);
    // The defaults write "7/10" and fill the bar to 0.7.
    const int progress = args.value("progress", 7), need = args.value("need", 10);
    Write(icon.txtTimer.Get(), args.value("timer", std::string("2d 03h")));
    Write(icon.txtProgress.Get(), std::to_string(progress) + "/" + std::to_string(need));
    // A need of zero or less gives an empty bar instead of a division by zero. The ratio is not
    // clamped here, so 12 of 10 passes 1.2.
    if (engine::Image* bar = icon.progress.Get())
        bar->SetFillAmount(need > 0 ? float(progress) / float(need) : 0);
    if (CommonItem1* item = icon.commonItem1.Get()) {
        // A failure to fill the reward item, or a "coins" value of the wrong type, is swallowed so
        // that the rest of the icon still gets its sample data. The icon is fitted below either
        // way.
        try {
            item->SetData(1, args.value("coins", 150), "ui_coin_6");
        } catch (const std::exception&) {
        }
        GameTaskLadderIcon::FitRewardIcon(item->icon.Get(), 0.6f);
    }
    Show(icon.coinFlag.Get(), true);
    if constexpr (requires { icon.specieImage; }) {
        // Specie 2 gives "ui_pclub_2_2". If no such sprite loads, both images keep what they had.
        const std::string sprite = "ui_pclub_" + std::to_string(args.value("specie", 2)) + "_2";
        if (const engine::Sprite* colour =
                AssetLoader::LoadSprite(sprite, GamePassengerClubIcon::SPECIE_ATLAS))
            for (engine::Image* image : {icon.specieImage.Get(), icon.flySpecieImage.Get()})
                if (image) image->SetSprite(colour);
    }
    // Only ladder icons with a lock button react to "locked"; there the button and the unlocked
    // root are switched as opposites.
    if constexpr (requires { icon.btnLocked; }) {
        const bool locked = args.value("locked", false);
        Show(icon.unlockedRoot.Get(), !locked);
        if (icon.btnLocked.Get()) icon.btnLocked->GetGameObject().SetActive(locked);
        Write(icon.txtLockedDesc.Get(), I18N::T("UI_UNLOCKED_BUTTON2", {{"n", "12"}}));
    }
    if (args.value("collect", false)) icon.DoAnimation({}, {});
}

template <class I>
engine::ViewEntry IconEntry(const char* name, void (*show)(engine::UIView&, const nlohmann::json&)) {
    return {name, I::PREFAB_PATH,
            [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<I>(); }, show};
}

} // namespace rank_icon_gallery

// Has no guard of its own against repeated registration; RegisterWindows calls it last, after its
// early return for a registry already filled.
inline void RegisterRankIcons(engine::ViewRegistry& registry) {
    using namespace rank_icon_gallery;
    // The icon class is named in both template arguments and the two must agree, since ShowRace
    // casts the view to its own I.
    registry.Register(IconEntry<GameLevelRaceIcon>("GameLevelRaceIcon", ShowRace<GameLevelRaceIcon>));
    registry.Register(
        IconEntry<GameWinBalloonRaceIcon>("GameWinBalloonRaceIcon", ShowRace<GameWinBalloonRaceIcon>));
    registry.Register(
        IconEntry<GameWinTrophyRushIcon>("GameWinTrophyRushIcon", ShowRanking<GameWinTrophyRushIcon>));
    registry.Register(
        IconEntry<GameWinSuperMoverIcon>("GameWinSuperMoverIcon", ShowRanking<GameWinSuperMoverIcon>));
    registry.Register(
        IconEntry<GameWinKeyChallengeIcon>("GameWinKeyChallengeIcon", ShowLadder<GameWinKeyChallengeIcon>));
    registry.Register(
        IconEntry<GamePassengerClubIcon>("GamePassengerClubIcon", ShowLadder<GamePassengerClubIcon>));
}

} // namespace merrowin::app
