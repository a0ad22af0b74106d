/*
 * Drives the windows of a level race, from signing up through the search to the track, the result
 * and the collection of a reward. Race state is held in two proxies: the server proxy supplies the
 * field, goal and rankings, and the activity proxy tracks sign-up, settlement and rewards. Each
 * car carries both its real progress and the progress last shown. The race window opens with cars
 * at the shown value, drives them to the real one after the enter animation, and checks for
 * settlement when the last drive ends. Notifications reach the open window through its mediator
 * and can start further drives or a settlement check.
 */
#include "features/races/UILevelRaceView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/RaceWindowParts.h"
#include "framework/AssetLoader.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ProfileView.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_levelrace.spriteatlas";

const engine::Sprite* RaceSprite(const std::string& name) {
    return AssetLoader::LoadSprite(name, ATLAS);
}

// The weak reference is resolved at the time of the call, so an object that is already gone is
// skipped instead of dereferenced. SetText and SetSprite work the same way.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::WeakRef<engine::Image>& image, const std::string& name) {
    if (engine::Image* i = image.Get()) i->SetSprite(RaceSprite(name));
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

LevelRaceServerProxy* Server() {
    return LevelRaceServerProxy::Instance();
}

LevelRaceActivityProxy* Client() {
    return LevelRaceActivityProxy::Instance();
}

// Server lookups of the race field are keyed by this number, so a missing activity proxy makes
// them ask for version 0.
int32_t Version() {
    const LevelRaceActivityProxy* client = Client();
    return client ? client->GetVersion() : 0;
}

bool IsPlayer(const std::string& userId) {
    const UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->UserId() == userId;
}

// The field is called Duration, but Step divides a distance by it, so it acts as a speed: a larger
// value makes shorter drives. Without a shared parameter object, the default-constructed value is
// used.
float ForwardSpeed() {
    const GameAnimationParam* shared = GameAnimationParam::Instance();
    return shared ? shared->levelRaceForward.Duration : GameAnimationParam().levelRaceForward.Duration;
}

} // namespace

// ---- reward box ----

void UILevelRaceRewardBox::OnBind() {
    root = &Child("root");
    closedObj = &Child("root/closed");
    openedObj = &Child("root/opened");
    engine::Animator* controller = GetGameObject().GetComponent<engine::Animator>();
    animator = controller ? controller : &GetGameObject().AddComponent<engine::Animator>();
}

// Starts the animation at a fraction of its length, so 0 plays it from the beginning and 1 jumps
// to its end. The closed and opened objects are switched here as well, which keeps them matched to
// the requested state.
void UILevelRaceRewardBox::Play(const char* state, float normalizedTime) {
    if (engine::Animator* a = animator.Get()) a->Play(state, 0, normalizedTime);
    // Wrapping the pointer in a string_view compares the text; comparing two char pointers would
    // only compare addresses.
    const bool opened = std::string_view(state) == OPEN;
    SetActive(closedObj, !opened);
    SetActive(openedObj, opened);
}

// Asks the animator for its current state instead of looking at the two objects. A missing
// animator or state counts as not opened.
bool UILevelRaceRewardBox::IsOpened() const {
    const engine::Animator* a = animator.Get();
    const engine::Animator::StateInfo* state = a ? a->GetCurrentState(0) : nullptr;
    return state != nullptr && state->name == OPEN;
}

// Restyles the box by replacing the last character of each sprite name with the rank. For rank 3,
// a sprite named "box_1(Clone)" becomes "box_1", then "box_", then "box_3". This relies on names
// ending in a single rank digit, and an image keeps its sprite when the atlas yields none for the
// new name.
void UILevelRaceRewardBox::SetRank(int32_t rank) {
    engine::GameObject* r = root.Get();
    if (r == nullptr) return;
    for (engine::Image* image : r->GetComponentsInChildren<engine::Image>(true)) {
        const engine::Sprite* sprite = image->GetSprite();
        if (sprite == nullptr) continue;
        std::string name = sprite->Name();
        // Seven is the length of "(Clone)"; with the suffix left on, the character removed below
        // would be the bracket and not the rank digit.
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        if (name.empty()) continue;
        name.pop_back();
        if (const engine::Sprite* ranked = RaceSprite(name + std::to_string(rank))) image->SetSprite(ranked);
    }
}

// ---- track ----

