/*
 * Shows the balloon race in up to COLUMNS columns, lets the balloons rise to the participants'
 * progress and settles a finished season. A participant's progressInUI is the count last shown:
 * InitProgress places the balloon there, UpdateProgress lets it rise to the new count, and the
 * callback at the end of the rise calls ResetProgressInUI and may bring up the end button. That
 * button leads to DoSettlement, which marks the season settled and shows a winner's reward. Touch
 * is locked during a rise, so the lock must be given back in its completion or in StopAnimation.
 */
#include "features/races/UIBalloonRaceView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/Random.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/events/EventWindowKit.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";

const engine::Sprite* BalloonSprite(const std::string& name) {
    return AssetLoader::LoadSprite(name, ATLAS);
}

// Answers null for a null object, so callers can pass a weak reference's Get straight in and test
// once.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Switches the component's whole node, children included, and not just the component.
template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// Falls back to default settings while no shared instance exists; they are static, so the returned
// reference stays valid after the call.
const GameAnimationParam& Animations() {
    static const GameAnimationParam defaults;
    const GameAnimationParam* shared = GameAnimationParam::Instance();
    return shared ? *shared : defaults;
}

BalloonRaceServerProxy* Server() {
    return BalloonRaceServerProxy::Instance();
}

BalloonRaceActivityProxy* Client() {
    return BalloonRaceActivityProxy::Instance();
}

int32_t SeasonVersion() {
    BalloonRaceActivityProxy* client = Client();
    return client ? client->GetSeasonVersion() : 0;
}

// Stable enough for a log line, and no device id in it.
std::string HashOf(const std::string& userId) {
    return std::to_string(std::hash<std::string>{}(userId) % 1000000007u);
}

// Without a user proxy nobody counts as the player.
bool IsPlayer(const std::string& userId) {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->UserId() == userId;
}

} // namespace

// ---- column ----

void UIBalloonRacePlayer::OnBind() {
    txtName = &Child<engine::FontText>("avatarRoot/txtName");
    txtProgress = &Child<engine::FontText>("balloonRoot/float/balloon/txtProgress");
    txtPercentProgress = &Child<engine::FontText>("progressObj/txtPercentProgress");
    txtPercentProgressBg = &Child<engine::Image>("progressObj");
    avatarImg = &Child<engine::Image>("avatarRoot/avatarImg");
    avatar = &Child<engine::Image>("avatarRoot/avatarImg/avatar");
    avatarFrame = &Child<engine::Image>("avatarRoot/avatarImg/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarRoot/avatarImg/avatarBadge");
    progressImg = &Child<engine::Image>("progressImg");
    // The nesting keeps two motions apart: the rise moves balloonRoot and the bobbing moves its
    // child float, so both can run at once without writing the same position. The reward boxes
    // hang below float and follow both.
    balloonRoot = &Child("balloonRoot");
    balloonFloat = &Child("balloonRoot/float");
    balloon = &Child("balloonRoot/float/balloon");
    balloonImage = &Child<engine::Image>("balloonRoot/float/balloon");
    reward1 = &Child("balloonRoot/float/reward1");
    btnReward1 = &Child<engine::Image>("balloonRoot/float/reward1");
    reward2 = &Child("balloonRoot/float/reward2");
    btnReward2 = &Child<engine::Image>("balloonRoot/float/reward2");
    claimObj = &Child("balloonRoot/float/reward2/claimObj");
    progressObj = &Child("progressObj");
}

// Can be called again to fill the column for another participant: the looks are set each time, the
// handlers and the bobbing only once. It leaves the balloon's height to InitProgress, which the
// window calls right after.
void UIBalloonRacePlayer::SetData(const BalloonRacePlayer& player, int32_t stage, bool seasonCompleted) {
    mUserId = player.userId;
    UpdateUserName(player.userName);
    UpdateAvatarId(player.avatarId);
    UpdateAvatarFrameId(player.avatarFrameId);
    UpdateAvatarBadgeId(player.avatarBadgeId);
    // A first setting of the boxes by rank alone; InitProgress sets both again with the progress
    // taken into account.
    SetActive(reward2, false);
    SetActive(reward1, player.ranking == 1);
    SetActive(progressObj, !seasonCompleted);
    if (engine::Image* image = avatarImg.Get())
        image->SetSprite(BalloonSprite(player.position == 1 ? "balloon_avatar_bg_1" : "balloon_avatar_bg_2"));
    if (engine::Image* image = balloonImage.Get())
        image->SetSprite(BalloonSprite(player.position == 1 ? "balloon_blue" : "balloon_red"));
    // The player's own plate is the same in each stage. The others go by the stage, held to 1 to
    // 3, so a stage of 5 would use balloon_progress_bg_other_3.
    if (engine::Image* image = txtPercentProgressBg.Get())
        image->SetSprite(
            BalloonSprite(IsPlayer(player.userId)
                              ? std::string("balloon_progress_bg_self")
                              : "balloon_progress_bg_other_" + std::to_string(std::clamp(stage, 1, 3))));
    if (engine::Image* track = progressImg.Get()) {
        engine::Color color = track->GetColor();
        // Stages 1 and 2 show the track at 0.4 opacity, other stages at 0.1.
        color.a = stage == 1 || stage == 2 ? 0.4f : 0.1f;
        track->SetColor(color);
    }
    // Lets the box open once more for the new data; UpdateProgress tests this flag to start the
    // opening a single time.
    mDoRewardAnimation = false;
    // A second pass would subscribe the buttons again, so that one press ran its callback twice,
    // and would start a second bob on the same node.
    if (!mButtonsBound) {
        mButtonsBound = true;
        // Half-open, as the range the balloons were tuned in.
        mBobSpeed = std::min(engine::Random::Range(BOB_SPEED_MIN, BOB_SPEED_MAX),
                             std::nextafter(BOB_SPEED_MAX, BOB_SPEED_MIN));
        StartBob();
        // The handlers look up the callbacks and mUserId at the moment of the press. Init can
        // therefore set the callbacks after SetData, and a refilled column reports its new
        // participant.
        const engine::WeakRef<UIBalloonRacePlayer> self(this);
        if (engine::Image* button = btnReward1.Get())
            VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
                .Subscribe([self](const engine::Unit&) {
                    UIBalloonRacePlayer* column = self.Get();
                    if (column && column->OnShowSeasonReward && column->btnReward1)
                        column->OnShowSeasonReward(column->btnReward1->GetGameObject(), -0.01f);
                })
                .AddTo(GetGameObject());
        if (engine::Image* button = btnReward2.Get())
            VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
                .Subscribe([self](const engine::Unit&) {
                    UIBalloonRacePlayer* column = self.Get();
                    if (column && column->OnClaimed) column->OnClaimed(column->mUserId);
                })
                .AddTo(GetGameObject());
    }
}

