/*
 * Presents one booster and grants it when the player continues. A refresh stores the guide id, and
 * the card's texts and picture, the item icon, the grant and the closing notification are all
 * worked out from that id. The grant is made by the continue button, before it closes the window;
 * the close then sends the item id on, so the id must stay unchanged until then.
 */
#include "ui/level/GuideItemView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <any>

namespace merrowin {

namespace {

struct BoosterCard {
    int picture; // 3, 4 or 5: which of the three pictures
    const char* titleKey;
    const char* contentKey;
};

// Undo shares the exchange card: only the granted item differs.
const BoosterCard* CardOf(int32_t guideId) {
    // The cards are static, so the pointer handed out stays valid after the return.
    static const BoosterCard exchange{3, "UI_ITEM_MAGNET_NAME", "UI_GUIDE_MAGNET"};
    static const BoosterCard shuffle{4, "UI_ITEM_SWITCH_NAME", "UI_GUIDE_SWITCH"};
    static const BoosterCard expansion{5, "UI_ITEM_MAGIC_NAME", "UI_GUIDE_MAGIC"};
    switch (guideId) {
    case 15:
    case 18:
        return &exchange;
    case 16:
        return &shuffle;
    case 17:
        return &expansion;
    default:
        return nullptr;
    }
}

} // namespace

int32_t GuideItemView::GetItemId(int32_t guideId) {
    // Undo stands outside the offset rule, which would turn 18 into 6. The ids accepted here must
    // match those in CardOf, or a card would show without an item to grant.
    if (guideId >= 15 && guideId <= 17) return guideId - 12;
    if (guideId == 18) return 2;
    return -1;
}

void GuideItemView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnContinue = &Child<engine::Button>("uiRoot/btnContinue");
    txtTitle = &Child<engine::TextGraphic>("uiRoot/titleBg/txtTitle");
    txtContent = &Child<engine::TextGraphic>("uiRoot/txtContent");
    rawImage3 = &Child("uiRoot/pictures/rawImage3");
    rawImage4 = &Child("uiRoot/pictures/rawImage4");
    rawImage5 = &Child("uiRoot/pictures/rawImage5");
    itemIcon = &Child<engine::Image>("uiRoot/item/itemIcon");
    txtItemCount = &Child<engine::TextGraphic>("uiRoot/item/txtItemCount");
}

void GuideItemView::OnRefresh(const UIArgs& args) {
    UIWindowBase::OnRefresh(args);
    // A missing argument, or one that is not exactly an int32_t, becomes id 0: no picture, empty
    // title and text, and item -1.
    const auto* id = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    mGuideId = id ? *id : 0;
    engine::GameObject* pictures[] = {rawImage3.Get(), rawImage4.Get(), rawImage5.Get()};
    for (engine::GameObject* picture : pictures)
        if (picture) picture->SetActive(false);
    if (engine::TextGraphic* count = txtItemCount.Get()) count->SetText(std::to_string(GRANT_COUNT));
    const BoosterCard* card = CardOf(mGuideId);
    // Picture numbers start at 3 and the array at 0, so picture 4 is index 1, rawImage4.
    if (card)
        if (engine::GameObject* picture = pictures[card->picture - 3]) picture->SetActive(true);
    if (engine::TextGraphic* title = txtTitle.Get())
        title->SetText(card ? I18N::T(card->titleKey) : std::string());
    if (engine::TextGraphic* content = txtContent.Get())
        content->SetText(card ? I18N::T(card->contentKey) : std::string());
    const Tab_Item* row = TableManager::GetItemByID(GetItemId());
    if (engine::Image* icon = itemIcon.Get()) {
        // Without a table row the icon is hidden, so the sprite of a former refresh cannot stay
        // visible.
        icon->GetGameObject().SetActive(row != nullptr);
        if (row) icon->SetSprite(AssetLoader::LoadSprite(row->ItemImage));
    }
}

void GuideItemView::OnContinue() {
    const int32_t item = GetItemId();
    // The test keeps the -1 of an unknown guide id from reaching the inventory; the window closes
    // all the same.
    if (item > 0) ItemManager::Instance().AddItem(item, GRANT_COUNT);
    UIManager::Instance().CloseUIWindow(this, true);
}

void GuideItemView::OnClose() {
    UIWindowBase::OnClose();
    // Sent from the close itself, not from the continue button, so it does not prove that a grant
    // was made, and its body is -1 when the guide has no booster.
    GameFacade::Instance().SendNotification(NotiName::FLY_GUIDE_ITEM, GetItemId());
}

void GuideItemViewMediator::OnRegister() {
    auto* view = ViewAs<GuideItemView>();
    if (!view) return;
    // The click handler looks the window up through a weak reference and does nothing once it is
    // destroyed.
    const engine::WeakRef<GuideItemView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnContinue.Get(), view->GetGameObject(), [ref] {
        if (GuideItemView* window = ref.Get()) window->OnContinue();
    });
}

} // namespace merrowin