void UILevelRacePlayer::OnBind() {
    txtName = &Child<engine::FontText>("avatarRoot/txtName");
    avatarBg = &Child<engine::Image>("avatarRoot/avatarBg");
    avatar = &Child<engine::Image>("avatarRoot/avatar");
    avatarFrame = &Child<engine::Image>("avatarRoot/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarRoot/avatarBadge");
    imageCar = &Child<engine::Image>("track/imageCar");
    progressObj = &Child("track/imageCar/progressObj");
    txtProgress = &Child<engine::FontText>("track/imageCar/progressObj/txtProgress");
    rewardObj = &Child("track/rewardObj");
    btnReward1 = &Child<engine::Image>("track/rewardObj/btnReward1");
    rewardBox = &engine::UIView::AttachTo<UILevelRaceRewardBox>(Child("track/rewardObj/btnReward1/rewardBox"),
                                                                PrefabPath());
    // The click handler holds the row weakly and reads its callback and rank when pressed, not
    // when bound. A callback assigned later by the race window and a rank changed during the race
    // are therefore both picked up.
    const engine::WeakRef<UILevelRacePlayer> self(this);
    VantorelAPIExtension::BindClickWithSound(btnReward1.Get(), GetGameObject(), [self] {
        UILevelRacePlayer* row = self.Get();
        if (row && row->OnShowSeasonReward && row->btnReward1)
            row->OnShowSeasonReward(row->btnReward1->GetGameObject(), 0.0f, row->mRankIndex);
    });
}

// Ties the row to one racer. It has to run before Place, which takes the rank stored here, and
// before any lookup by mUserId. Once the race is decided, the progress label is hidden.
void UILevelRacePlayer::SetData(const LevelRacePlayer& car, bool decided) {
    mUserId = car.userId;
    mRankIndex = car.ranking;
    const bool player = IsPlayer(car.userId);
    UpdateProfile(car.userName, car.avatarId, car.avatarFrameId, car.avatarBadgeId);
    SetActive(progressObj, !decided);
    SetSprite(imageCar, player ? "ui_levelrace_car_1" : "ui_levelrace_car_2");
    if (engine::FontText* name = txtName.Get())
        name->SetColor(player ? engine::Color{80 / 255.0f, 1.0f, 29 / 255.0f, 1.0f}
                              : engine::Color{1, 1, 1, 1});
    if (engine::Image* bg = avatarBg.Get()) bg->GetGameObject().SetActive(player);
}

void UILevelRacePlayer::UpdateProfile(const std::string& name, int32_t avatarId, int32_t frameId,
                                      int32_t badgeId) {
    SetText(txtName, name);
    RaceWindowParts::SetAvatar(avatar.Get(), avatarFrame.Get(), avatarBadge.Get(), avatarId, frameId,
                               badgeId);
}

// Maps progress linearly onto the track between the start and end points. With a goal of 20,
// progress 5 gives a share of 0.25, a quarter of the way along; 25 is clamped to 20 and lands on
// the end point. A goal of zero or less returns the start point and avoids dividing by zero.
float UILevelRacePlayer::CarX(int32_t progress, int32_t goal) const {
    if (goal <= 0) return carStartPointX;
    const float share = static_cast<float>(std::clamp(progress, 0, goal)) / static_cast<float>(goal);
    return carStartPointX + share * (carEndPointX - carStartPointX);
}

float UILevelRacePlayer::CarPosX() const {
    engine::RectTransform* car = RectOf(imageCar ? &imageCar->GetGameObject() : nullptr);
    return car ? car->AnchoredPosition().x : 0.0f;
}

// Changes only x, so the car keeps the height it has in the layout.
void UILevelRacePlayer::SetCarX(float x) {
    if (engine::RectTransform* car = RectOf(imageCar ? &imageCar->GetGameObject() : nullptr))
        car->SetAnchoredPosition({x, car->AnchoredPosition().y});
}

// Uses the progress last shown, not the real one, so that any gap between them is left for Step to
// animate.
void UILevelRacePlayer::Place(const LevelRacePlayer& car, int32_t goal) {
    SetText(txtProgress, std::to_string(car.progressInUI));
    SetCarX(CarX(car.progressInUI, goal));
    RefreshRewardBox(car, mRankIndex, goal);
}

