#pragma once

#include "engine/ui/UIView.h"

#include <functional>

namespace merrowin {

// The piggy bank's icon on the bonus and decoration win windows, where the bank's coins of the level
// drop in. The bank's own rules and animation come with the shop; until then the icon stays hidden and
// its animation is over as soon as it starts.
class GameWinPiggyBankIcon final : public engine::UIView {
public:
    void Init(bool preFull, bool isFull);
    void DoAnimation(bool preFull, bool isFull, const std::function<void()>& completed);

protected:
    void OnBind() override {}
};

} // namespace merrowin
