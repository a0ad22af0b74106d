/*
 * Passes the start of the ad service on to AdsManager and answers a rewarded-video request with a
 * failure message, false and no callback.
 */
#include "shop/GameAdsManager.h"

#include "shop/AdsManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void GameAdsManager::InitAdsManager() {
    AdsManager::Instance().InitAdsManager();
}

bool GameAdsManager::ShowRvAds(const std::string& pos, std::function<void()> callback) {
    (void)pos;
    (void)callback;
    if (UIManager* ui = UIManager::TryInstance()) ui->PushMessage(I18N::T("UI_COMMON_ADFAIL"));
    return false;
}

} // namespace merrowin
