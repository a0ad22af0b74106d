/*
 * Gives the offer windows their shared steps: text and content from a shop row, the start of a
 * purchase, the filling of item widgets and the close that lets the lose screen go on. Purchase
 * only starts the payment, and its outcome arrives later through the callbacks. Shop rows and item
 * lists with bad data are logged and lead to an empty or hidden result, so a window can still
 * open.
 */
#include "shop/OfferWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin::OfferWindow {

std::string DiscountText(const Tab_Shopconfig& row, const std::string& key) {
    return I18N::T(key, {{"n", std::to_string(TableHelper::GetDiscount(row))}});
}

std::string PriceText(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    return row != nullptr ? ShopManager::Instance().GetProductPriceString(*row) : std::string();
}

ItemList Content(const Tab_Shopconfig& row) {
    try {
        return StringTool::ParseItemList(TableHelper::GetProductContent(row));
    } catch (const std::exception& error) {
        engine::Log::Error("shop row " + std::to_string(row.Id) + ": contents unreadable: " + error.what());
        return {};
    }
}

bool Purchase(int32_t shopId, const std::string& rewardPos, PaymentCallback success,
              PaymentCallback failure) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (row == nullptr) {
        engine::Log::Error("offer purchase: no shop row " + std::to_string(shopId));
        return false;
    }
    // An empty tag leaves the one set by an earlier purchase in place.
    if (!rewardPos.empty()) ShopManager::Instance().CurrentRewardPos = rewardPos;
    GameLogManager::Instance().SendPurchaseClickLog(row->GoogleProductId,
                                                    ShopManager::ParsePrice(row->Price));
    PaymentManager::Instance().InitiatePurchase(row->GoogleProductId, std::move(success), std::move(failure),
                                                "");
    // True means that the payment was started, not that it succeeded.
    return true;
}

void FillItems(const std::vector<CommonItem1*>& widgets, const ItemList& items,
               const std::string& coinSpriteName) {
    for (size_t i = 0; i < widgets.size(); ++i) {
        CommonItem1* widget = widgets[i];
        if (widget == nullptr) continue;
        // An entry needs at least two numbers to be shown. With 3 widgets and 2 entries the third
        // widget is hidden; with 5 entries the last 2 are not shown.
        bool shown = i < items.size() && items[i].size() >= 2;
        if (shown) {
            // The exception is caught for each widget, so one bad item hides its own widget and
            // the loop goes on to the others.
            try {
                widget->SetData(items[i], coinSpriteName);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("offer item: ") + error.what());
                shown = false;
            }
        }
        widget->GetGameObject().SetActive(shown);
    }
}

glm::vec2 ScreenPointAbove(const engine::GameObject& object, float raise) {
    glm::vec3 world = object.GetTransform().Position();
    // Positions here are in canvas units, so the raise is converted before it is added.
    world.y += raise * ChapRewardUI::CANVAS_UNITS_PER_WORLD_UNIT;
    if (const UIManager* ui = UIManager::TryInstance())
        if (const engine::Camera* camera = ui->UICamera())
            return engine::RectTransform::WorldToScreenPoint(*camera, world);
    // Without a UI manager or camera the raised position is returned unprojected.
    return {world.x, world.y};
}

bool IsLoseScreenOpen() {
    const UIManager* ui = UIManager::TryInstance();
    return ui != nullptr && ui->GetUI("Vantorel.UI.GameLoseUI") != nullptr;
}

void CloseOverLoseScreen(UIWindowBase& window) {
    // This is read before the close, so that the answer describes the moment the player left the
    // offer. The notification goes out after the close has been requested.
    const bool overLose = IsLoseScreenOpen();
    UIManager::Instance().CloseUIWindow(&window, true);
    if (overLose) GameFacade::Instance().SendNotification(NotiName::LOSE_UI_NEXT);
}

} // namespace merrowin::OfferWindow
