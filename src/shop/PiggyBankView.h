#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <memory>

namespace merrowin {

namespace engine {
class Animator;
class FontText;
class Image;
class Slider;
} // namespace engine

class ScopedTouchLock;

// The piggy bank: how full it is, from when it can be bought, its price; breaks open when bought.
class PiggyBankView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PiggyBankView";
    static constexpr const char* MEDIATOR_NAME = "PiggyBankViewMediator";
    static constexpr const char* BREAK_SOUND = "Assets/Game/GameRes/Audios/sound_piggy_break.wav";

    PiggyBankView();
    ~PiggyBankView() override;

    engine::WeakRef<engine::Slider> filledImage;
    engine::WeakRef<engine::Image> btnClose, btnPurchase;
    engine::WeakRef<engine::FontText> txtCoinNum, txtCoinHalfNum, txtCoinFullNum, txtPrice, txtContent,
        discountText;
    engine::WeakRef<engine::GameObject> collectedRoot, middleRoot, piggySun, coinEffect, fullObj, shine;
    engine::WeakRef<engine::Animator> animator;
    float coinAppearDelay = 0.5f;
    float delayChapReward = 1.2f;

    void OnOpen() override;
    // Closing hands the lose screen its turn back when the window was opened over it.
    void OnBackPressed() override;
    void Fill();
    void OnPurchaseButton();
    // The routing's success while the window is open: the break animation, then the reward window with
    // the coins. Touch stays locked until the reward window opens.
    void BuySucceed(const ItemList& reward);
    bool IsBreaking() const { return mBreakLock != nullptr; }

protected:
    void OnBind() override;
    // A window removed mid-break gives the touch back; the coins stay owed for the next start.
    void OnUIDestroy() override;

private:
    engine::LifetimeScope mBreakScope;
    std::unique_ptr<ScopedTouchLock> mBreakLock;
};

class PiggyBankViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PiggyBankViewMediator";
    explicit PiggyBankViewMediator(PiggyBankView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
