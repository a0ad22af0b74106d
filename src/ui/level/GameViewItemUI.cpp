/*
 * Turns what is known about one booster slot into a single badge and passes the slot's taps on. A
 * refresh runs in three steps: ReadFacts gathers the numbers, Decide picks the badge from them
 * alone, and UpdateInfo switches the objects and fills in the text that badge needs. SetItemType
 * has to come before Init, because the facts are read for the current itemType. A free-once tap
 * raises a flag around its callback, and OnItemSpent relies on that flag to tell the slot's own
 * spending from other reports.
 */
#include "ui/level/GameViewItemUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/AssetLoader.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {

void GameViewItemUI::OnBind() {
    freeObj = &Child("freeObj");
    lockObj = &Child("lockObj");
    freeOnceObj = &Child("freeOnceObj");
    freeOnceBGObj = &Child("freeOnceBGObj");
    txtUnlockLevel = &Child<engine::FontText>("lockObj/txtUnlockLevel");
    priceInfoObj = &Child("priceInfoObj");
    txtPriceCoin = &Child<engine::FontText>("priceInfoObj/txtPriceCoin");
    numEnoughObj = &Child("numEnoughObj");
    txtNum = &Child<engine::FontText>("numEnoughObj/txtNum");
    btnUse = &Child<engine::Button>("btnUse");
    btnFreeUse = &Child<engine::Button>("freeObj/btnFreeUse");
    btnFreeOnceUse = &Child<engine::Button>("freeOnceObj/btnFreeOnceUse");
    icon = &Child<engine::Image>("icon");

    // The callbacks are looked up at tap time and tested first, because the buttons are bound
    // before Init hands the callbacks over.
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnUse.Get())
        .Subscribe([this](const engine::Unit&) {
            if (mOnClickToUse) mOnClickToUse(itemType);
        })
        .AddTo(*this);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnFreeUse.Get())
        .Subscribe([this](const engine::Unit&) {
            if (mOnFreeUse) mOnFreeUse(itemType);
        })
        .AddTo(*this);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnFreeOnceUse.Get())
        .Subscribe([this](const engine::Unit&) {
            // The booster event is handled before the callback returns: what it spends is reported
            // while the flag stands.
            mFreeOnceTapping = true;
            if (mOnFreeOnceUse) mOnFreeOnceUse(itemType);
            mFreeOnceTapping = false;
        })
        .AddTo(*this);
}

void GameViewItemUI::SetItemType(ItemType type) {
    itemType = type;
    // The enum value doubles as the item id. Without a table row, an image name or a loaded
    // sprite, the icon keeps the picture it had.
    const Tab_Item* row = TableManager::GetItemByID(static_cast<int32_t>(type));
    if (engine::Image* image = icon.Get(); image && row && !row->ItemImage.empty())
        if (const engine::Sprite* sprite = AssetLoader::LoadSprite(row->ItemImage)) image->SetSprite(sprite);
}

void GameViewItemUI::Init(ItemCallback onFreeUse, ItemCallback onUse, ItemCallback onFreeOnceUse) {
    mOnFreeUse = std::move(onFreeUse);
    mOnClickToUse = std::move(onUse);
    mOnFreeOnceUse = std::move(onFreeOnceUse);
    UpdateInfo(true);
}

int32_t GameViewItemUI::GetItemCount(int32_t itemId) {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetItemCount(itemId) : 0;
}

void GameViewItemUI::SetItemNumFontSize(engine::TextGraphic& text, int32_t count) {
    text.SetFontSize(count <= 99 ? 40.0f : 32.0f);
    text.SetText(std::to_string(count));
}

// 0 means that the booster has no free-once form. ReadFacts and OnItemSpent both stop on it, so
// Undo and Exchange do not reach the streak code.
int32_t GameViewItemUI::FreeOnceItemId() const {
    if (itemType == ItemType::Shuffle) return static_cast<int32_t>(ItemType::Shuffle_Free_Once);
    if (itemType == ItemType::Expansion) return static_cast<int32_t>(ItemType::Expansion_Free_Once);
    return 0;
}

