#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The rate-us rules. They come with the rate-us window.
class RateController : public Singleton<RateController> {
public:
    // Sets up the rate-us rules; once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<RateController>;
    RateController() = default;
};

} // namespace merrowin
