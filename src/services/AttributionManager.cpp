#include "services/AttributionManager.h"

#include "shop/GameAdsManager.h"

namespace merrowin {

void AttributionManager::RequestAtt() {
    GameAdsManager::Instance().InitByAuth(false);
}

} // namespace merrowin
