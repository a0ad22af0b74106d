#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "shell/ItemType.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

class UserProxy;

// The coin counter of a top bar (or, with itemType Power, a heart counter), with an add button that
// leads to the shop. It refreshes itself when it becomes active; its host refreshes it on
// "update.coin.view".
class CoinAndTicketBarUI final : public engine::UIView {
public:
    engine::WeakRef<engine::Button> addCoinBtn;
    engine::WeakRef<engine::TextGraphic> coinNum;
    bool justShowInfo = true;
    // The coin icon, where coin flights land.
    engine::WeakRef<engine::GameObject> coinImgTransform;
    ItemType itemType = ItemType::Coin;

    void UpdateCoins();
    // The add button shows exactly when the flag is false.
    void JustShowInfo(bool flag);
    void ToAddCoin();

    // What the counter shows: hearts for Power; else the balance less the coins still flying in
    // pooled flights and, while a level box waits to fly home, less that box's coins.
    static int64_t ShownValue(const UserProxy& user, ItemType itemType);

protected:
    void OnBind() override;
    void OnEnable() override;

private:
    // What becoming active does.
    void Shown();
};

} // namespace merrowin