// Stores the rank even when it earns no box, because the click handler and Place read it later.
// With a goal of 10, a car at 10 that was last shown at 10 gets an open box at its final frame;
// one last shown at 7 gets an idle box, which opens when its drive arrives. During a drive the box
// state is left alone, unless the finish has already been shown.
void UILevelRacePlayer::RefreshRewardBox(const LevelRacePlayer& car, int32_t rank, int32_t goal) {
    mRankIndex = rank;
    const bool rewarded = rank >= 1 && rank <= 3;
    SetActive(rewardObj, rewarded);
    UILevelRaceRewardBox* box = rewardBox.Get();
    if (!rewarded || box == nullptr) return;
    box->SetRank(rank);
    // A finish already shown stays open; it is not played again.
    if (car.progress == goal && car.progressInUI == goal)
        box->Play(UILevelRaceRewardBox::OPEN, 1.0f);
    else if (!mDriving)
        box->Play(UILevelRaceRewardBox::IDLE);
}

// Drives the car to the position for v and calls completed once it arrives. If the car has no
// progress left to show, completed runs before this method returns, so callers must have their own
// state ready before calling.
void UILevelRacePlayer::Step(const LevelRacePlayer& car, int32_t v, int32_t goal,
                             std::function<void()> completed) {
    if (mDriving) {
        // A newer step takes over; the one driving counts as done.
        std::function<void()> pending = std::move(mPending);
        // StopAnimation clears mPending, so the callback is moved out beforehand. It is called
        // only after the old tween is dead and mDriving is false, so it finds the row at rest.
        StopAnimation();
        if (pending) pending();
    }
    if (car.progress == car.progressInUI) {
        if (completed) completed();
        return;
    }
    // Starts from where the car stands on screen, so a drive that replaces another continues
    // without a jump.
    const float from = CarPosX();
    const float to = CarX(v, goal);
    const float speed = ForwardSpeed();
    // Time is distance over speed: from 100 to 300 at speed 200 gives 1. The absolute value keeps
    // the time positive in either direction, and a speed of zero or less gives a zero-length drive
    // instead of a division by zero.
    const float duration = speed > 0.0f ? std::abs(to - from) / speed : 0.0f;
    // The flag and the callback are set before the tween exists, so its completion handler finds
    // both in place.
    mDriving = true;
    mPending = std::move(completed);
    const engine::WeakRef<UILevelRacePlayer> self(this);
    mDrive = engine::Tweens::Value(GetGameObject().Token(), from, to, duration, [self](float x) {
                 if (UILevelRacePlayer* row = self.Get()) row->SetCarX(x);
             }).OnComplete([self, v, goal] {
        UILevelRacePlayer* row = self.Get();
        if (!row) return;
        // Cleared before the callback runs, so a Step started from inside it is not treated as
        // interrupting this drive.
        row->mDriving = false;
        SetText(row->txtProgress, std::to_string(v));
        if (v == goal)
            if (UILevelRaceRewardBox* box = row->rewardBox.Get()) box->Play(UILevelRaceRewardBox::OPEN, 0.0f);
        // Moving the callback to a local keeps it intact while it runs, even if it starts another
        // Step that assigns mPending.
        std::function<void()> done = std::move(row->mPending);
        if (done) done();
    });
}

// Drops the waiting callback without calling it and leaves the car where it is. A caller that
// still needs the callback must take it first, as Step does.
void UILevelRacePlayer::StopAnimation() {
    mDrive.Kill();
    mDriving = false;
    mPending = nullptr;
}

// ---- sign-up ----

void UILevelRaceSignUpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnSignUp = &Child<engine::Image>("uiRoot/btnSignUp");
    txtSignUp = &Child<engine::FontText>("uiRoot/btnSignUp/txtSignUp");
}

// The label follows the same IsSignUp test as the button handler: a player who has already joined
// is offered to continue, others to join.
void UILevelRaceSignUpView::OnOpen() {
    UIWindowBase::OnOpen();
    const LevelRaceActivityProxy* client = Client();
    SetText(txtSignUp, I18N::T(client && client->IsSignUp() ? "UI_COMMON_CONTINUE" : "UI_ACTIVITY_JOIN"));
}

// The guide hand points at the sign-up button once the enter animation is over. Both button
// handlers hide it again before the window closes.
void UILevelRaceSignUpView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    if (engine::Image* button = btnSignUp.Get())
        GuideManager::Instance().ShowGuideHandOnUIAt(button->GetGameObject().GetTransform());
}

void UILevelRaceSignUpView::OnCloseButton() {
    GuideManager::Instance().HideGuideHandleOnUI();
    UIManager::Instance().CloseUIWindow(this, true);
}

