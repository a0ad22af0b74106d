/*
 * Declares the festival sale window, which holds the widgets of two layouts and activates one of
 * them on opening, and the mediator that connects it to button presses and window notices. The
 * view refers to its widgets weakly, so code using them resolves each with Get and must expect
 * null.
 */
#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class CommonItem1;

// The festival sale: the product (single layout) or the two products (double layout) of the running
// round's festival, with the festival's own pictures.
class FestivalSaleView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.FestivalSaleView";
    static constexpr const char* REWARD_POS = "prefab_festival_sale_view";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_festival_sale.spriteatlas";

    FestivalSaleView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::GameObject> singleShow, doubleShow;
    engine::WeakRef<engine::Image> btnClose, btnClose2, btnBuy, btnLeftBuy, btnRightBuy;
    // One entry for each child of the matching layout list, in child order.
    std::vector<engine::WeakRef<CommonItem1>> singleItems, leftItems, rightItems;
    engine::WeakRef<engine::FontText> titleText, titleText2, discountText, discountText2;
    engine::WeakRef<engine::Image> singleBG, doubleBG, singleCoinBG, leftCoinBG, rightCoinBG;
    engine::WeakRef<engine::FontText> singlePriceText, leftPriceText, rightPriceText;
    // Refilled on each opening, in button order: index 0 is the single or left product, index 1
    // the right one. Empty when the festival has no row.
    std::vector<int32_t> shopProductID;

    void OnOpen() override;
    void OnBackPressed() override;
    void BuyFirst();
    void BuySecond();
    void ChapRewardUIClosed();

protected:
    void OnBind() override;

private:
    // Ignores an index beyond the end of shopProductID.
    void Buy(size_t index);
};

class FestivalSaleViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "FestivalSaleViewMediator";
    explicit FestivalSaleViewMediator(FestivalSaleView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
