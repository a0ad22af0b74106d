#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "shell/ItemType.h"

#include <cstdint>
#include <functional>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

// One booster slot of the level screen: locked (with its unlock level), free for the first use, free
// once (earned by a winning streak), in stock (with the count) or for sale (with the coin price). It
// spends nothing: taps go to the three callbacks the level screen hands it.
class GameViewItemUI final : public engine::UIView {
public:
    using ItemCallback = std::function<void(ItemType)>;

    engine::WeakRef<engine::GameObject> freeObj, lockObj, freeOnceObj, freeOnceBGObj;
    engine::WeakRef<engine::TextGraphic> txtUnlockLevel;
    engine::WeakRef<engine::GameObject> priceInfoObj;
    engine::WeakRef<engine::TextGraphic> txtPriceCoin;
    engine::WeakRef<engine::GameObject> numEnoughObj;
    engine::WeakRef<engine::TextGraphic> txtNum;
    engine::WeakRef<engine::Button> btnUse, btnFreeUse, btnFreeOnceUse;
    engine::WeakRef<engine::Image> icon;
    ItemCallback mOnClickToUse, mOnFreeUse, mOnFreeOnceUse;
    // The slot's booster (Undo 2, Exchange 3, Shuffle 4, Expansion 5); its item id is the same number.
    ItemType itemType = ItemType::Undo;

    // The booster of the slot, and its icon.
    void SetItemType(ItemType type);
    // Stores the callbacks and refreshes as a first refresh.
    void Init(ItemCallback onFreeUse, ItemCallback onUse, ItemCallback onFreeOnceUse);
    // Recomputes the badges; a first refresh never offers the free-once use.
    void UpdateInfo(bool isInit);
    static int32_t GetItemCount(int32_t itemId);
    // Font size 40 up to 99, 32 from 100.
    static void SetItemNumFontSize(engine::TextGraphic& text, int32_t count);

    // The free-once item of the slot's booster (24 Shuffle, 25 Expansion), 0 for the others.
    int32_t FreeOnceItemId() const;
    // The controller reports an item it spent ("update.item.info"). Only the free-once item spent by
    // this slot's own free-once tap marks the winning streak's free use as taken: a refused booster
    // spends nothing, and the item granted at the level start is no use.
    void OnItemSpent(int32_t itemId);

    // What a refresh shows, from the facts it reads.
    enum class Badge { Lock, Free, FreeOnce, Count, Price };
    struct Facts {
        int32_t curLevel = 1;
        int32_t unlockLevel = -1; // -1: no unlock row, never locked
        int32_t stock = 0;
        int32_t usedCount = 0;
        bool adRoasCampaign = false;
        bool freeOnceOffered = false; // the winning streak offers this booster free once now
    };
    static Badge Decide(const Facts& facts);

protected:
    void OnBind() override;

private:
    Facts ReadFacts(bool isInit) const;
    bool mFreeOnceTapping = false; // inside the free-once tap's callback
};

} // namespace merrowin