// A player who has already joined goes straight to the race. Otherwise, while a race is running,
// the player's profile and level are sent with the sign-up and the search window opens. If neither
// applies, the press only closes this window.
void UILevelRaceSignUpView::OnSignUpButton() {
    GuideManager::Instance().HideGuideHandleOnUI();
    LevelRaceActivityProxy* client = Client();
    const LevelRaceServerProxy* server = Server();
    const UserProxy* user = UserProxy::Instance();
    if (client && client->IsSignUp()) {
        UIManager::Instance().OpenUIWindow<UILevelRaceView>();
    } else if (client && server && user && server->IsRunning()) {
        client->SignUp(user->UserId(), user->UserName(), user->AvatarId(), user->CurLevel(),
                       user->AvatarFrameId(), user->AvatarBadgeId());
        UIManager::Instance().OpenUIWindow<UILevelRaceLoadingView>();
    }
    UIManager::Instance().CloseUIWindow(this, true);
}

void UILevelRaceSignUpViewMediator::OnRegister() {
    if (UILevelRaceSignUpView* view = ViewAs<UILevelRaceSignUpView>()) {
        BindPress(*view, view->btnClose.Get(), &UILevelRaceSignUpView::OnCloseButton);
        BindPress(*view, view->btnSignUp.Get(), &UILevelRaceSignUpView::OnSignUpButton);
    }
}

// ---- search ----

void UILevelRaceLoadingView::OnSearchDone() {
    UIManager::Instance().OpenUIWindow<UILevelRaceView>();
}

// ---- race ----

void UILevelRaceView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/btnHelp");
    txtFinish = &Child<engine::FontText>("uiRoot/txtFinish");
    txtLevel = &Child<engine::FontText>("uiRoot/goal/txtLevel");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    endEffect = &Child("uiRoot/endEffect");
    // Emptied first so that binding again does not append a second set of rows.
    uiPlayers.clear();
    for (int i = 0; i < ROWS; ++i)
        uiPlayers.emplace_back(&engine::UIView::AttachTo<UILevelRacePlayer>(
            Child("uiRoot/rows/player" + std::to_string(i)), UILevelRacePlayer::PREFAB_PATH));
}

// Prepares the rows but starts no drive: each car is placed at its last shown progress, and Flush
// moves it after the enter animation.
void UILevelRaceView::OnOpen() {
    UIWindowBase::OnOpen();
    SetActive(endEffect, false);
    mPlayingProgress = false;
    for (auto& row : uiPlayers)
        if (UILevelRacePlayer* r = row.Get()) {
            // Every row is stopped and hidden before the field is dealt out. Rows that get no
            // racer stay inactive, and the other methods skip inactive rows.
            r->StopAnimation();
            r->GetGameObject().SetActive(false);
        }
    LevelRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t version = Version();
    const int32_t goal = server->GetCurRaceMaxProgress();
    SetText(txtFinish, I18N::T("UI_EVENT_LEVELRACE_MAIN1", {{"n", std::to_string(goal)}}));
    SetText(txtLevel, std::to_string(goal));
    const bool decided = server->IsCompleted(version);
    const auto field = static_cast<int32_t>(server->GetRacePlayers(version).size());
    // Opponents start at index 1 because row 0 is reserved for the player. With the player in lane
    // 2 of 3, lane 1 goes to row 1, lane 2 to row 0 and lane 3 to row 2.
    size_t next = 1;
    const engine::WeakRef<UILevelRaceView> self(this);
    engine::UILayout::ForceUpdateCanvases();
    // Lanes are counted from 1, so the last one equals the field size.
    for (int32_t lane = 1; lane <= field; ++lane) {
        const LevelRacePlayer* car = server->GetRacePlayerByPosition(version, lane);
        if (car == nullptr) continue;
        // The player's car is always the first row; the opponents follow in lane order.
        const size_t index = IsPlayer(car->userId) ? 0 : next++;
        // Racers beyond the available rows are left out instead of indexing past the end of the
        // list.
        UILevelRacePlayer* row = index < uiPlayers.size() ? uiPlayers[index].Get() : nullptr;
        if (row == nullptr) continue;
        row->GetGameObject().SetActive(true);
        row->SetData(*car, decided);
        row->OnShowSeasonReward = [self](engine::GameObject& button, float offsetY, int32_t rank) {
            if (UILevelRaceView* view = self.Get()) view->ShowRewardBubble(button, offsetY, rank);
        };
        row->Place(*car, goal);
    }
    UpdateTimer();
}

