#pragma once

#include <cstdint>

#include "shell/GameProxy.h"

namespace merrowin {

// The lucky wheel. Its rules come with the wheel.
class LuckySpinProxy : public GameProxy<LuckySpinProxy> {
public:
    static constexpr const char* NAME = "LuckySpinProxy";

    // Once, by the main scene.
    void Init() {}

    // Video spins left in the current record (fewer than three used); the spins come with the wheel.
    bool IsHaveFreeRv() const { return mRvSpinUsed < FREE_RV_SPINS; }
    // Owned tickets cover the next normal spin.
    bool IsSpinAble() const { return false; }

    static constexpr int32_t FREE_RV_SPINS = 3;

private:
    int32_t mRvSpinUsed = 0;
};

} // namespace merrowin
