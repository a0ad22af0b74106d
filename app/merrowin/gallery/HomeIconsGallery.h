/*
 * Puts twelve home page icons on one sheet by attaching each icon's class to its child under the
 * grid, then fills them with sample values. Binding comes first: it gathers the countdown texts,
 * keeps pointers to the six icons whose extras are set, and ends by showing the defaults. Later
 * calls with other arguments go through the same pointers, so nothing can be shown before binding
 * has run.
 */
#pragma once

// The gallery's sheet of the home page's offer and event icons: each icon on its own layout, bound by
// its class, with sample countdowns and extras. The icons refresh from their features only on the
// home page; here they show the look of a running round. Header-only, as Windows.h.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "ui/home/icons/GameBonanzaGiftIcon.h"
#include "ui/home/icons/GameDoubleRewardsIcon.h"
#include "ui/home/icons/GameEveryRvIcon.h"
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"
#include "ui/home/icons/GameWinDailyOfferIcon.h"
#include "ui/home/icons/GameWinEndlessSaleIcon.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"
#include "ui/home/icons/GameWinJungleAdventureIcon.h"
#include "ui/home/icons/GameWinOnePlusOneIcon.h"
#include "ui/home/icons/GameWinPickOneIcon.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace merrowin::app {

class HomeOfferIconsGallery final : public engine::UIView {
public:
    // RegisterWindows builds this same path from UI_PREFABS and a suffix, so moving the layout
    // means changing both.
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/HomeOfferIconsGallery.prefab";

    // {"timer": text on every icon (default "2:05:09"), "variant": festival 1..3 (default 1),
    //  "locked": the jungle locked, "redPoints": red points shown (default true), "watched": "1/3"}.
    void Show(const nlohmann::json& args) {
        // Each call sets every value again and a missing key falls back to its default, so nothing
        // carries over from an earlier call.
        const std::string timer = args.value("timer", std::string("2:05:09"));
        for (engine::TextGraphic* text : mTimers)
            text->SetText(timer);
        const bool red = args.value("redPoints", true);
        for (const auto* point : {&mPickOne->pickOneRedPoint, &mEndless->redPoint, &mJungle->redPoint})
            if (engine::GameObject* object = point->Get()) object->SetActive(red);
        const bool locked = args.value("locked", false);
        mJungle->lockObj->SetActive(locked);
        mJungle->unlockObj->SetActive(!locked);
        // Variants count from 1 and the spines from 0: variant 2 shows iconSpines[1] and hides the
        // rest. A number that matches no spine hides them all.
        const int variant = args.value("variant", 1);
        for (std::size_t i = 0; i < mFestival->iconSpines.size(); ++i)
            mFestival->iconSpines[i]->SetActive(static_cast<int>(i) + 1 == variant);
        mRv->txtWatched->SetText(args.value("watched", std::string("1/3")));
        mDouble->effectBg->SetActive(true);
    }

protected:
    void OnBind() override {
        mPickOne = &Icon<GameWinPickOneIcon>("GameWinPickOneIcon");
        Icon<GameWinOnePlusOneIcon>("GameWinOnePlusOneIcon");
        Icon<GameWinFlowerCrazeIcon>("GameWinFlowerCrazeIcon");
        mRv = &Icon<GameEveryRvIcon>("GameEveryRvIcon");
        Icon<GameWinDailyOfferIcon>("GameWinDailyOfferIcon");
        Icon<GameBonanzaGiftIcon>("GameBonanzaGiftIcon");
        Icon<GameRemoveAdsGiftIcon>("GameRemoveAdsGiftIcon");
        mEndless = &Icon<GameWinEndlessSaleIcon>("GameWinEndlessSaleIcon");
        Icon<GameIceBreakNoGiftIcon>("GameIceBreakNoGiftIcon");
        mJungle = &Icon<GameWinJungleAdventureIcon>("GameWinJungleAdventureIcon");
        mFestival = &Icon<GameWinFestivalSaleIcon>("GameWinFestivalSaleIcon");
        engine::GameObject& doubleRoot = Child("grid/GameDoubleRewardsIcon");
        mDouble =
            &engine::UIView::AttachTo<GameDoubleRewardsIcon>(doubleRoot, GameDoubleRewardsIcon::PREFAB_PATH);
        mTimers.push_back(mDouble->txtTimer.Get());
        // The empty object selects every default. This stays last because Show follows the icon
        // pointers and walks mTimers, both filled above.
        Show(nlohmann::json::object());
    }

private:
    template <class I> I& Icon(const char* name) {
        I& icon = engine::UIView::AttachTo<I>(Child(std::string("grid/") + name), I::PREFAB_PATH);
        if (engine::TextGraphic* timer = icon.txtTimer.Get()) mTimers.push_back(timer);
        return icon;
    }

    // Borrowed pointers: this view never deletes the texts or the icons below.
    std::vector<engine::TextGraphic*> mTimers;
    GameWinPickOneIcon* mPickOne = nullptr;
    GameWinEndlessSaleIcon* mEndless = nullptr;
    GameWinJungleAdventureIcon* mJungle = nullptr;
    GameWinFestivalSaleIcon* mFestival = nullptr;
    GameEveryRvIcon* mRv = nullptr;
    GameDoubleRewardsIcon* mDouble = nullptr;
};

} // namespace merrowin::app