// Swings between 0 and BOB_HEIGHT without end, one way taking BOB_HALF_PERIOD / mBobSpeed.
// mBobSpeed must therefore be drawn before this runs, and it gives each column its own rhythm.
void UIBalloonRacePlayer::StartBob() {
    if (!RectOf(balloonFloat.Get())) return;
    const engine::WeakRef<engine::GameObject> bobbing(balloonFloat.Get());
    mBob = engine::Tweens::Value(GetGameObject().Token(), 0.0f, BOB_HEIGHT, BOB_HALF_PERIOD / mBobSpeed,
                                 [bobbing](float y) {
                                     // Only y is written; x is read back each time so that the
                                     // layout's value stays.
                                     if (engine::RectTransform* r = RectOf(bobbing.Get()))
                                         r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                                 })
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

// Works out which share of the track already lies below the balloon at zero progress. It reads
// laid-out sizes, so the layout must be up to date.
void UIBalloonRacePlayer::Measure() {
    engine::RectTransform* track = RectOf(progressImg ? &progressImg->GetGameObject() : nullptr);
    if (track == nullptr) return;
    mMaxHeight = track->GetRect().height;
    // So low a track gives no usable share, and the division below would come close to dividing by
    // zero. mInitProgress then keeps its earlier value, while mMaxHeight already has the new one.
    if (mMaxHeight <= 10.0f) return;
    engine::RectTransform* avatarRect = RectOf(avatarImg ? &avatarImg->GetGameObject() : nullptr);
    engine::RectTransform* balloonRect = RectOf(balloon.Get());
    engine::RectTransform* avatarParent =
        avatarRect && avatarRect->GetTransform().Parent()
            ? engine::RectTransform::Of(*avatarRect->GetTransform().Parent())
            : nullptr;
    const float parentHeight = avatarParent ? avatarParent->GetRect().height : 0.0f;
    const float balloonHeight = balloonRect ? balloonRect->GetRect().height : 0.0f;
    // With a parent 200 high, a balloon of 100 and a track of 1000 this is (200 + 50) / 1000 =
    // 0.25.
    mInitProgress = std::clamp((parentHeight + balloonHeight * 0.5f) / mMaxHeight, 0.0f, 1.0f);
}

// The start share is fixed and the progress spreads over the rest of the track. With a track of
// 1000, a start share of 0.25 and a balloon of 100, progress 5 of 10 gives 1000 * (0.25 + 0.75 *
// 0.5) = 625. At 10 of 10 it gives 1000 + 50 = 1050, so a finished balloon passes the end of the
// track by half its height.
float UIBalloonRacePlayer::HeightOf(int32_t progress, int32_t maxProgress) const {
    // Without a goal there is no share to compute: zero would divide by zero, and a negative goal
    // would turn the clamp's bounds round. The balloon stays at its start.
    if (maxProgress <= 0) return mMaxHeight * mInitProgress;
    engine::RectTransform* balloonRect = RectOf(balloon.Get());
    const float balloonHeight = balloonRect ? balloonRect->GetRect().height : 0.0f;
    const float share =
        static_cast<float>(std::clamp(progress, 0, maxProgress)) / static_cast<float>(maxProgress);
    return mMaxHeight * (mInitProgress + (1.0f - mInitProgress) * share) +
           (progress >= maxProgress ? balloonHeight * 0.5f : 0.0f);
}

// Puts the column at rest at the count last shown. Flush(false) calls it on each update during the
// window's entry, so repeating it must give the same picture and follow a changed layout.
void UIBalloonRacePlayer::InitProgress(const BalloonRacePlayer& player, int32_t maxProgress) {
    // A rise still under way would overwrite the height set below, and its touch lock has to be
    // given back.
    StopAnimation();
    Measure();
    if (engine::RectTransform* root = RectOf(balloonRoot.Get()))
        root->SetAnchoredPosition({root->AnchoredPosition().x, HeightOf(player.progressInUI, maxProgress)});
    SetText(txtProgress, std::to_string(player.progressInUI));
    SetText(txtPercentProgress, std::to_string(player.progressInUI) + "/" + std::to_string(maxProgress));
    const bool leader = player.ranking == 1;
    // A column shows one box at most: the leader has the closed one below the goal and the opened
    // one at the goal, the others have neither.
    SetActive(reward2, player.progressInUI == maxProgress && leader);
    // The opened box carries no badge, as after its pop: its press claims nothing, the season's
    // rewards come with the settlement.
    SetActive(claimObj, false);
    SetActive(reward1, player.progressInUI < maxProgress && leader);
    // Takes back the offset that DoRewardAnimation leaves on the closed box.
    if (engine::RectTransform* box = RectOf(reward1.Get()))
        box->SetAnchoredPosition({box->AnchoredPosition().x, 0.0f});
}

void UIBalloonRacePlayer::UpdateProgress(const BalloonRacePlayer& player, int32_t curProgress,
                                         int32_t maxProgress, bool, std::function<void()> completedCallback) {
    // The comparison is with the count last shown, not with player.progress, so the caller has to
    // write that count back when the callback comes. The callback runs even though nothing moves,
    // because Flush counts on one from each column.
    if (curProgress == player.progressInUI) {
        if (completedCallback) completedCallback();
        return;
    }
    // Must come before the new lock: mRiseLocked remembers one lock only, so a rise started over
    // another would leave the first one unreleased.
    StopAnimation();
    Measure();
    engine::RectTransform* root = RectOf(balloonRoot.Get());
    if (root == nullptr) {
        if (completedCallback) completedCallback();
        return;
    }
    // Taken only after the early returns, which could not release it. The flag records that this
    // column owes an unlock; whichever of the completion and StopAnimation comes first pays it and
    // clears the flag, so it is paid once.
    UIManager::Instance().LockTouch();
    mRiseLocked = true;
    // The number on the balloon changes as the rise starts, the "count/goal" plate only when it
    // ends.
    SetText(txtProgress, std::to_string(curProgress));
    const float from = root->AnchoredPosition().y;
    const float to = HeightOf(curProgress, maxProgress);
    const AnimationParam& rise = Animations().balloonRiseUp;
    // The setting's Duration serves as a speed here: a way of 600 at a Duration of 300 takes 2.
    // Zero or less gives a duration of 0.
    const float duration = rise.Duration > 0.0f ? std::abs(to - from) / rise.Duration : 0.0f;
    engine::RectTransform* balloonRect = RectOf(balloon.Get());
    engine::RectTransform* boxRect = RectOf(reward1.Get());
    // How far below its target the balloon starts the opening of the box: a balloon of 100 and a
    // box of 80 give 180.
    const float near =
        (balloonRect ? balloonRect->GetRect().height : 0.0f) + (boxRect ? boxRect->GetRect().height : 0.0f);
    const engine::WeakRef<UIBalloonRacePlayer> self(this);
    const engine::WeakRef<engine::GameObject> rootObject(&root->GetGameObject());
    // Eased as the shared settings say; at an even speed while they set no curve.
    mRise =
        EventWindowKit::Eased(
            engine::Tweens::Value(GetGameObject().Token(), from, to, duration,
                                  [self, rootObject, curProgress, maxProgress, to, near](float y) {
                                      UIBalloonRacePlayer* column = self.Get();
                                      engine::RectTransform* r = RectOf(rootObject.Get());
                                      if (!column || !r) return;
                                      r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                                      // This runs on each step of the rise. The box opens only
                                      // when the rise ends at the goal, only in a column that
                                      // shows the closed box, and once, as DoRewardAnimation sets
                                      // the flag first.
                                      if (curProgress == maxProgress && !column->mDoRewardAnimation &&
                                          column->reward1 && column->reward1->ActiveSelf() && to - y <= near)
                                          column->DoRewardAnimation();
                                  }),
            rise.AnimationCurve)
            .OnComplete([self, curProgress, maxProgress, completedCallback] {
                UIBalloonRacePlayer* column = self.Get();
                // With the column gone, completedCallback is not called either.
                if (!column) return;
                if (column->mRiseLocked) {
                    column->mRiseLocked = false;
                    UIManager::Instance().UnlockTouch();
                }
                SetText(column->txtPercentProgress,
                        std::to_string(curProgress) + "/" + std::to_string(maxProgress));
                // Called after the lock is given back, as it may bring up the end button, which
                // has to take presses.
                if (completedCallback) completedCallback();
            });
}

// Plays two moves in a row: the closed box goes up by its own height, then the opened box takes
// its place and comes down from its own height to 0. Neither is kept in mRise, so StopAnimation
// does not end them.
void UIBalloonRacePlayer::DoRewardAnimation() {
    // Set before the checks, so that a missing box is not tried again on each further step of the
    // rise.
    mDoRewardAnimation = true;
    engine::RectTransform* box = RectOf(reward1.Get());
    engine::RectTransform* opened = RectOf(reward2.Get());
    if (!box || !opened) return;
    const float boxHeight = box->GetRect().height;
    // Both settings drive a move in y here; no opacity is changed. The completion lambda captures
    // "in" by value and so keeps its own copy of these settings for the second move.
    const AnimationParam& out = Animations().balloonRankingFadeOut;
    const AnimationParam& in = Animations().balloonRewardFadeIn;
    const engine::WeakRef<UIBalloonRacePlayer> self(this);
    const float startY = box->AnchoredPosition().y;
    EventWindowKit::Eased(engine::Tweens::Value(GetGameObject().Token(), startY, startY + boxHeight,
                                                out.Duration,
                                                [self](float y) {
                                                    UIBalloonRacePlayer* column = self.Get();
                                                    if (engine::RectTransform* r =
                                                            column ? RectOf(column->reward1.Get()) : nullptr)
                                                        r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                                                }),
                          out.AnimationCurve)
        .OnComplete([self, in] {
            UIBalloonRacePlayer* column = self.Get();
            if (!column) return;
            // The boxes change over only once the closed one has finished its way up.
            SetActive(column->reward1, false);
            SetActive(column->reward2, true);
            SetActive(column->claimObj, false);
            engine::RectTransform* r = RectOf(column->reward2.Get());
            if (!r) return;
            const float height = r->GetRect().height;
            EventWindowKit::Eased(
                engine::Tweens::Value(column->GetGameObject().Token(), height, 0.0f, in.Duration,
                                      [self](float y) {
                                          // The column is looked up afresh on each step, as it can
                                          // disappear between the two moves.
                                          UIBalloonRacePlayer* c = self.Get();
                                          if (engine::RectTransform* rr =
                                                  c ? RectOf(c->reward2.Get()) : nullptr)
                                              rr->SetAnchoredPosition({rr->AnchoredPosition().x, y});
                                      }),
                in.AnimationCurve);
        });
}

// Ends the rise and pays back the touch lock it took; with no rise running it unlocks nothing, so
// it can be called at any time. It does not call the stopped rise's completedCallback itself, so
// the count last shown is not written back here.
void UIBalloonRacePlayer::StopAnimation() {
    mRise.Kill();
    if (mRiseLocked) {
        mRiseLocked = false;
        UIManager::Instance().UnlockTouch();
    }
}

// UpdateUserProfile calls this and the three setters below directly, which renews the name and
// pictures without touching the boxes, the height or mUserId.
void UIBalloonRacePlayer::UpdateUserName(const std::string& name) {
    SetText(txtName, name);
}

void UIBalloonRacePlayer::UpdateAvatarId(int32_t id) {
    if (engine::Image* image = avatar.Get()) image->SetSprite(AssetLoader::GetAvatarSprite(id));
}

void UIBalloonRacePlayer::UpdateAvatarFrameId(int32_t id) {
    if (engine::Image* image = avatarFrame.Get()) image->SetSprite(AssetLoader::GetAvatarFrameSprite(id));
}

void UIBalloonRacePlayer::UpdateAvatarBadgeId(int32_t id) {
    if (engine::Image* image = avatarBadge.Get()) image->SetSprite(AssetLoader::GetAvatarBadgeSprite(id));
}

// ---- window ----

void UIBalloonRaceView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/safeArea");
    topImage = &Child<engine::Image>("uiRoot/safeArea/top");
    btnClose = &Child<engine::Image>("uiRoot/safeArea/top/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/safeArea/top/btnHelp");
    txtTitle = &Child<engine::FontText>("uiRoot/safeArea/top/txtTitle");
    txtLevel = &Child<engine::FontText>("uiRoot/safeArea/top/txtLevel");
    txtTimer = &Child<engine::FontText>("uiRoot/safeArea/top/timer/txtTimer");
    btnRewardBox = &Child<engine::Image>("uiRoot/safeArea/top/btnRewardBox");
    txtFinish = &Child<engine::FontText>("uiRoot/safeArea/txtFinish");
    objFinish = &Child("uiRoot/safeArea/objFinish");
    stage1TopCloud = &Child("uiRoot/sky/stage1TopCloud");
    stage2TopCloud = &Child("uiRoot/sky/stage2TopCloud");
    stage3Top = &Child("uiRoot/sky/stage3Top");
    stage3Bottom = &Child("uiRoot/sky/stage3Bottom");
    stage3StarObj = &Child("uiRoot/sky/stage3StarObj");
    flagHorizontalLayoutGroup = &Child("uiRoot/safeArea/flags");
    endEffect = &Child("uiRoot/safeArea/race/endEffect");
    endObj = &Child("uiRoot/safeArea/endObj");
    btnContinue = &Child<engine::Image>("uiRoot/safeArea/endObj/btnContinue");
    // Cleared so that binding again does not append a second set. The two lists run in step: index
    // i holds the column and the flag of position i + 1.
    uiPlayers.clear();
    topFlagList.clear();
    for (int i = 0; i < COLUMNS; ++i) {
        const std::string column = "uiRoot/safeArea/race/players/player" + std::to_string(i);
        engine::GameObject& node = Child(column);
        auto* widget = node.GetComponent<UIBalloonRacePlayer>();
        // A widget already on the node is reused; only a bare node gets a new one.
        if (widget == nullptr) widget = &node.AddComponent<UIBalloonRacePlayer>();
        widget->Bind(PrefabPath() + ":" + column);
        uiPlayers.emplace_back(widget);
        topFlagList.emplace_back(&Child("uiRoot/safeArea/flags/flag" + std::to_string(i)));
    }
}

