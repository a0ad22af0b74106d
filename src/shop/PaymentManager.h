#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The store purchase wrapper, initialised once when the loading page's mediator is registered.
class PaymentManager : public Singleton<PaymentManager> {
    friend class Singleton<PaymentManager>;

protected:
    PaymentManager() = default;
};

} // namespace merrowin
