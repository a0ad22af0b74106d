#include "shop/GameAdsManager.h"

#include "shop/AdsManager.h"

namespace merrowin {

void GameAdsManager::InitAdsManager() {
    AdsManager::Instance().InitAdsManager();
}

} // namespace merrowin
