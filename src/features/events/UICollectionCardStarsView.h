/*
 * Declares the star exchange window and the mediator that feeds it taps and window-closed notices.
 * The image arrays and COSTS share one index, the tier minus one.
 */
#pragma once

#include "features/events/CollectionCardWindow.h"

#include <array>
#include <cstdint>

namespace merrowin {

// Spends album stars on three rewards of rising value; the reward window grants them.
class UICollectionCardStarsView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardStarsView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardStarsView.prefab";
    // Rising order means a balance covers a run of tiers from the first: 300 stars reach 100 and
    // 250 but not 500.
    static constexpr std::array<int32_t, 3> COSTS{100, 250, 500};

    // btnStars and imageStars hold the same images after binding.
    std::array<engine::WeakRef<engine::Image>, 3> btnStars, btnStarRewards, imageStars;
    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::FontText> starNumText;

    void OnOpen() override;
    // Repaints from the current balance and may be called repeatedly.
    void InitShow();
    // Tier 1 to 3.
    void Exchange(int tier);
    // Spends nothing.
    void Preview(int tier);
    // Whether a tier's button shows its active image.
    bool TierActive(int tier) const;

protected:
    void OnBind() override;
};

class UICollectionCardStarsViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardStarsViewMediator";
    explicit UICollectionCardStarsViewMediator(UICollectionCardStarsView& view)
        : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