// Finds each racer again through the id stored on its row, so the rows do not hold pointers into
// the server's list.
void UILevelRaceView::PlaceRows() {
    const LevelRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t version = Version();
    const int32_t goal = server->GetCurRaceMaxProgress();
    for (auto& ref : uiPlayers) {
        UILevelRacePlayer* row = ref.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        if (const LevelRacePlayer* car = server->GetRacePlayer(version, row->mUserId)) row->Place(*car, goal);
    }
}

// Placement is repeated every frame only while the window is entering. Doing it later would
// overwrite the positions that Step's tween sets.
void UILevelRaceView::Update() {
    if (entering && GetGameObject().ActiveInHierarchy()) PlaceRows();
}

void UILevelRaceView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    UpdateTimer();
    Flush();
    UserProxy* user = UserProxy::Instance();
    LevelRaceActivityProxy* client = Client();
    // At most one window is opened on top of the race here. The profile takes precedence, and
    // OnWindowClosed brings up the help once the profile is closed.
    if (user && !user->PopProfile()) {
        UIManager::Instance().OpenUIWindow<ProfileView>();
    } else if (client && !client->IsHelpPop()) {
        client->SetHelpPop();
        OnHelpButton();
    }
}

void UILevelRaceView::OnClose() {
    // Drives cut short are shown again at the next opening.
    for (auto& row : uiPlayers)
        if (UILevelRacePlayer* r = row.Get()) r->StopAnimation();
    // StopAnimation discarded the callbacks that would have cleared this flag. Left set, it would
    // keep holding back settlement notifications.
    mPlayingProgress = false;
}

void UILevelRaceView::UpdateTimer() {
    const LevelRaceActivityProxy* client = Client();
    RaceWindowParts::SetTimerText(txtTimer.Get(), client ? client->GetRemainingSeconds() : 0);
}

// Drives every visible car to its real progress in one pass. The rows share a countdown, and the
// one that brings it to zero ends the pass and triggers the settlement check.
void UILevelRaceView::Flush() {
    LevelRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t version = Version();
    const int32_t goal = server->GetCurRaceMaxProgress();
    const std::vector<LevelRacePlayer>& field = server->GetRacePlayers(version);
    // Recorded before the drives begin, since their callbacks reset the shown progress. It decides
    // whether a settlement found at the end also plays the end effect.
    const bool moved = std::any_of(field.begin(), field.end(), [](const LevelRacePlayer& car) {
        return car.progressInUI < car.progress;
    });
    std::vector<UILevelRacePlayer*> rows;
    for (auto& ref : uiPlayers)
        if (UILevelRacePlayer* row = ref.Get(); row && row->GetGameObject().ActiveSelf()) rows.push_back(row);
    // Set before the loop because rows with nothing to drive finish inside Step, and the last of
    // them may clear the flag before this method returns.
    mPlayingProgress = true;
    // Shared ownership keeps the counter alive for callbacks that run after this method has
    // returned.
    auto remaining = std::make_shared<size_t>(rows.size());
    const engine::WeakRef<UILevelRaceView> self(this);
    const auto finished = [self, moved] {
        UILevelRaceView* view = self.Get();
        if (!view) return;
        view->mPlayingProgress = false;
        view->CheckSettlement(moved);
    };
    // With no rows, no callback would ever bring the count to zero, so the pass is ended directly.
    if (rows.empty()) {
        finished();
        return;
    }
    for (UILevelRacePlayer* row : rows) {
        const LevelRacePlayer* car = server->GetRacePlayer(version, row->mUserId);
        const std::string id = row->mUserId;
        const auto done = [remaining, id, version, finished] {
            // With three rows the count goes 2, 1, 0, and only the third callback passes true for
            // last and ends the pass.
            const bool last = --*remaining == 0;
            if (LevelRaceServerProxy* s = Server()) s->ResetProgressInUI(version, id, last);
            if (last) finished();
        };
        // A row without a racer still has to be counted, otherwise the count would never reach
        // zero and the settlement check would not run.
        if (car == nullptr) {
            done();
            continue;
        }
        row->Step(*car, car->progress, goal, done);
    }
}

