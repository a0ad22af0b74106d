/*
 * Writes the count and switches the label's object on or off with it.
 */
#include "level/GarageNumShow.h"

#include "engine/GameObject.h"

#include <string>

namespace merrowin {

void GarageNumShow::UpdateShow(int32_t remainingCount, int32_t nextColor) {
    if (txtNum) txtNum->SetText(remainingCount > 0 ? std::to_string(remainingCount) : std::string());
    GetGameObject().SetActive(remainingCount > 0);
    // A negative colour leaves the last one showing.
    if (nextColor < 0) return;
    ShowNextColor(nextColor);
}

} // namespace merrowin
