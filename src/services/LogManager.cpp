#include "services/LogManager.h"

namespace merrowin {

// No analytics or attribution wrapper exists yet; they start here, in that order, as they are added.
void LogManager::Init3rdLogSDK() {}

} // namespace merrowin