// One car's progress can change the ranking of others, so the boxes of all visible rows are
// refreshed before the reported car drives. If that car is still driving in a Flush pass, Step
// completes the older drive first, so the pass's countdown still goes down.
void UILevelRaceView::UpdatePlayerProgress(const std::string& userId, int32_t curProgress) {
    LevelRaceServerProxy* server = Server();
    if (server == nullptr) return;
    const int32_t version = Version();
    const int32_t goal = server->GetCurRaceMaxProgress();
    for (auto& ref : uiPlayers) {
        UILevelRacePlayer* row = ref.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        if (const LevelRacePlayer* car = server->GetRacePlayer(version, row->mUserId))
            row->RefreshRewardBox(*car, car->ranking, goal);
    }
    UILevelRacePlayer* row = RowOf(userId);
    const LevelRacePlayer* car = server->GetRacePlayer(version, userId);
    if (row == nullptr || car == nullptr) return;
    const engine::WeakRef<UILevelRaceView> self(this);
    // The ids and numbers are captured by value because the drive may end long after the
    // notification is gone. Settlement is checked only when this car has reached the goal.
    row->Step(*car, curProgress, goal, [self, userId, version, curProgress, goal] {
        if (LevelRaceServerProxy* s = Server()) s->ResetProgressInUI(version, userId, true);
        UILevelRaceView* view = self.Get();
        if (view && curProgress == goal) view->CheckSettlement(true);
    });
}

// Goes ahead only if the race is completed, settlement is still pending and the rewards are
// unclaimed. This lets several paths call it freely: the end of a Flush pass, a car reaching the
// goal and the settlement notification.
void UILevelRaceView::CheckSettlement(bool playEndEffect) {
    LevelRaceServerProxy* server = Server();
    LevelRaceActivityProxy* client = Client();
    if (!server || !client || !server->IsCompleted(client->GetVersion()) || !client->WaitingSettlement() ||
        client->IsRewardsClaimed())
        return;
    const bool rewarded = client->IsInRewardRanking();
    const int32_t ranking = client->GetRanking();
    // The reward is read before the race is marked settled: a bad list keeps it to settle.
    if (rewarded && !client->TryGetRewardsById(server->GetRaceId(), ranking)) return;
    // Rank and reward status were read above, so the choice of window does not depend on what
    // settling changes.
    client->DoSettlement();
    if (rewarded) {
        // The window is opened first and then handed the rank through Refresh. OnRefresh looks for
        // an int32_t as the first argument, so the type passed here has to stay the same.
        UIManager::Instance().OpenUIWindow<UILevelRaceWellDoneView>({}, true, {});
        if (UILevelRaceWellDoneView* done = UIManager::Instance().GetUI<UILevelRaceWellDoneView>())
            done->Refresh({ranking});
    } else {
        // The dialog's callback holds the race window weakly, as the window may be gone by the
        // time the player answers.
        const engine::WeakRef<UILevelRaceView> self(this);
        UIManager::Instance().OpenCommonDialog(I18N::T("UI_EVENT_LEVELRACE_OVER1"),
                                               I18N::T("UI_EVENT_LEVELRACE_OVER2"), [self] {
                                                   if (UILevelRaceView* view = self.Get())
                                                       UIManager::Instance().CloseUIWindow(view, true);
                                               });
    }
    // A pass in which no car moved settles without effect or sound.
    if (!playEndEffect) return;
    for (auto& ref : uiPlayers)
        if (UILevelRacePlayer* row = ref.Get()) SetActive(row->progressObj, false);
    PlaceEndEffect();
    SetActive(endEffect, true);
    SendNotification(NotiName::PLAY_SOUND, std::string(WIN_SOUND));
}

// Moves the effect vertically to the row of the racer ranked first and keeps its own x and z. If
// that racer has no visible row, the effect stays where it was.
void UILevelRaceView::PlaceEndEffect() {
    const LevelRaceServerProxy* server = Server();
    const LevelRacePlayer* winner = server ? server->GetRacePlayerByRanking(Version(), 1) : nullptr;
    UILevelRacePlayer* row = winner ? RowOf(winner->userId) : nullptr;
    engine::GameObject* effect = endEffect.Get();
    if (!row || !effect) return;
    // Layout is brought up to date first, so the row position read below is current.
    engine::UILayout::ForceUpdateCanvases();
    // On the winner's own row, whichever lane it drove in.
    glm::vec3 position = effect->GetTransform().Position();
    position.y = row->GetGameObject().GetTransform().Position().y;
    effect->GetTransform().SetPosition(position);
}

// Inactive rows must be skipped because a hidden row may still hold the id of a racer from an
// earlier opening.
UILevelRacePlayer* UILevelRaceView::RowOf(const std::string& userId) const {
    for (const auto& ref : uiPlayers)
        if (UILevelRacePlayer* row = ref.Get();
            row && row->GetGameObject().ActiveSelf() && row->mUserId == userId)
            return row;
    return nullptr;
}

bool UILevelRaceView::IsEndEffectShown() const {
    return endEffect && endEffect->ActiveSelf();
}