void UIBalloonRaceView::NotchScreenAdpater() {
    // Only the safeArea node is inset. The sky nodes lie outside it and keep their full size.
    InsetForNotch(topRectTrans.Get(), NotchInset::FromAnchors);
}

// Sets up the window with the counts last shown; the rise to the current ones waits for
// OnCompleteEnterAnim.
void UIBalloonRaceView::OnOpen() {
    UIWindowBase::OnOpen();
    BalloonRaceServerProxy* server = Server();
    if (server == nullptr) return;
    SetActive(endEffect, false);
    SetText(txtTitle,
            I18N::T("UI_ACTIVITY_BALLOON_RACE_TITLE1", {{"n", std::to_string(server->GetStageIndex())}}));
    // A race that would end beyond the highest level shows just how many levels it takes. With a
    // highest level of 1000, an end at 1005 gives the number of levels and an end at 990 gives the
    // range from start to end.
    if (server->GetEndLevel() > ConstDefine::CUR_MAX_LEVEL)
        SetText(txtLevel, I18N::T("UI_ACTIVITY_BALLOON_RACE_LEVEL",
                                  {{"n", std::to_string(server->GetCurRaceMaxProgress())}}));
    else
        SetText(txtLevel,
                I18N::T("UI_ACTIVITY_BALLOON_RACE_LEVEL1", {{"n1", std::to_string(server->GetStartedLevel())},
                                                            {"n2", std::to_string(server->GetEndLevel())}}));
    FlushSeasonCompletedTxt();
    // Init hands this on to each column's SetData, which hides the progress plates of a finished
    // season.
    const bool seasonCompleted = server->IsSeasonCompleted(SeasonVersion());
    SetActive(txtLevel, !seasonCompleted);
    Init(seasonCompleted);
    UpdateTimer();
}

