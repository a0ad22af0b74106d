#pragma once

#include "engine/Component.h"

namespace merrowin {

// The first scene's loading page. When it starts it boots the framework, then hands over to the game
// logic (GameFacade::Launch with this page). The progress bar joins with the start-up chain.
class LoadingPage : public engine::Component {
protected:
    void Start() override;
};

} // namespace merrowin
