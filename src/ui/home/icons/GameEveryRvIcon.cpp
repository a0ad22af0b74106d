/*
 * Draws the day's meter from EveryDayRvProxy, read afresh on each call, so the icon keeps no copy
 * of the counts. Shown settles visibility and hands back the result that UpdateShow uses to skip
 * the texts.
 */
#include "ui/home/icons/GameEveryRvIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/daily/EveryDayRvProxy.h"

#include <string>

namespace merrowin {

void GameEveryRvIcon::OnBind() {
    btnRvIcon = &Child<engine::Button>("btnRvIcon");
    BindTap(*btnRvIcon.Get());
    txtWatched = &Child<engine::FontText>("txtWatched");
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

bool GameEveryRvIcon::Shown() {
    const EveryDayRvProxy* meter = EveryDayRvProxy::Instance();
    return SetShown(meter && meter->ShowToday());
}

void GameEveryRvIcon::Init() {
    Shown();
    Refresh();
}

void GameEveryRvIcon::UpdateShow() {
    if (Shown()) Refresh();
}

void GameEveryRvIcon::Refresh() {
    const EveryDayRvProxy* meter = EveryDayRvProxy::Instance();
    // Init gets here even when Shown found no proxy, so the check is repeated; the texts then stay
    // as they were.
    if (!meter) return;
    if (engine::TextGraphic* watched = txtWatched.Get())
        watched->SetText(std::to_string(meter->WatchedCount()) + "/" + std::to_string(meter->MaxCount()));
    WriteTimer(meter->GetRemainingSeconds());
}

} // namespace merrowin