void UIBalloonRaceView::Update() {
    // While the entry plays the balloons follow the layout.
    if (entering && windowStatus != WindowStatus::Close) Flush(false);
}

// Clears both results first, so a running season shows neither and a finished one shows either the
// first-place picture or the text for the others. It runs at opening and again from PlayEndEffect,
// when the season ends with the window open.
void UIBalloonRaceView::FlushSeasonCompletedTxt() {
    SetText(txtFinish, "");
    SetActive(objFinish, false);
    BalloonRaceServerProxy* server = Server();
    BalloonRaceActivityProxy* client = Client();
    if (!server || !client || !server->IsSeasonCompleted(SeasonVersion())) return;
    if (client->IsFirstRanking())
        SetActive(objFinish, true);
    else
        SetText(txtFinish, I18N::T("UI_ACTIVITY_BALLOON_RACE_FAIL"));
    // The smaller of the two counts keeps the index inside uiPlayers when the season lists more
    // participants than there are columns.
    const size_t count = std::min(uiPlayers.size(), server->GetRacePlayers(SeasonVersion()).size());
    for (size_t i = 0; i < count; ++i)
        if (UIBalloonRacePlayer* column = uiPlayers[i].Get()) SetActive(column->progressObj, false);
}

// Hides all columns and flags, then switches on those with a participant, so a smaller field
// leaves no column of an earlier opening behind.
void UIBalloonRaceView::Init(bool seasonCompleted) {
    for (auto& column : uiPlayers)
        SetActive(column, false);
    for (auto& flag : topFlagList)
        SetActive(flag, false);
    BalloonRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t sVersion = SeasonVersion();
    const int32_t stage = server->GetStageIndex();
    const int32_t count = static_cast<int32_t>(server->GetRacePlayers(sVersion).size());
    const int32_t goal = server->GetCurRaceMaxProgress();
    const engine::WeakRef<UIBalloonRaceView> self(this);
    bool shown = false;
    // Positions count from 1 and the lists from 0: position 1 sits in uiPlayers[0].
    for (int32_t p = 1; p <= count && p <= COLUMNS; ++p) {
        const BalloonRacePlayer* player = server->GetRacePlayerByPosition(sVersion, p);
        UIBalloonRacePlayer* column = uiPlayers[static_cast<size_t>(p - 1)].Get();
        if (!player || !column) continue;
        column->GetGameObject().SetActive(true);
        if (!shown) {
            // The balloons are placed on the tracks' laid-out heights.
            shown = true;
            engine::UILayout::ForceUpdateCanvases();
        }
        column->SetData(*player, stage, seasonCompleted);
        // The columns keep these callbacks, so they hold the window weakly.
        column->OnClaimed = [self](const std::string& id) {
            if (UIBalloonRaceView* view = self.Get()) view->OnClaimRewards(id);
        };
        column->OnShowSeasonReward = [self](engine::GameObject& rect, float offset) {
            if (UIBalloonRaceView* view = self.Get()) view->ShowBubbleItems(rect, offset);
        };
        // Has to follow SetData, whose setting of the boxes it replaces, and the forced layout
        // above, whose heights it measures.
        column->InitProgress(*player, goal);
        SetActive(topFlagList[static_cast<size_t>(p - 1)], true);
    }
    // Five flags fill the row edge to edge; fewer keep a gap between them.
    if (engine::GameObject* flags = flagHorizontalLayoutGroup.Get())
        if (auto* row = flags->GetComponent<engine::HorizontalLayoutGroup>())
            row->SetSpacing(count == COLUMNS ? 0.0f : 8.0f);
    SetStageTheme(stage);
    // Hidden even when the season is already over at opening; DoCheckSeasonCompleted shows it once
    // the balloons have arrived.
    SetActive(endObj, false);
}

