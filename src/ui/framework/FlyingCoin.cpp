#include "ui/framework/FlyingCoin.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/framework/UILayerManager.h"

#include <string>

namespace merrowin::FlyingCoin {
namespace {

void SortOwnCanvas(engine::GameObject& object, int order) {
    engine::Canvas* own = object.GetComponent<engine::Canvas>();
    if (own == nullptr) own = &object.AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName(std::string(UILayerManager::SORTING_LAYERS.back()));
    own->SetSortingOrder(order);
}

} // namespace

void SetDefaultSorting(engine::GameObject* canvas, engine::GameObject* trail, engine::GameObject* sparks,
                       engine::Image* icon) {
    if (canvas) SortOwnCanvas(*canvas, COIN_ORDER);
    if (trail) SortOwnCanvas(*trail, TRAIL_ORDER);
    if (sparks && sparks->GetComponent<engine::Graphic>()) SortOwnCanvas(*sparks, TRAIL_ORDER);
    if (icon) icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

} // namespace merrowin::FlyingCoin
