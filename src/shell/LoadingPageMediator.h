#pragma once

#include "engine/Mediator.h"

namespace merrowin {

class LoadingPage;

// The loading page's mediator. Registering it initialises the store purchase wrapper, before anything
// else of the start-up chain runs.
class LoadingPageMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "LoadingPageMediator";
    explicit LoadingPageMediator(LoadingPage& loadingPage);

    void OnRegister() override;
};

} // namespace merrowin
