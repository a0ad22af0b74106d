/*
 * Sweeps an arrow over the reward slots and pays the slot where it was stopped. OnBind turns the
 * layout of the slots into a list of borders, and Init loads the rewards, picks a start and runs
 * the tween held in mSweep. The arrow's position is the one source of the result: the button's
 * label and the payout both go through GetReward, which maps that position to a slot. An accepted
 * ad request freezes the arrow, and RvCompleted reads it when the ad reports back.
 */
#include "ui/level/GameEndSpin.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ItemManager.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/level/GameWinPorvantaUI.h"

#include <cmath>
#include <string>

namespace merrowin {
namespace {

constexpr int32_t COIN_ITEM = 1;
constexpr float RV_DELAY = 0.5f;
// The slots of the layout, left to right.
constexpr int32_t SLOT_COUNT = 7;

std::string Times(int32_t amount) {
    return "x" + std::to_string(amount);
}

} // namespace

// The source is static, so it is shared by every spin and takes effect at the next Init. An empty
// one brings back the random start.
void GameEndSpin::SetStartSource(StartSource source) {
    mStartSource = std::move(source);
}

void GameEndSpin::OnBind() {
    btnRv = &Child<engine::Button>("btnRv");
    RvButtonState::On(btnRv->GetGameObject());
    txtCoinInRvButton = &Child<engine::FontText>("btnRv/txtCoinInRvButton");
    rvTicket = &Child("btnRv/rvTicket");
    rvIcon = &Child("btnRv/rvIcon");
    spinArrowParent = &Child("row/spinArrowParent");
    // Both lists are appended to below, so they are emptied first; a second bind would otherwise
    // break the match between slot and border indices.
    spinElements.clear();
    spineElementXPos.clear();
    for (int32_t i = 0; i < SLOT_COUNT; ++i) {
        engine::GameObject& slot = Child("row/slots/slot" + std::to_string(i));
        spinElements.emplace_back(&slot);
        // The borders follow the slots' own places, so the layout decides them.
        const float x = slot.GetTransform().LocalPosition().x;
        const engine::RectTransform* rect = engine::RectTransform::Of(slot.GetTransform());
        const float half = rect ? rect->SizeDelta().x / 2.0f : 0.0f;
        // Only slot 0 adds its left edge; each later slot starts where the one before it ends.
        // Three slots 100 wide at x 0, 100 and 200 give the borders -50, 50, 150 and 250, so n
        // slots make n + 1 borders. This relies on slots that run left to right and touch each
        // other.
        if (i == 0) spineElementXPos.push_back(x - half);
        spineElementXPos.push_back(x + half);
    }
    VantorelAPIExtension::BindClickWithSound(btnRv.Get(), GetGameObject(), [this] { OnRvPressed(); });
}

// A border belongs to the slot on its left: with borders 0, 100, 200, an x of 100 gives slot 0 and
// 150 gives slot 1. An x that no slot contains gives 0. The result is then capped by the reward
// count, so 150 with a single reward gives 0, and a count of zero also gives 0 rather than -1.
int32_t GameEndSpin::SpinIndexAt(const std::vector<float>& borders, float x, size_t rewardCount) {
    int32_t index = 0;
    for (size_t i = 0; i + 1 < borders.size(); ++i) {
        if (borders[i] < x && x <= borders[i + 1]) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    const int32_t last = static_cast<int32_t>(rewardCount) - 1;
    return std::max(0, std::min(index, last));
}

float GameEndSpin::FirstLegDuration(const std::vector<float>& borders, float start, float d) {
    if (borders.size() < 2) return 0.0f;
    const float width = borders.back() - borders.front();
    // Borders without any width would make the division below meaningless.
    if (width <= 0.0f) return 0.0f;
    return d * std::fabs(start - borders.front()) / width;
}

float GameEndSpin::ArrowX() const {
    const engine::GameObject* arrow = spinArrowParent.Get();
    return arrow ? arrow->GetTransform().LocalPosition().x : 0.0f;
}

int32_t GameEndSpin::GetSpinIndex() const {
    return SpinIndexAt(spineElementXPos, ArrowX(), mRewards.size());
}

int32_t GameEndSpin::GetReward() const {
    // GetSpinIndex returns 0 even without rewards, so the empty list must be caught before it is
    // indexed.
    if (mRewards.empty()) return 0;
    return mRewards[static_cast<size_t>(GetSpinIndex())];
}

void GameEndSpin::ShowRewardUnderArrow() {
    if (engine::TextGraphic* text = txtCoinInRvButton.Get()) text->SetText(Times(GetReward()));
}

void GameEndSpin::StopSweep() {
    mSweep.Kill();
}

void GameEndSpin::RefreshRvIcons() {
    const UserProxy* user = UserProxy::Instance();
    const bool ticket = user && user->RvTicketItemNum() > 0;
    if (engine::GameObject* icon = rvTicket.Get()) icon->SetActive(ticket);
    if (engine::GameObject* icon = rvIcon.Get()) icon->SetActive(!ticket);
}

void GameEndSpin::Init(std::function<void()> rvCompletedCallback) {
    mOnRvCompletedCallback = std::move(rvCompletedCallback);
    GetGameObject().SetActive(true);
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    // Without a config row the list is empty: the slot labels are blanked and GetReward yields 0.
    mRewards = config ? config->RvGoldReward : std::vector<int32_t>{};
    for (size_t i = 0; i < spinElements.size(); ++i) {
        engine::GameObject* slot = spinElements[i].Get();
        if (!slot) continue;
        engine::Transform* label = slot->GetTransform().Find("txt");
        engine::FontText* text = label ? label->GetGameObject().GetComponent<engine::FontText>() : nullptr;
        if (text) text->SetText(i < mRewards.size() ? Times(mRewards[i]) : std::string());
    }
    // The roll is in hundredths of a second, so with the default Duration of 1.2 a roll of -10
    // gives 1.1 seconds.
    const float d = animParam.Duration + static_cast<float>(CommonUtils::GetRandom(-10, 5)) / 100.0f;
    // A sweep left from an earlier Init must end before the arrow is placed again, or two tweens
    // would move it.
    StopSweep();
    engine::GameObject* arrow = spinArrowParent.Get();
    if (!arrow || spineElementXPos.size() < 2) return;
    const float first = spineElementXPos.front();
    const float last = spineElementXPos.back();
    // The start may lie up to 2 units outside either end of the row.
    const double from = first - 2.0, to = last + 2.0;
    const float start =
        static_cast<float>(mStartSource ? mStartSource(from, to) : CommonUtils::GetRandom(from, to));
    engine::Transform& transform = arrow->GetTransform();
    transform.SetLocalPosition(glm::vec3(start, 0.0f, 0.0f));
    ShowRewardUnderArrow();
    // The first leg runs once from the start to the last border. Its completion puts the endless
    // yoyo between the two outer borders into the same mSweep, so StopSweep reaches whichever leg
    // is running. Both legs refresh the label, and animParam's curve is set on the yoyo alone.
    mSweep = engine::Tweens::LocalMoveX(transform, last, FirstLegDuration(spineElementXPos, start, d));
    mSweep.OnUpdate([this] { ShowRewardUnderArrow(); }).OnComplete([this, &transform, first, d] {
        mSweep = engine::Tweens::LocalMoveX(transform, first, d);
        mSweep.SetEase(animParam.AnimationCurve).SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([this] {
            ShowRewardUnderArrow();
        });
    });
    RefreshRvIcons();
}

void GameEndSpin::OnRvPressed() {
    if (!ChapRewardUI::IsVideoAllowed()) {
        GameWinPorvantaUI::ShowRvLimitTips();
        return;
    }
    // The ad may end after the spin is destroyed, so the callback holds a weak reference and then
    // does nothing.
    engine::WeakRef<GameEndSpin> self(this);
    const bool accepted = GameAdsManager::Instance().ShowRvAdsDelay(RV_POS, RV_DELAY, [self] {
        if (GameEndSpin* spin = self.Get()) spin->RvCompleted();
    });
    // A refused request leaves the arrow moving, so the player can press again. After an accepted
    // one it must stay still, because RvCompleted works out the payout from its position.
    if (accepted) StopSweep();
}

void GameEndSpin::RvCompleted() {
    const int32_t coins = GetReward();
    ChapRewardUI::Show(RewardDataWrapper(COIN_ITEM, ItemManager::ToCount(coins), false), RV_POS);
    GetGameObject().SetActive(false);
    // Called last, when the reward window has been asked for and the spin is already hidden.
    if (mOnRvCompletedCallback) mOnRvCompletedCallback();
}

} // namespace merrowin
