/*
 * Switches between three backgrounds so that at most one shows, according to a colour code; the
 * table colours also tint theirs.
 */
#include "level/NextColorLabel.h"

#include "engine/GameObject.h"
#include "shell/ConstDefine.h"

#include <iterator>

namespace merrowin {

namespace {
void Show(engine::Image* image, bool shown) {
    // An image that was not assigned is skipped, so a label may lack some backgrounds.
    if (image) image->GetGameObject().SetActive(shown);
}
} // namespace

void NextColorLabel::ShowNextColor(int32_t nextColor) {
    // The code is zero-based: 0 is the table's first colour.
    const auto colours = static_cast<int32_t>(std::size(ConstDefine::VehicleUIColor));
    if (nextColor >= 0 && nextColor < colours) {
        const ConstDefine::VehicleColor& c = ConstDefine::VehicleUIColor[nextColor];
        if (colorBG) colorBG->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f});
        Show(colorBG, true);
        Show(ambulanceBG, false);
        Show(fireTruckBG, false);
    } else if (nextColor == FIRE_TRUCK_COLOR) {
        Show(colorBG, false);
        Show(ambulanceBG, false);
        Show(fireTruckBG, true);
    } else if (nextColor == AMBULANCE_COLOR) {
        Show(colorBG, false);
        Show(fireTruckBG, false);
        Show(ambulanceBG, true);
    }
}

} // namespace merrowin