// Row 0 can be used without a lookup because OnOpen reserves it for the player.
void UILevelRaceView::UpdateUserProfile() {
    const UserProxy* user = UserProxy::Instance();
    UILevelRacePlayer* first = uiPlayers.empty() ? nullptr : uiPlayers[0].Get();
    if (user && first)
        first->UpdateProfile(user->UserName(), user->AvatarId(), user->AvatarFrameId(),
                             user->AvatarBadgeId());
}

// Continues the sequence begun in OnCompleteEnterAnim: closing the profile opens the help, unless
// it is already marked as shown.
void UILevelRaceView::OnWindowClosed(const std::string& typeName) {
    LevelRaceActivityProxy* client = Client();
    if (typeName != ProfileView::CLASS_NAME || !client || client->IsHelpPop()) return;
    OnHelpButton();
    client->SetHelpPop();
}

void UILevelRaceView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UILevelRaceView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<UILevelRaceHelpView>();
}

void UILevelRaceView::ShowRewardBubble(engine::GameObject& button, float offsetY, int32_t rank) {
    const LevelRaceServerProxy* server = Server();
    const LevelRaceActivityProxy* client = Client();
    if (server && client)
        RaceWindowParts::ShowRewardBubble(button, offsetY, client->GetRewardsById(server->GetRaceId(), rank));
}

// Each name listed here has a matching branch in HandleNotification, so the two need to be changed
// together.
std::vector<std::string> UILevelRaceViewMediator::ListNotificationInterests() const {
    return {NotiName::LEVEL_RACE_PROGRESS_UPDATE, NotiName::ONE_SECOND_INTERVAL,
            NotiName::PROFILE_USERNAME_CHANGED,   NotiName::PROFILE_AVATARID_CHANGED,
            NotiName::LEVEL_RACE_DOSETTLEMENT,    NotiName::CLOSED_UI};
}

// Notifications that arrive while the window is inactive are dropped. The next opening reads the
// current state from the proxies again.
void UILevelRaceViewMediator::HandleNotification(const engine::INotification& notification) {
    UILevelRaceView* view = ViewAs<UILevelRaceView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::LEVEL_RACE_PROGRESS_UPDATE) {
        // The pointer form of any_cast returns null for a body of another type, so such a
        // notification is ignored without an exception.
        if (const auto* update = std::any_cast<LevelRacePlayerProgressUpdate>(&notification.GetBody()))
            view->UpdatePlayerProgress(update->userId, update->curProgress);
    } else if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (name == NotiName::PROFILE_USERNAME_CHANGED || name == NotiName::PROFILE_AVATARID_CHANGED) {
        view->UpdateUserProfile();
    } else if (name == NotiName::LEVEL_RACE_DOSETTLEMENT) {
        // Held back while cars drive: the pass's last car settles instead.
        if (!view->mPlayingProgress) view->CheckSettlement(true);
    } else if (name == NotiName::CLOSED_UI) {
        if (const auto* typeName = std::any_cast<std::string>(&notification.GetBody()))
            view->OnWindowClosed(*typeName);
    }
}

void UILevelRaceViewMediator::OnRegister() {
    if (UILevelRaceView* view = ViewAs<UILevelRaceView>()) {
        BindPress(*view, view->btnClose.Get(), &UILevelRaceView::OnCloseButton);
        BindPress(*view, view->btnHelp.Get(), &UILevelRaceView::OnHelpButton);
    }
}

// ---- well done ----

void UILevelRaceWellDoneView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    rank1Obj = &Child("uiRoot/rank1Obj");
    rank2Obj = &Child("uiRoot/rank2Obj");
    rank3Obj = &Child("uiRoot/rank3Obj");
    btnCollect = &Child<engine::Image>("uiRoot/btnCollect");
    items.clear();
    const engine::Transform& list = Child("uiRoot/items").GetTransform();
    // The number of slots comes from the layout, and OnRefresh shows no more rewards than there
    // are slots.
    for (size_t i = 0; i < list.ChildCount(); ++i)
        items.emplace_back(&CommonItem1::On(list.GetChild(i)->GetGameObject()));
}

