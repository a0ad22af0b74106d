/*
 * Collects the artworks under the button when the icon is bound, and on each refresh turns on the
 * one whose position fits the round's festival.
 */
#include "ui/home/icons/GameWinFestivalSaleIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "tables/TableManager.h"

namespace merrowin {

void GameWinFestivalSaleIcon::OnBind() {
    btnFestivalSale = &Child<engine::Button>("btnFestivalSale");
    BindTap(*btnFestivalSale.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    const engine::Transform& spines = Child("btnFestivalSale/iconSpines").GetTransform();
    // Emptied first, since entries left from an earlier bind would push the new ones to positions
    // that match the wrong ids.
    iconSpines.clear();
    for (std::size_t i = 0; i < spines.ChildCount(); ++i)
        iconSpines.emplace_back(&spines.GetChild(i)->GetGameObject());
    AfterBind();
}

void GameWinFestivalSaleIcon::UpdateShow() {
    FestivalSaleActivityProxy* sale = FestivalSaleActivityProxy::Instance();
    if (!SetShown(sale && sale->IsShowIcon() && sale->IsUnlock())) return;
    WriteTimer(sale->GetRemainingSeconds());
    // A festival the table lacks, or one without an artwork, shows none of them.
    const Tab_FestivalSaleConfig* row = TableManager::GetFestivalSaleConfigByID(sale->GetFestivalSaleID());
    // Positions start at 0 and ids at 1: festival 2 turns on iconSpines[1] and turns the others
    // off.
    for (std::size_t i = 0; i < iconSpines.size(); ++i)
        SetObjectActive(iconSpines[i], row && row->Id == static_cast<int32_t>(i) + 1);
}

} // namespace merrowin
