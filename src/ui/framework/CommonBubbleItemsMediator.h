#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"

#include <string>
#include <vector>

namespace merrowin {

class CommonBubbleItems;

// App-wide mediator of the two reward bubbles, the one that opens above a point and the one that opens
// below it; each is made at its first show and kept on the TopBar layer. Registered once by the facade.
class CommonBubbleItemsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonBubbleItemsMediator";
    CommonBubbleItemsMediator() : engine::Mediator(NAME) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

    CommonBubbleItems* BubbleUp() const { return mBubblesUp.Get(); }
    CommonBubbleItems* BubbleDown() const { return mBubblesDown.Get(); }

private:
    static CommonBubbleItems* Create(bool up);

    engine::WeakRef<CommonBubbleItems> mBubblesUp;
    engine::WeakRef<CommonBubbleItems> mBubblesDown;
};

} // namespace merrowin
