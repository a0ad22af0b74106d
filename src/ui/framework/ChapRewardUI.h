#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class CanvasGroup;
class FontText;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

// One item widget of the reward window.
class ChapRewardUIItem final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> ItemRectTransform; // moved, scaled and flown
    engine::WeakRef<engine::CanvasGroup> ItemCanvasGroup;  // the frame, faded as it flies
    engine::WeakRef<engine::Image> itemImage;
    engine::WeakRef<engine::GameObject> itemExtraImage, itemExtraImageBG;
    engine::WeakRef<engine::FontText> itemText;
    engine::WeakRef<engine::GameObject> itemTailEffectObj;
    engine::WeakRef<engine::GameObject> itemShow, coinShow;
    engine::WeakRef<engine::FontText> coinText;
    engine::WeakRef<engine::GameObject> itemExtraText;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ChapRewardUIItem>(*this); }
};

// The coin that flies from a coin widget to the coin counter; it draws over the windows.
class FlyCoinItem final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> canvas;
    engine::WeakRef<engine::GameObject> tr;
    engine::WeakRef<engine::GameObject> par1;
    engine::WeakRef<engine::Image> icon;

    void SetDefaultSorting();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<FlyCoinItem>(*this); }
};

// The one window through which rewards are handed out. Open it through the window manager, then hand
// it the reward with Refresh({RewardDataWrapper, std::string rewardPos[, std::function<void()>
// closeAction]}) (or ChapRewardUI::Show): the refresh credits the reward at once; the window shows it,
// offers a doubling or a bonus item for a video, and flies the items into the counters when collected.
// The same three values handed as the animated open's arguments are taken as the refresh a frame later
// when no refresh came, never twice.
class ChapRewardUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ChapRewardUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/ChapRewardUI.prefab";
    static constexpr const char* COIN_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab";
    static constexpr const char* SPARK_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_win_gold_spark.prefab";
    static constexpr const char* OPEN_SOUND = "Assets/Game/GameRes/Audios/sound_open_level_box.mp3";
    static constexpr const char* COLLECT_SOUND = "Assets/Game/GameRes/Audios/sound_ui_getcoin.mp3";
    static constexpr int WIDGET_COUNT = 12;
    static constexpr int FLY_COINS_PER_WIDGET = 6;
    static constexpr int POOL_CAPACITY = 2;
    // Canvas units in one unit of the window layer's world: the control points of the coin paths are
    // given in world units of a camera that shows ten of them over the reference height.
    static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 192.0f;

    // Opens the window and hands it the reward: the way every caller shows a reward.
    static ChapRewardUI* Show(RewardDataWrapper data, std::string rewardPos,
                              std::function<void()> closeAction = {});

    // The layout table: positions and scales of the widgets for a reward of 1 … 12 items.
    static const std::array<glm::vec2, WIDGET_COUNT>& ItemPositions(int itemCount);
    static glm::vec3 ItemScale(int itemCount, int index);

    ChapRewardUI() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::FontText> txtExtra, coinNumText;
    engine::WeakRef<engine::Image> doubleGetButton, rvExtraButton, normalGetButton, normalMidGetButton;
    engine::WeakRef<engine::GameObject> twiceRewardTips;
    std::vector<engine::WeakRef<ChapRewardUIItem>> ChapReardItems;
    engine::WeakRef<engine::GameObject> itemFlyEndTrans, coinFlyEndTrans, collectionFlyEndTrans,
        rvTicketFlyEndTrans;
    engine::WeakRef<engine::GameObject> dailyChallengeShow;
    engine::WeakRef<engine::GameObject> coinTopRoot, powerTopRoot, rvTicketTopRoot;
    engine::WeakRef<engine::FontText> txtRvTicketCount;
    engine::WeakRef<engine::FontText> txtPowerCount, txtPowerCd;
    engine::WeakRef<engine::Image> powerImage;
    engine::WeakRef<engine::GameObject> vipFlag;
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon, rvTicket2, rvIcon2;

    // ---- the current use ----
    std::string rewardPos;
    bool showDoubleButton = false;
    bool mShowExtraButton = false;
    std::optional<RewardDataWrapper> mData;
    std::function<void()> mCloseCallback;
    std::vector<engine::WeakRef<engine::GameObject>> mCoinVFXList;
    bool mTwiceAnim = false;
    bool GotItButtonClicked = false;
    int64_t mCurrentPowerFreeSeconds = 0;
    std::vector<std::pair<engine::WeakRef<engine::GameObject>, int32_t>> mFlyCoins;
    struct FlyItem {
        engine::WeakRef<engine::GameObject> rect, frame, tail;
    };
    std::vector<FlyItem> mFlyItems;
    int mShowExtra = -1;

    // Which video offer is on screen and may still be taken in this refresh; a video result is taken
    // only for the offer whose request this window made, once.
    enum class Offer { None, Double, Extra };
    Offer ShownOffer() const { return mOfferShown; }
    Offer PendingVideo() const { return mPendingVideo; }

    // ---- window hooks ----
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnClose() override;
    void OnRefresh(const UIArgs& args) override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                  const UIArgs& objs) override;

    // ---- own operations ----
    void SetPowerShow(bool updateSprite);
    void TickPowerShow();
    void SetRewardShow();
    void ShowRewardInfo() { SetRewardShow(); }
    void SetImageAndNum(ChapRewardUIItem& widget, std::pair<int32_t, int32_t> entry);
    void HideAllExtraFlag();
    void BreathFloatAnim();
    void ChapterRewardDataSaveAndLog();
    void SetTwiceRewardsInfo();
    void ReceiveTwiceRewardHandler();
    void ReceiveExtraRewardHandler();
    std::vector<std::pair<int32_t, int32_t>> GetItemList();
    void PlayCollectAnim(std::function<void()> callback);
    void ItemFly(std::function<void()> callback);
    void CoinFly(std::function<void()> callback);
    void RecycleVFX();

    // The offer presses and the collect press of the mediator.
    void OnDoublePressed() { PressOffer(Offer::Double); }
    void OnExtraPressed() { PressOffer(Offer::Extra); }
    void OnCollectPressed();
    // The collect's end: the pack window for card packs, the close, and the lose bundle's revival.
    void CloseStep();

    // A window whose coin counter stands elsewhere than the top bar's (the shop's, under its title)
    // names it while it is open: the coin bar then lies over that counter, where the coins land.
    static void SetCoinCounterBelow(engine::RectTransform* counter);
    static void ClearCoinCounterBelow(const engine::RectTransform* counter);

    // Whether a video may be watched for an offer now: the daily limit of free-reward videos.
    static bool IsVideoAllowed();

    // Plays a rewarded video for the window's offers; returns whether a video (or a ticket) was taken.
    // The ad module by default; tests replace it.
    using RvPlayer = std::function<bool(const std::string& pos)>;
    static RvPlayer& RvAdsPlayer();

protected:
    void OnBind() override;

private:
    void PressOffer(Offer offer);
    void ShowOfferButtons(bool doubleShown, bool extraShown);
    void CloseRouting();
    bool AcceptVideo(Offer offer);

    void PlaceCoinBar();
    static engine::WeakRef<engine::RectTransform>& CoinCounterBelow();

    Offer mOfferShown = Offer::None;
    // The coin bar's place in the layout, kept while it lies over another window's counter.
    std::optional<std::pair<glm::vec2, glm::vec2>> mCoinBarHome;
    // The coin counter's roll of the current collect.
    engine::Tween mCoinRoll;
    bool mRefreshedSinceOpen = false;
    Offer mPendingVideo = Offer::None;
    engine::Tween mTipsShake;
};

// Binds the window's buttons and takes the video results and the one-second tick to it.
class ChapRewardUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ChapRewardUIMediator";
    explicit ChapRewardUIMediator(ChapRewardUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
