/*
 * Turns progress notifications, which carry increments, into the running total that the page
 * expects as its ceiling.
 */
#include "shell/LoadingPageMediator.h"

#include "shell/LoadingPage.h"
#include "shell/NotiName.h"
#include "shop/PaymentManager.h"

namespace merrowin {

LoadingPageMediator::LoadingPageMediator(LoadingPage& loadingPage) : engine::Mediator(NAME, &loadingPage) {}

void LoadingPageMediator::OnRegister() {
    PaymentManager::Instance().Init();
}

std::vector<std::string> LoadingPageMediator::ListNotificationInterests() const {
    return {NotiName::LOADING_PROGRESS_UPDATE};
}

void LoadingPageMediator::HandleNotification(const engine::INotification& notification) {
    const float* increment = notification.BodyAs<float>();
    if (increment == nullptr) return;
    // The sum is kept here, not read back from the page: two increments of 0.25 pass on 0.25, then
    // 0.5. It grows even when there is no page.
    mCurProgressVal += *increment;
    // Once the page is gone the increments change nothing visible.
    if (LoadingPage* page = ViewAs<LoadingPage>();
        page != nullptr && mCurProgressVal >= page->FinalProgress())
        page->UpdateProgressValue(mCurProgressVal);
}

} // namespace merrowin
