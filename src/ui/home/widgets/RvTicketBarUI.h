#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

namespace merrowin {

namespace engine {
class Button;
class TextGraphic;
} // namespace engine

// The rewarded-ad ticket counter. While active it refreshes itself once a second; the shared reward
// window stops that while its flying tickets are still on their way.
class RvTicketBarUI final : public engine::UIView {
public:
    engine::WeakRef<engine::Button> addBtn;
    engine::WeakRef<engine::TextGraphic> txtCount;
    engine::Subscription mTimerDisposal; // the one-second refresh; none while stopped

    void UpdateShow();
    // Stops the one-second refresh.
    void DisableUpdateShow();
    // The add button: to the shop's ticket offers, scrolled to the bottom end.
    void ToAddPower();

protected:
    void OnBind() override;
    void OnEnable() override;

private:
    // What becoming active does.
    void Shown();
    void OnDisable() override { DisableUpdateShow(); }
};

} // namespace merrowin
