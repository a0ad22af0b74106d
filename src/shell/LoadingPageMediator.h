#pragma once

#include "engine/Mediator.h"

namespace merrowin {

class LoadingPage;

// The loading page's mediator: sums the progress increments of the start-up chain and hands the sum to
// the page. Registering it initialises the store purchase wrapper, before anything else of the start-up
// chain runs.
class LoadingPageMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "LoadingPageMediator";
    explicit LoadingPageMediator(LoadingPage& loadingPage);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

private:
    float mCurProgressVal = 0;
};

} // namespace merrowin
