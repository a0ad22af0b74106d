#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
} // namespace engine

class CommonItem1;

// A paid bundle on the lose screens' carousel: name, price, discount, coins and item icons, and the
// buy button. A revive-marked bundle also continues the lost level once its rewards are closed.
class GameEndBundle final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_bundle.prefab";
    static constexpr const char* REWARD_POS = "prefab_lose_bundle";
    static constexpr const char* REVIVE_REWARD_POS = "prefab_lose_bundle_revive";
    static constexpr int ITEM_WIDGETS = 4;

    engine::WeakRef<engine::FontText> txtSale, txtCoinNum, txtBundleName, txtPrice;
    std::vector<engine::WeakRef<CommonItem1>> itemList;
    engine::WeakRef<engine::Image> btnPurchase;
    engine::WeakRef<engine::GameObject> reviveTitle, moreObj;

    // Fills the page from the shop row; an id the shop table lacks is logged and leaves it as it was.
    void Init(int32_t shopId, bool revive);
    void Purchase(int32_t shopIdInTable);

    int32_t ShopIdInTable() const { return mShopIdInTable; }
    bool Revive() const { return mRevive; }

protected:
    void OnBind() override;

private:
    void OnPurchaseClicked() { Purchase(mShopIdInTable); }

    int32_t mShopIdInTable = 0;
    bool mRevive = false;
    bool mButtonBound = false;
};

} // namespace merrowin