// Shows the stage's own sky parts and swaps the themed pictures by name: a sprite whose name
// starts with balloon_stage_ and ends in a digit is replaced by the one ending in this stage's
// digit. For stage 2, a name ending in 1 is looked up again ending in 2.
void UIBalloonRaceView::SetStageTheme(int32_t stage) {
    SetActive(stage3Bottom, stage == 3);
    SetActive(stage3Top, stage == 3);
    SetActive(stage3StarObj, stage == 3);
    SetActive(stage1TopCloud, stage == 1);
    SetActive(stage2TopCloud, stage == 2);
    // The clamp keeps this a single digit character; it is used only when the stage is themed.
    const char digit = static_cast<char>('0' + std::clamp(stage, 0, 9));
    // Stages 1 to 3 have themed pictures.
    const bool themed = stage >= 1 && stage <= 3;
    for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        const engine::Sprite* sprite = themed ? image->GetSprite() : nullptr;
        if (sprite == nullptr) continue;
        std::string name = sprite->Name();
        // A sprite copied at run time can carry the suffix "(Clone)", seven characters long.
        // Without it the stage digit is last again.
        if (name.size() > 7 && name.ends_with("(Clone)")) name.resize(name.size() - 7);
        if (!name.starts_with("balloon_stage_") || name.empty()) continue;
        const char last = name.back();
        // Names without a final digit are not themed, and those with the right digit need no swap,
        // so calling this again for the same stage changes nothing.
        if (last < '0' || last > '9' || last == digit) continue;
        name.back() = digit;
        // A picture the atlas does not have leaves the old one in place.
        if (const engine::Sprite* themed = BalloonSprite(name)) image->SetSprite(themed);
    }
    // Any stage other than 1 and 2 takes the third colour.
    if (engine::Image* top = topImage.Get())
        top->SetColor(stage == 1   ? engine::Color{0.36f, 0.76f, 0.95f, 1.0f}
                      : stage == 2 ? engine::Color{0.95f, 0.60f, 0.36f, 1.0f}
                                   : engine::Color{0.42f, 0.36f, 0.84f, 1.0f});
}

