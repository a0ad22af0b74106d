#include "ui/home/FlyGold.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/framework/UILayerManager.h"

#include <string>

namespace merrowin {
namespace {

// The last layer drawn: a coin on its way to a counter passes in front of every window.
std::string TopLayer() {
    return std::string(UILayerManager::SORTING_LAYERS.back());
}

void SortOwnCanvas(engine::GameObject& object, int order) {
    engine::Canvas* own = object.GetComponent<engine::Canvas>();
    if (own == nullptr) own = &object.AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName(TopLayer());
    own->SetSortingOrder(order);
}

} // namespace

void FlyGold::OnBind() {
    canvas = &Child<engine::Canvas>("canvas");
    tr = &Child("canvas/trail");
    par1 = &Child("canvas/par1");
    icon = &Child<engine::Image>("canvas/icon");
}

void FlyGold::SetDefaultSorting() {
    if (engine::Canvas* own = canvas.Get()) SortOwnCanvas(own->GetGameObject(), COIN_ORDER);
    if (engine::GameObject* trail = tr.Get()) SortOwnCanvas(*trail, TRAIL_ORDER);
    // Sparks without anything to draw are left alone.
    if (engine::GameObject* sparks = par1.Get())
        if (sparks->GetComponent<engine::Graphic>()) SortOwnCanvas(*sparks, TRAIL_ORDER);
    if (engine::Image* image = icon.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

} // namespace merrowin
