/*
 * Puts the parts of a flying coin on the last sorting layer, the coin one order above its trail
 * and sparks, and resets the coin's colour.
 */
#include "ui/framework/FlyingCoin.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/UILayerManager.h"

#include <string_view>

namespace merrowin::FlyingCoin {

void SetDefaultSorting(engine::GameObject* canvas, engine::GameObject* trail, engine::GameObject* sparks,
                       engine::Image* icon) {
    // The last layer drawn: in front of every window.
    const std::string_view top = UILayerManager::SORTING_LAYERS.back();
    if (canvas) VantorelAPIExtension::SortOnOwnCanvas(*canvas, top, COIN_ORDER);
    if (trail) VantorelAPIExtension::SortOnOwnCanvas(*trail, top, TRAIL_ORDER);
    // Only a Graphic on the sparks node itself counts; one on a child does not lead to a canvas
    // here.
    if (sparks && sparks->GetComponent<engine::Graphic>())
        VantorelAPIExtension::SortOnOwnCanvas(*sparks, top, TRAIL_ORDER);
    if (icon) icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

} // namespace merrowin::FlyingCoin
