#pragma once

#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The piggy bank window. Its content comes with the piggy bank; a purchase made while it is open hands
// the coins here.
class PiggyBankView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PiggyBankView";
    static constexpr const char* MEDIATOR_NAME = "PiggyBankViewMediator";

    void BuySucceed(const ItemList& reward) { (void)reward; }
};

} // namespace merrowin
