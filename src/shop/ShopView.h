#pragma once

#include "engine/Component.h"
#include "engine/Mediator.h"
#include "shop/PaymentInfo.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class ScrollRect;
} // namespace engine
class CommonItem1;

// One product card of the shop, placed in the window's layout under the name "shopItem_<shop id>".
class ShopViewItem final : public engine::Component {
public:
    int32_t productionId = 0;
    engine::WeakRef<engine::FontText> priceText, coinText, nameText;
    engine::WeakRef<engine::GameObject> label1, label2;
    std::vector<engine::WeakRef<CommonItem1>> items;
    engine::WeakRef<engine::Image> buyBtn;

    // Finds the card's parts under its object.
    void Bind();
    // Fills price, coins, items, name and labels from the shop row; once, when the card first shows.
    void Fill();
    bool IsFilled() const { return mFilled; }
    // Starts the purchase of the card's product.
    void Buy();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShopViewItem>(*this); }

private:
    bool mFilled = false;
};

// The coin shop: coin packs and bundles for real money, free coins for a video, remove ads and
// restore. A pop-up when coins run short, and the Shop page of the home tab bar.
class ShopView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ShopView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/ShopView.prefab";
    static constexpr const char* OPEN_SOUND = "Assets/Game/GameRes/Audios/sound_store_open.wav";
    static constexpr float CHROME_BOTTOM_INSET = 215.0f;
    static constexpr float POPUP_BOTTOM_INSET = 32.0f;

    // Opened as a window it covers whatever opened it, a pop-up among them (the lose window's coin
    // revive); as the Shop page it stands on the pages' layer.
    ShopView() { alsoPopUp = true; }

    engine::WeakRef<engine::GameObject> normalPanel;
    engine::WeakRef<engine::FontText> coinText;
    engine::WeakRef<engine::Image> closeBtn;
    engine::WeakRef<ShopViewItem> removeAdsItem;
    engine::WeakRef<engine::GameObject> passEntry;
    engine::WeakRef<engine::FontText> rvCoinText;
    engine::WeakRef<engine::Image> rvButton;
    engine::WeakRef<engine::GameObject> ticketIcon, videoIcon;
    engine::WeakRef<engine::Image> restoreImageBtn, restoreBtn;
    engine::WeakRef<engine::ScrollRect> scrollView;
    std::vector<engine::WeakRef<ShopViewItem>> cards;

    bool ShowPassNew() const { return false; }

    void OnOpen() override;
    void OnClose() override;
    void OnBackPressed() override;

    void RefreshCoins();
    void RefreshRemoveAds();
    void ResetPanel();
    void RefreshRvIcon();
    void SetScrollPosition(float normalizedY);
    void OnClosePressed();
    void OnRvPressed();
    void OnRestorePressed();
    float BottomInset() const;

protected:
    void OnBind() override;
};

class ShopViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ShopViewMediator";
    explicit ShopViewMediator(ShopView& view) : engine::Mediator(NAME, &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
