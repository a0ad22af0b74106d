/*
 * Puts the player's record and an offer's round into a chosen state, then refreshes the window so
 * that it draws that state. The helpers come in two sets: Player and RunRound serve the gift
 * offers, Payer the piggy bank and the daily, endless and festival sales. The order matters in
 * each function: player first, then the offer's data, and the window's refresh last. The changes
 * are made on the registered proxies themselves, not on copies, so one call's settings are still
 * there when the next one runs.
 */
#include "shop/OfferGallery.h"

#include "framework/TimeTool.h"
#include "shell/GameProxy.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/BonanazaGiftView.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/EndlessSaleView.h"
#include "shop/FestivalSaleView.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftPickOneView.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/LimitGiftView.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/OnePlusOneView.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PiggyBankView.h"
#include "shop/PowerInfoView.h"
#include "shop/UIDailyOfferView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace merrowin::OfferGallery {
namespace {

// 72942 seconds, so a countdown starts at 20:15:42. It is shorter than the 86400 second period
// that RunRound sets.
constexpr int64_t SHOWN_LEFT = 20 * 3600 + 15 * 60 + 42;

UserProxy& Player(const nlohmann::json& args) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    // A level below 1 in the arguments is raised to 1.
    user.SetCurLevel(std::max(1, args.value("level", 50)));
    return user;
}

// A round that runs for a good while yet, whatever the schedule says.
template <class P> void RunRound() {
    P* proxy = P::Instance();
    if (!proxy) return;
    ActivityVo* vo = proxy->GetActivityVo();
    // An id already above 0 is kept, and one of 0 or less becomes 1.
    vo->id = std::max(1, vo->id);
    vo->period = 86400;
    vo->gap = 86400;
    vo->closed = false;
    vo->endAt = TimeTool::GetCurTimeStamp() + SHOWN_LEFT;
    // Init comes after the round's fields are written, so that it finds the running round and not
    // the earlier one.
    proxy->Init();
}

// The cast is unchecked: the view passed in must really be a W, and P must be the proxy whose
// round that window shows.
template <class P, class W> void Show(engine::UIView& view, const nlohmann::json& args) {
    Player(args);
    RunRound<P>();
    static_cast<W&>(view).OnOpen();
}

} // namespace

void ShowPowerInfo(engine::UIView& view, const nlohmann::json& args) {
    UserProxy& user = Player(args);
    // The wish is held between 0 and the player's maximum, so asking for 99 hearts gives a full
    // set.
    const int32_t hearts = std::clamp(args.value("hearts", 2), 0, user.GetMaxPowerCount());
    const int32_t have = user.PowerItemNum();
    // Only the difference is booked: going from 5 hearts to 2 consumes 3, going from 0 to 2 adds
    // 2, and an equal count changes nothing.
    if (have > hearts) user.ConsumeItem(7, have - hearts);
    if (have < hearts) user.AddItem(7, hearts - have);
    // The clock runs from now, so the boot's regeneration does not fill them again.
    if (PowerProxy* power = PowerProxy::Instance()) power->RecordBeatTimestamp();
    static_cast<PowerInfoView&>(view).RefreshDisplay();
}

void ShowRemoveAdsGift(engine::UIView& view, const nlohmann::json& args) {
    // This gift also needs its watched-ad count set, and that happens before the round is started.
    Player(args).SetInterAdWatched(1);
    RunRound<GiftRemoveAdsProxy>();
    static_cast<GiftRemoveAdsView&>(view).OnOpen();
}

void ShowIceBreakGift(engine::UIView& view, const nlohmann::json& args) {
    Player(args);
    RunRound<GiftIceBreakNoAdsProxy>();
    static_cast<GiftIceBreakNoAdsView&>(view).OnOpen();
}

void ShowBonanza(engine::UIView& view, const nlohmann::json& args) {
    Show<BonanzaGiftProxy, BonanazaGiftView>(view, args);
}

void ShowOnePlusOne(engine::UIView& view, const nlohmann::json& args) {
    Show<OnePlusOneActivityProxy, OnePlusOneView>(view, args);
}

void ShowPickOne(engine::UIView& view, const nlohmann::json& args) {
    Show<PickOneActivityProxy, GiftPickOneView>(view, args);
}

void ShowLimitGift(engine::UIView& view, const nlohmann::json& args) {
    Show<LimitGiftActivityProxy, LimitGiftView>(view, args);
}


namespace {

// A player far enough on for every offer to be unlocked.
UserProxy& Payer(float payTotal) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetCurLevel(std::max(user.CurLevel(), 40));
    user.GetUserData().payTotal = payTotal;
    return user;
}

} // namespace

void ShowPiggyBank(engine::UIView& view, const nlohmann::json& args) {
    Payer(0.0f);
    PiggyBankProxy& bank = RegisteredProxy<PiggyBankProxy>();
    bank.Init();
    // The coins are written after Init, so the requested amount is what the window finds. A
    // negative amount becomes 0.
    RegisteredProxy<UserProxy>().GetUserData().piggyBankVo.coinNum = std::max(0, args.value("coins", 1800));
    static_cast<PiggyBankView&>(view).OnOpen();
}

void ShowDailyOffer(engine::UIView& view, const nlohmann::json& args) {
    Payer(4.99f);
    // A round five hours from its end, whatever the schedule says at gallery time.
    DailyOfferVo& vo = RegisteredProxy<UserProxy>().GetUserData().dailyOfferVo;
    vo.id = std::max(vo.id, 1);
    vo.endAt = TimeTool::GetCurTimeStamp() + 5 * 3600;
    vo.closed = false;
    // Deals marked as bought by an earlier call are dropped here and every deal starts unbought,
    // so the window shows just the purchases listed in the arguments.
    vo.dealState.clear();
    for (int32_t deal : DailyOfferProxy::DEALS)
        vo.dealState[deal] = false;
    DailyOfferProxy& offer = RegisteredProxy<DailyOfferProxy>();
    offer.Tick();
    // The purchases go through the proxy's own success handler, after the reset above, which would
    // otherwise wipe them.
    for (int32_t shopId : args.value("bought", std::vector<int32_t>{}))
        offer.PurchaseShopItemSuccess(shopId);
    static_cast<UIDailyOfferView&>(view).OnOpen();
}

void ShowEndlessSale(engine::UIView& view, const nlohmann::json& args) {
    Payer(0.0f);
    EndlessSaleProxy& sale = RegisteredProxy<EndlessSaleProxy>();
    sale.Tick();
    // The step is set after the tick, so the requested step is the last one written before the
    // window opens. Steps below 1 become 1.
    sale.UpdateCurTaskId(std::max(1, args.value("step", 1)));
    static_cast<EndlessSaleView&>(view).OnOpen();
}

void ShowFestivalSale(engine::UIView& view, const nlohmann::json& args) {
    Payer(0.0f);
    RegisteredProxy<UserProxy>().GetUserData().festivalSaleActivityVo.festivalSaleID =
        args.value("festival", 1);
    static_cast<FestivalSaleView&>(view).OnOpen();
}

} // namespace merrowin::OfferGallery
