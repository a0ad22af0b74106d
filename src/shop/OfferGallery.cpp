#include "shop/OfferGallery.h"

#include "framework/TimeTool.h"
#include "shell/UserProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/EndlessSaleView.h"
#include "shop/FestivalSaleView.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PiggyBankView.h"
#include "shop/UIDailyOfferView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace merrowin::OfferGallery {
namespace {

// A player far enough on for every offer to be unlocked.
UserProxy& Player(float payTotal) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetCurLevel(std::max(user.CurLevel(), 40));
    user.GetUserData().payTotal = payTotal;
    return user;
}

} // namespace

void ShowPiggyBank(engine::UIView& view, const nlohmann::json& args) {
    Player(0.0f);
    PiggyBankProxy& bank = RegisteredProxy<PiggyBankProxy>();
    bank.Init();
    RegisteredProxy<UserProxy>().GetUserData().piggyBankVo.coinNum = std::max(0, args.value("coins", 1800));
    static_cast<PiggyBankView&>(view).OnOpen();
}

void ShowDailyOffer(engine::UIView& view, const nlohmann::json& args) {
    Player(4.99f);
    // A round five hours from its end, whatever the schedule says at gallery time.
    DailyOfferVo& vo = RegisteredProxy<UserProxy>().GetUserData().dailyOfferVo;
    vo.id = std::max(vo.id, 1);
    vo.endAt = TimeTool::GetCurTimeStamp() + 5 * 3600;
    vo.closed = false;
    vo.dealState.clear();
    for (int32_t deal : DailyOfferProxy::DEALS)
        vo.dealState[deal] = false;
    DailyOfferProxy& offer = RegisteredProxy<DailyOfferProxy>();
    offer.Tick();
    for (int32_t shopId : args.value("bought", std::vector<int32_t>{}))
        offer.PurchaseShopItemSuccess(shopId);
    static_cast<UIDailyOfferView&>(view).OnOpen();
}

void ShowEndlessSale(engine::UIView& view, const nlohmann::json& args) {
    Player(0.0f);
    EndlessSaleProxy& sale = RegisteredProxy<EndlessSaleProxy>();
    sale.Tick();
    sale.UpdateCurTaskId(std::max(1, args.value("step", 1)));
    static_cast<EndlessSaleView&>(view).OnOpen();
}

void ShowFestivalSale(engine::UIView& view, const nlohmann::json& args) {
    Player(0.0f);
    RegisteredProxy<UserProxy>().GetUserData().festivalSaleActivityVo.festivalSaleID =
        args.value("festival", 1);
    static_cast<FestivalSaleView&>(view).OnOpen();
}

} // namespace merrowin::OfferGallery