void UILevelRaceWellDoneView::OnRefresh(const UIArgs& args) {
    const int32_t* place = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    // Without an int32_t as its first argument, the window keeps its present content.
    if (place == nullptr) return;
    RankIndex = *place;
    // Arms the collect button again for the newly shown result.
    mCollected = false;
    SetActive(rank1Obj, RankIndex == 1);
    SetActive(rank2Obj, RankIndex == 2);
    SetActive(rank3Obj, RankIndex == 3);
    const LevelRaceServerProxy* server = Server();
    const LevelRaceActivityProxy* client = Client();
    const auto rewards = server && client ? client->GetRewardsById(server->GetRaceId(), RankIndex)
                                          : std::vector<std::vector<int32_t>>{};
    // All slots are hidden first because the loop below turns on only those it fills; a shorter
    // list would otherwise leave old items visible.
    for (auto& ref : items)
        if (CommonItem1* item = ref.Get()) item->GetGameObject().SetActive(false);
    // Fewer rewards are drawn larger: one at 1.5, two at 1.3, and three or more at normal size.
    const float scale = rewards.size() == 1 ? 1.5f : rewards.size() == 2 ? 1.3f : 1.0f;
    for (size_t i = 0; i < rewards.size() && i < items.size(); ++i) {
        CommonItem1* item = items[i].Get();
        if (!item) continue;
        item->GetGameObject().SetActive(true);
        // An entry that cannot be shown is logged, and the loop carries on with the remaining
        // rewards.
        try {
            item->SetData(rewards[i]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("level race reward: ") + e.what());
        }
        item->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void UILevelRaceWellDoneView::OnCollect() {
    // The flag is set before the rewards are shown, so a second press, or a back press after
    // collecting, does not show them again.
    if (mCollected) return;
    mCollected = true;
    const LevelRaceServerProxy* server = Server();
    const LevelRaceActivityProxy* client = Client();
    if (server && client) {
        // Looks the rewards up again by rank, so entries that had no slot in this window are
        // passed on as well.
        RewardDataWrapper rewards(client->GetRewardsById(server->GetRaceId(), RankIndex), false);
        rewards.isHaveExtra = true;
        ChapRewardUI::Show(std::move(rewards), REWARD_POS);
    }
    UIManager::Instance().CloseUIWindow(this, true);
}

// Going back counts as collecting, so leaving this way still shows the rewards.
void UILevelRaceWellDoneView::OnBackPressed() {
    OnCollect();
}

void UILevelRaceWellDoneViewMediator::OnRegister() {
    if (UILevelRaceWellDoneView* view = ViewAs<UILevelRaceWellDoneView>())
        BindPress(*view, view->btnCollect.Get(), &UILevelRaceWellDoneView::OnCollect);
}

// ---- help ----

void UILevelRaceHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UILevelRaceHelpViewMediator::OnRegister() {
    // The template argument is given explicitly because the handler is a member of the base class.
    // The close button thus takes the same path as going back.
    if (UILevelRaceHelpView* view = ViewAs<UILevelRaceHelpView>())
        BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
}

// ---- lose-screen row ----

void UILevelRaceAvatar::OnBind() {
    txtName = &Child<engine::FontText>("txtName");
    avatarBg = &Child<engine::Image>("avatarBg");
    avatar = &Child<engine::Image>("avatarBg/avatar");
    avatarFrame = &Child<engine::Image>("avatarBg/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarBg/avatarBadge");
    progressImage = &Child<engine::Image>("progressImage");
    txtProgress = &Child<engine::FontText>("progressImage/txtProgress");
    rankImage = &Child<engine::Image>("rankImage");
}

// Shows the real progress, unlike the track, which starts from the last shown value. Progress 7
// with a goal of 20 reads "7/20"; without a server proxy the goal is shown as 0.
void UILevelRaceAvatar::SetData(const LevelRacePlayer& car) {
    SetText(txtName, car.userName);
    RaceWindowParts::SetAvatar(avatar.Get(), avatarFrame.Get(), avatarBadge.Get(), car.avatarId,
                               car.avatarFrameId, car.avatarBadgeId);
    const bool player = IsPlayer(car.userId);
    SetSprite(avatarBg, player ? "ui_levelrace_race_avatar_bg_1" : "ui_levelrace_race_avatar_bg_2");
    SetSprite(progressImage, player ? "ui_levelrace_race_3" : "ui_levelrace_race_2");
    const LevelRaceServerProxy* server = Server();
    SetText(txtProgress, std::to_string(car.progress) + "/" +
                             std::to_string(server ? server->GetCurRaceMaxProgress() : 0));
    // The ranking goes directly into the sprite name, so second place asks for
    // "ui_levelrace_cup_2". The atlas needs one cup for each ranking that can be displayed here.
    SetSprite(rankImage, "ui_levelrace_cup_" + std::to_string(car.ranking));
}

} // namespace merrowin
