/*
 * Writes the count as text and passes the colour on to the base label.
 */
#include "level/TunnelNumShow.h"

#include <string>

namespace merrowin {

void TunnelNumShow::UpdateShow(int32_t remainingCount, int32_t nextColor) {
    if (txtNum) txtNum->SetText(std::to_string(remainingCount));
    ShowNextColor(nextColor);
}

} // namespace merrowin