// Starts the rises, then opens at most one thing on top: the profile if it has not been shown,
// else the help on a first visit, else the reward bubble while the season still runs. After the
// profile the help is not lost; OnWindowClosed brings it.
void UIBalloonRaceView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    UpdateTimer();
    Flush(true);
    UserProxy* user = UserProxy::Instance();
    BalloonRaceActivityProxy* client = Client();
    if (user && !user->PopProfile()) {
        UIManager::Instance().OpenUIWindow<ProfileView>();
    } else if (client && !client->IsHelpPop()) {
        client->SetHelpPop();
        OnHelpButton();
    } else if (Server() && !Server()->IsSeasonCompleted(SeasonVersion())) {
        ShowRewardBoxBubble();
    }
}

// A window closed in mid-rise would otherwise leave the touch locks of its columns in place.
void UIBalloonRaceView::OnClose() {
    for (auto& column : uiPlayers)
        if (UIBalloonRacePlayer* c = column.Get()) c->StopAnimation();
}

void UIBalloonRaceView::UpdateTimer() {
    BalloonRaceActivityProxy* client = Client();
    // Without the client proxy the time counts as 0, which shows the finished text.
    const int64_t seconds = client ? client->GetRemainingSeconds() : 0;
    SetText(txtTimer, seconds != 0 ? TimeTool::FormatDHorHMorMS(seconds) : I18N::T("UI_ACTIVITY_FINISHED"));
}

// With false it only places the balloons at the counts last shown; with true it lets each rise to
// the participant's current progress, and the last one to arrive runs the check for the end of the
// season.
void UIBalloonRaceView::Flush(bool doAnimation) {
    BalloonRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t sVersion = SeasonVersion();
    const int32_t count =
        std::min<int32_t>(static_cast<int32_t>(server->GetRacePlayers(sVersion).size()), COLUMNS);
    const int32_t goal = server->GetCurRaceMaxProgress();
    // Shared by the callbacks, which run after this call has returned. It starts at the number of
    // positions and goes down by one for each; with 5 positions and one of them empty, four
    // callbacks are left and the one that reaches 0 is the last.
    auto remaining = std::make_shared<int32_t>(count);
    const engine::WeakRef<UIBalloonRaceView> self(this);
    for (int32_t p = 1; p <= count; ++p) {
        const BalloonRacePlayer* player = server->GetRacePlayerByPosition(sVersion, p);
        UIBalloonRacePlayer* column = uiPlayers[static_cast<size_t>(p - 1)].Get();
        if (!player || !column) {
            // An empty position gets no callback, so it is counted off here; otherwise the count
            // would not come down to 0.
            --*remaining;
            continue;
        }
        if (!doAnimation) {
            column->InitProgress(*player, goal);
            continue;
        }
        // Copied, because the callback runs after the rise, when the player pointer may no longer
        // be good.
        const std::string id = player->userId;
        column->UpdateProgress(*player, player->progress, goal, false, [self, remaining, id, sVersion] {
            const bool last = --*remaining == 0;
            // Comes before the window is looked up, so the count last shown is written back even
            // if the window has gone. The season check follows it.
            if (BalloonRaceServerProxy* s = Server()) s->ResetProgressInUI(sVersion, id, last);
            UIBalloonRaceView* view = self.Get();
            if (view && last) view->DoCheckSeasonCompleted(IsPlayer(id));
        });
    }
}

void UIBalloonRaceView::ShowRewardBoxBubble() {
    engine::Image* box = btnRewardBox.Get();
    if (!box) return;
    engine::RectTransform* rect = RectOf(&box->GetGameObject());
    // The offset is a thousandth of the box's height, downwards: a box 150 high gives -0.15.
    // ShowBubbleItems adds it to the world position.
    ShowBubbleItems(box->GetGameObject(), rect ? -0.001f * rect->GetRect().height : 0.0f);
}

// Writes the player's own profile into the first column, and so relies on the player holding
// position 1.
void UIBalloonRaceView::UpdateUserProfile() {
    UserProxy* user = UserProxy::Instance();
    UIBalloonRacePlayer* first = uiPlayers.empty() ? nullptr : uiPlayers[0].Get();
    if (!user || !first) return;
    first->UpdateUserName(user->UserName());
    first->UpdateAvatarId(user->AvatarId());
    first->UpdateAvatarFrameId(user->AvatarFrameId());
    first->UpdateAvatarBadgeId(user->AvatarBadgeId());
}