void GameViewItemUI::OnItemSpent(int32_t itemId) {
    // For the Shuffle slot, item 24 reported during its free-once tap passes. Item 4 in the same
    // tap does not, nor does 24 outside a tap.
    if (!mFreeOnceTapping || itemId == 0 || itemId != FreeOnceItemId()) return;
    WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    // The test above lets only Shuffle and Expansion through, so the else branch is Shuffle.
    if (itemType == ItemType::Expansion)
        streak->WinningStreakUseItem2 = true;
    else
        streak->WinningStreakUseItem1 = true;
}

// The order of the tests is the priority. With unlock level 8, a player on level 8 who has not
// used the booster gets Free even with 3 in stock. On level 9, or after one use, the choice falls
// to FreeOnce, then Count, then Price. An unlock level of -1 can give neither Lock nor Free, as
// levels start above it.
GameViewItemUI::Badge GameViewItemUI::Decide(const Facts& facts) {
    if (facts.curLevel < facts.unlockLevel) return Badge::Lock;
    if (facts.usedCount == 0 && facts.curLevel == facts.unlockLevel && !facts.adRoasCampaign)
        return Badge::Free;
    if (facts.freeOnceOffered) return Badge::FreeOnce;
    return facts.stock > 0 ? Badge::Count : Badge::Price;
}

GameViewItemUI::Facts GameViewItemUI::ReadFacts(bool isInit) const {
    Facts facts;
    const UserProxy* user = UserProxy::Instance();
    // The defaults (level 1, unlock level -1, stock 0) make Decide answer Price.
    if (!user) return facts;
    const auto id = static_cast<int32_t>(itemType);
    facts.curLevel = user->CurLevel();
    facts.unlockLevel = UnlockHelper::GetItemUnlockedLevel(itemType);
    facts.stock = user->GetItemCount(id);
    facts.usedCount = user->GetItemUsedCount(itemType);
    facts.adRoasCampaign = StringTool::ContainsIgnoreCase(user->Campaign(), "AdROAS");
    // Returning here leaves freeOnceOffered false, so the badge comes from level, use and stock
    // alone.
    if (isInit || FreeOnceItemId() == 0) return facts;
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!play || !streak || !streak->IsUnlock()) return facts;
    if (play->Mode() != GamePlayMode::MainLevel && play->Mode() != GamePlayMode::TimerLevel) return facts;
    const int32_t wins = streak->WinningStreakNumber();
    // Step 1 and its flag belong to Shuffle, step 2 and its flag to Expansion. They are the flags
    // OnItemSpent raises, so the refresh after a free-once use falls through to Count or Price.
    facts.freeOnceOffered = itemType == ItemType::Shuffle
                                ? wins >= streak->WinningStreakStep1 && !streak->WinningStreakUseItem1
                                : wins >= streak->WinningStreakStep2 && !streak->WinningStreakUseItem2;
    return facts;
}

void GameViewItemUI::UpdateInfo(bool isInit) {
    const Facts facts = ReadFacts(isInit);
    const Badge badge = Decide(facts);
    const auto show = [](const engine::WeakRef<engine::GameObject>& object, bool shown) {
        if (engine::GameObject* target = object.Get()) target->SetActive(shown);
    };
    show(lockObj, badge == Badge::Lock);
    show(freeObj, badge == Badge::Free);
    show(freeOnceObj, badge == Badge::FreeOnce);
    show(freeOnceBGObj, badge == Badge::FreeOnce);
    show(numEnoughObj, badge == Badge::Count);
    show(priceInfoObj, badge == Badge::Price);
    // The general button stays active under FreeOnce, Count and Price. Free has its own button
    // inside freeObj, and a locked slot has none.
    if (engine::Button* use = btnUse.Get())
        use->GetGameObject().SetActive(badge != Badge::Lock && badge != Badge::Free);
    if (badge == Badge::Lock) {
        if (engine::TextGraphic* text = txtUnlockLevel.Get())
            text->SetText(I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(facts.unlockLevel)}}));
    } else if (badge == Badge::Count) {
        if (engine::TextGraphic* text = txtNum.Get()) SetItemNumFontSize(*text, facts.stock);
    } else if (badge == Badge::Price) {
        const Tab_Item* row = TableManager::GetItemByID(static_cast<int32_t>(itemType));
        if (engine::TextGraphic* text = txtPriceCoin.Get(); text && row)
            text->SetText(std::to_string(TableHelper::GetItemPrice(*row)));
    }
}

} // namespace merrowin
