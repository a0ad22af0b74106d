#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

namespace merrowin {

namespace engine {
class Button;
class Image;
class TextGraphic;
} // namespace engine

// The heart counter: the count, the time to the next heart (or the full-hearts text, or the time
// left of unlimited hearts) and an add button that opens the heart refill.
class PowerBarUI final : public engine::UIView {
public:
    engine::WeakRef<engine::Button> addBtn;
    engine::WeakRef<engine::TextGraphic> txtCount;
    engine::WeakRef<engine::TextGraphic> txtHeartCd;
    engine::WeakRef<engine::Image> powerIcon;
    bool showAddBtn = true;
    bool mIsFree = false;    // unlimited hearts ran at the last update
    bool mPowerFull = false; // hearts were full at the last update

    void UpdateShow();
    // The look of the free or counted state: icon, count and add button.
    void StateChanged(bool isFree);
    void ToAddPower();

protected:
    void OnBind() override;
    void OnEnable() override;

private:
    // What becoming active does.
    void Shown();
};

} // namespace merrowin
