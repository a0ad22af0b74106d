/*
 * Looks up the parts of a flying coin in its prefab and hands them to FlyingCoin, which sets their
 * sorting.
 */
#include "ui/home/FlyGold.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/framework/FlyingCoin.h"

namespace merrowin {

void FlyGold::OnBind() {
    canvas = &Child<engine::Canvas>("canvas");
    tr = &Child("canvas/trail");
    par1 = &Child("canvas/par1");
    icon = &Child<engine::Image>("canvas/icon");
}

void FlyGold::SetDefaultSorting() {
    engine::Canvas* own = canvas.Get();
    // FlyingCoin takes the canvas's game object, or null when the canvas is gone.
    FlyingCoin::SetDefaultSorting(own ? &own->GetGameObject() : nullptr, tr.Get(), par1.Get(), icon.Get());
}

} // namespace merrowin