void UIBalloonRaceView::DoCheckSeasonCompleted(bool playEndEffect) {
    BalloonRaceServerProxy* server = Server();
    BalloonRaceActivityProxy* client = Client();
    // The season must be over and not yet settled; after the settlement the end button has nothing
    // left to do.
    if (!server || !client || !server->IsSeasonCompleted(SeasonVersion()) || !client->WaitingSettlement())
        return;
    // The effect is optional, the button is not: it comes up in both cases.
    if (playEndEffect) PlayEndEffect();
    SetActive(endObj, true);
}

void UIBalloonRaceView::PlayEndEffect() {
    // The window was filled while the season still ran, so the result text and the plates are
    // brought up to date first.
    FlushSeasonCompletedTxt();
    BalloonRaceServerProxy* server = Server();
    const BalloonRacePlayer* winner = server ? server->GetRacePlayerByRanking(SeasonVersion(), 1) : nullptr;
    // The effect takes its place from the winner's column, whose position must be laid out before
    // it is read.
    engine::UILayout::ForceUpdateCanvases();
    if (winner && winner->position >= 1 && winner->position <= COLUMNS)
        if (UIBalloonRacePlayer* column = uiPlayers[static_cast<size_t>(winner->position - 1)].Get()) {
            engine::RectTransform* effect = RectOf(endEffect.Get());
            engine::RectTransform* target = RectOf(&column->GetGameObject());
            if (effect && target) {
                glm::vec3 position = effect->GetTransform().Position();
                // Only x comes from the column; the effect keeps its own height and depth. With no
                // winner found it plays where it stands.
                position.x = target->GetTransform().Position().x;
                effect->GetTransform().SetPosition(position);
            }
        }
    SetActive(endEffect, true);
    SendNotification(NotiName::PLAY_SOUND, std::string(WIN_SOUND));
}

// Shows the rewards of the current race at a node, moved by offsetY in world units.
void UIBalloonRaceView::ShowBubbleItems(engine::GameObject& rect, float offsetY) {
    BalloonRaceServerProxy* server = Server();
    BalloonRaceActivityProxy* client = Client();
    if (!server || !client) return;
    glm::vec3 world = rect.GetTransform().Position();
    world.y += offsetY;
    // The world position serves as it is when there is no UI camera to convert it to screen
    // coordinates.
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN,
                     CommonBubbleItemsVo(client->GetRewardsById(server->GetRaceId()), screen, true, 2.0f));
}

// True means the season has been settled. IsRwarding is lowered before returning when there is no
// reward to show; with one it stays up until the reward screen calls back.
bool UIBalloonRaceView::DoSettlement() {
    BalloonRaceActivityProxy* client = Client();
    BalloonRaceServerProxy* server = Server();
    if (!client || !server || !client->WaitingSettlement()) return false;
    // The reward is read before the season is marked settled: a bad list keeps it to settle.
    std::optional<std::vector<std::vector<int32_t>>> reward;
    if (client->IsFirstRanking()) {
        reward = client->TryGetRewardsById(server->GetRaceId());
        if (!reward) {
            client->IsRwarding = false;
            return false;
        }
    }
    client->DoSettlement();
    // Not having come first is no failure: the season is settled and there is just no reward
    // screen.
    if (!reward) {
        client->IsRwarding = false;
        return true;
    }
    RewardDataWrapper rewards(std::move(*reward), false);
    rewards.isHaveExtra = true;
    ChapRewardUI::Show(std::move(rewards), REWARD_POS, [] {
        // The proxy is looked up again because this runs later, when the reward screen is done.
        BalloonRaceActivityProxy* c = Client();
        if (!c) return;
        // Runs before the state is asked, so that the sign-up test below sees what the tick has
        // changed.
        c->Tick();
        if (c->WaitingSignUp() || (c->IsAutoSignUp() && !c->IsAutoSignUpPop()))
            UIManager::Instance().OpenUIWindow<UIBalloonRaceSignupView>();
        // Lowered after the sign-up window has been opened, so the flag covers the whole way from
        // the reward to the next window.
        c->IsRwarding = false;
    });
    return true;
}

// One participant's new count concerns the whole row: only that balloon rises, but the closed box
// is set anew on the shown columns, since the lead may have changed hands.
void UIBalloonRaceView::UpdatePlayerProgress(const std::string& userId, int32_t curProgress) {
    BalloonRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t sVersion = SeasonVersion();
    const int32_t goal = server->GetCurRaceMaxProgress();
    const engine::WeakRef<UIBalloonRaceView> self(this);
    for (auto& ref : uiPlayers) {
        UIBalloonRacePlayer* column = ref.Get();
        // A hidden column has no participant in this season and may still hold the id of an
        // earlier one.
        if (!column || !column->GetGameObject().ActiveSelf()) continue;
        const BalloonRacePlayer* player = server->GetRacePlayer(sVersion, column->UserId());
        if (column->UserId() == userId) {
            if (player == nullptr) {
                engine::Log::Error("error, cannot find user " + HashOf(userId) + " in season version " +
                                   std::to_string(sVersion));
                return;
            }
            // Read now and captured by value, because the player pointer may no longer be good
            // when the rise ends.
            const bool leader = player->ranking == 1;
            // This is the only balloon started, so its callback reports itself as the last. The
            // season check runs only when a leader has reached the goal.
            column->UpdateProgress(*player, curProgress, goal, true,
                                   [self, userId, sVersion, curProgress, goal, leader] {
                                       if (BalloonRaceServerProxy* s = Server())
                                           s->ResetProgressInUI(sVersion, userId, true);
                                       UIBalloonRaceView* view = self.Get();
                                       if (view && leader && curProgress == goal)
                                           view->DoCheckSeasonCompleted(IsPlayer(userId));
                                   });
        }
        // A column whose box has begun to open is left alone, or the closed box would come back
        // beside the opened one.
        if (player != nullptr && !column->mDoRewardAnimation)
            SetActive(column->reward1, player->ranking == 1);
    }
}

