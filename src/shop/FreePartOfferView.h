#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
} // namespace engine

// An offer window whose paid part unlocks a free part (bonanza gift, one-plus-one): once the paid
// part's reward window closes, the locks open and, a second later, the free part is paid through the
// reward window and the offer window closes.
class FreePartOfferView : public UIWindowBase {
public:
    static constexpr const char* LOCK_OPEN_SOUND = "Assets/Game/GameRes/Audios/sound_lock_open_ui.mp3";
    static constexpr float FREE_PART_DELAY = 1.0f;

    FreePartOfferView() { uiType = UIType::PopUp; }
    ~FreePartOfferView() override;

    engine::WeakRef<engine::FontText> txtTimer;
    bool Purchased = false;

    void SetPurchaseFlag(bool purchased) { Purchased = purchased; }
    void UpdateTimer();
    // Buys the row; the success callback marks the paid part bought.
    void Purchase(int32_t shopIdInTable);
    // A window closed while this one is open: the paid part's reward window starts the free part.
    void OnWindowClosed(const std::string& closedWindow);
    // Whether the free part is on its way (the second between the locks opening and its payment).
    bool PayingFreePart() const { return mTouchLocked; }

    virtual void PlayLockOpen() = 0;

protected:
    virtual int32_t SoldShopId() const = 0;
    virtual const char* RewardTag() const = 0;
    virtual const char* FreeRewardTag() const = 0;
    virtual const char* FreeRewardTextKey() const = 0;
    virtual int64_t OfferRemainingSeconds() const = 0;
    // The record's debt of the free part.
    virtual int32_t* OwedFreePart() const = 0;

private:
    void PayFreePart();

    bool mTouchLocked = false;
};

// Both windows' timer and their reward-window watch.
class FreePartOfferMediator : public engine::Mediator {
public:
    FreePartOfferMediator(std::string name, FreePartOfferView& view)
        : engine::Mediator(std::move(name), &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
