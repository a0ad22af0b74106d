#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The piggy bank: coins saved from level wins, sold in the shop. Its rules come with the shop.
class PiggyBankProxy : public GameProxy<PiggyBankProxy> {
public:
    static constexpr const char* NAME = "PiggyBank";

    // Once, by the main scene.
    void Init() {}
};

} // namespace merrowin
