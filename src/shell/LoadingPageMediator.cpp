#include "shell/LoadingPageMediator.h"

#include "shell/LoadingPage.h"
#include "shop/PaymentManager.h"

namespace merrowin {

LoadingPageMediator::LoadingPageMediator(LoadingPage& loadingPage) : engine::Mediator(NAME, &loadingPage) {}

void LoadingPageMediator::OnRegister() {
    PaymentManager::Instance().Init();
}

} // namespace merrowin