void UIBalloonRaceView::OpenSignUpIfWaiting() {
    BalloonRaceActivityProxy* client = Client();
    // An automatic sign-up counts only until its window has been shown, while a waiting sign-up
    // counts each time.
    if (client && (client->WaitingSignUp() || (client->IsAutoSignUp() && !client->IsAutoSignUpPop())))
        UIManager::Instance().OpenUIWindow<UIBalloonRaceSignupView>();
}

// Closing does not settle: a season waiting for its settlement goes on waiting.
void UIBalloonRaceView::OnCloseButton() {
    OpenSignUpIfWaiting();
    UIManager::Instance().CloseUIWindow(this, true);
}

void UIBalloonRaceView::OnContinueButton() {
    BalloonRaceActivityProxy* client = Client();
    BalloonRaceServerProxy* server = Server();
    if (!client || !server) return;
    // Raised before the window closes, so that anything asking during the closing sees a reward on
    // its way. On the settling path DoSettlement or its reward callback lowers it, otherwise the
    // last line does.
    client->IsRwarding = true;
    // Decided before closing. What follows the close works on the proxies and no longer needs the
    // window's widgets.
    const bool settle = server->IsSeasonCompleted(SeasonVersion()) && client->WaitingSettlement();
    UIManager::Instance().CloseUIWindow(this, true);
    if (settle) {
        DoSettlement();
        return;
    }
    OpenSignUpIfWaiting();
    client->IsRwarding = false;
}

void UIBalloonRaceView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<UIBalloonRaceHelpView>();
}

// The second half of the first visit: OnCompleteEnterAnim opened the profile instead of the help,
// and the help follows here once. Other windows closing are ignored.
void UIBalloonRaceView::OnWindowClosed(const std::string& typeName) {
    BalloonRaceActivityProxy* client = Client();
    if (typeName != ProfileView::CLASS_NAME || !client || client->IsHelpPop()) return;
    // Marked before the help opens, so that neither this method nor OnCompleteEnterAnim opens it
    // by itself again.
    client->SetHelpPop();
    OnHelpButton();
}

bool UIBalloonRaceView::IsEndShown() const {
    return endObj && endObj->ActiveSelf();
}

bool UIBalloonRaceView::IsEndEffectShown() const {
    return endEffect && endEffect->ActiveSelf();
}

// ---- mediator ----

std::vector<std::string> UIBalloonRaceViewMediator::ListNotificationInterests() const {
    return {NotiName::BALLOON_PROGRESS_UPDATE, NotiName::ONE_SECOND_INTERVAL,
            NotiName::PROFILE_USERNAME_CHANGED, NotiName::PROFILE_AVATARID_CHANGED, NotiName::CLOSED_UI};
}

void UIBalloonRaceViewMediator::HandleNotification(const engine::INotification& notification) {
    UIBalloonRaceView* view = ViewAs<UIBalloonRaceView>();
    // Messages to a hidden window are dropped and not kept, as the next opening reads the server's
    // state anew.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::BALLOON_PROGRESS_UPDATE) {
        // A body of another type gives null here and is ignored.
        if (const auto* update = std::any_cast<BalloonRacePlayerProgressUpdate>(&notification.GetBody()))
            view->UpdatePlayerProgress(update->userId, update->curProgress);
    } else if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (name == NotiName::PROFILE_USERNAME_CHANGED || name == NotiName::PROFILE_AVATARID_CHANGED) {
        // Either change renews the name and all the pictures of the player's column.
        view->UpdateUserProfile();
    } else if (name == NotiName::CLOSED_UI) {
        if (const auto* typeName = std::any_cast<std::string>(&notification.GetBody()))
            view->OnWindowClosed(*typeName);
    }
}

void UIBalloonRaceViewMediator::OnRegister() {
    UIBalloonRaceView* view = ViewAs<UIBalloonRaceView>();
    if (!view) return;
    const engine::WeakRef<UIBalloonRaceView> ref(view);
    // The outer lambda borrows locals by reference and is used only within this call. The inner
    // one outlives it, so it copies the weak reference and the member pointer.
    const auto bind = [&](engine::Image* button, void (UIBalloonRaceView::*press)()) {
        if (!button) return;
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
            .Subscribe([ref, press](const engine::Unit&) {
                if (UIBalloonRaceView* v = ref.Get()) (v->*press)();
            })
            .AddTo(view->GetGameObject());
    };
    bind(view->btnClose.Get(), &UIBalloonRaceView::OnCloseButton);
    bind(view->btnContinue.Get(), &UIBalloonRaceView::OnContinueButton);
    bind(view->btnHelp.Get(), &UIBalloonRaceView::OnHelpButton);
    bind(view->btnRewardBox.Get(), &UIBalloonRaceView::ShowRewardBoxBubble);
}

} // namespace merrowin
