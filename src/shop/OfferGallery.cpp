#include "shop/OfferGallery.h"

#include "framework/TimeTool.h"
#include "shell/GameProxy.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/BonanazaGiftView.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftPickOneView.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/LimitGiftView.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/OnePlusOneView.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PowerInfoView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace merrowin::OfferGallery {
namespace {

constexpr int64_t SHOWN_LEFT = 20 * 3600 + 15 * 60 + 42;

UserProxy& Player(const nlohmann::json& args) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetCurLevel(std::max(1, args.value("level", 50)));
    return user;
}

// A round that runs for a good while yet, whatever the schedule says.
template <class P> void RunRound() {
    P* proxy = P::Instance();
    if (!proxy) return;
    ActivityVo* vo = proxy->GetActivityVo();
    vo->id = std::max(1, vo->id);
    vo->period = 86400;
    vo->gap = 86400;
    vo->closed = false;
    vo->endAt = TimeTool::GetCurTimeStamp() + SHOWN_LEFT;
    proxy->Init();
}

template <class P, class W> void Show(engine::UIView& view, const nlohmann::json& args) {
    Player(args);
    RunRound<P>();
    static_cast<W&>(view).OnOpen();
}

} // namespace

void ShowPowerInfo(engine::UIView& view, const nlohmann::json& args) {
    UserProxy& user = Player(args);
    const int32_t hearts = std::clamp(args.value("hearts", 2), 0, user.GetMaxPowerCount());
    const int32_t have = user.PowerItemNum();
    if (have > hearts) user.ConsumeItem(7, have - hearts);
    if (have < hearts) user.AddItem(7, hearts - have);
    // The clock runs from now, so the boot's regeneration does not fill them again.
    if (PowerProxy* power = PowerProxy::Instance()) power->RecordBeatTimestamp();
    static_cast<PowerInfoView&>(view).RefreshDisplay();
}

void ShowRemoveAdsGift(engine::UIView& view, const nlohmann::json& args) {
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

} // namespace merrowin::OfferGallery
