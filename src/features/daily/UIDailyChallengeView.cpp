#include "features/daily/UIDailyChallengeView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/UIDailyChallengeSideViews.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <array>
#include <memory>

namespace merrowin {
namespace {

constexpr const char* MAIN_BG_VIEW = "Vantorel.UI.MainBgView";
constexpr const char* MAIN_CHROME_VIEW = "Vantorel.UI.MainChromeView";
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const engine::Color LOCKED_DAY{87.0f / 255.0f, 116.0f / 255.0f, 169.0f / 255.0f, 1.0f};
const engine::Color CLAIMED_BOX{0.5f, 0.5f, 0.5f, 1.0f};

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(active);
}
void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

int32_t TodayDate() {
    const DateTime now = TimeTool::GetLocalNow();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

DailyChallengeProxy* Model() {
    return DailyChallengeProxy::Instance();
}

} // namespace

// ---- cell ----

void UIDailyChallengeDateCell::OnBind() {
    noneBG = &Child("noneBG");
    btnDay = &Child<engine::Image>("btnDay");
    dayText = &Child<engine::FontText>("dayText");
    select = &Child("select");
    pass = &Child("pass");
    passRight = &Child("pass/passRight");
    passEffect = &Child("pass/passEffect");
    redPoint = &Child("redPoint");
}

bool UIDailyChallengeDateCell::IsOpen() const {
    return btnDay && btnDay->GetGameObject().ActiveSelf();
}

void UIDailyChallengeDateCell::Clear() {
    SetActive(select, false);
    SetActive(pass, false);
    SetActive(redPoint, false);
}

void UIDailyChallengeDateCell::initNone() {
    Clear();
    SetActive(noneBG, true);
    SetActive(btnDay, false);
    SetText(dayText, "");
    cellDay = 0;
}

void UIDailyChallengeDateCell::initLockDay(int32_t inDay) {
    Clear();
    cellDay = inDay;
    SetActive(noneBG, true);
    SetActive(btnDay, false);
    SetText(dayText, std::to_string(inDay));
    if (engine::FontText* t = dayText.Get()) t->SetColor(LOCKED_DAY);
}

void UIDailyChallengeDateCell::initUnlockDay(int32_t inYear, int32_t inMonth, int32_t inDay) {
    Clear();
    cellDay = inDay;
    SetActive(noneBG, false);
    const DailyChallengeProxy* model = Model();
    const ChallengeDayInfo* info = model ? model->GetChallengeDayInfo(inYear, inMonth, inDay) : nullptr;
    if (info && info->bFinish) {
        SetActive(btnDay, false);
        SetText(dayText, "");
        SetActive(pass, true);
        if (engine::GameObject* tick = passRight.Get()) tick->GetTransform().SetLocalScale(glm::vec3(1.0f));
        SetActive(passEffect, false);
        return;
    }
    SetActive(btnDay, true);
    SetText(dayText, std::to_string(inDay));
    if (engine::FontText* t = dayText.Get()) t->SetColor(engine::Color{1, 1, 1, 1});
    const DateTime now = TimeTool::GetLocalNow();
    const bool today = now.Year() == inYear && now.Month() == inMonth && now.Day() == inDay;
    SetActive(redPoint, today && info == nullptr);
}

void UIDailyChallengeDateCell::playFinishEffect(float addScoreMoveTime, float addScoreDelay) {
    engine::GameObject* tick = passRight.Get();
    if (!tick) return;
    SetActive(passEffect, false);
    tick->GetTransform().SetLocalScale(glm::vec3(0.0f));
    const engine::WeakRef<engine::GameObject> effect = passEffect;
    engine::Tweens::Scale(tick->GetTransform(), 1.0f, addScoreMoveTime)
        .SetDelay(addScoreDelay)
        .OnComplete([effect] { SetActive(effect, true); });
}

// ---- window ----

void UIDailyChallengeView::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    dateTitle = &Child<engine::FontText>("uiRoot/top/dateTitle");
    btnLeft = &Child<engine::Image>("uiRoot/top/btnLeft");
    btnRight = &Child<engine::Image>("uiRoot/top/btnRight");
    btnTip = &Child<engine::Image>("uiRoot/top/btnTip");
    btnCollection = &Child<engine::Image>("uiRoot/top/btnCollection");
    score = &Child<engine::FontText>("uiRoot/progress/scoreBg/score");
    addScore = &Child<engine::FontText>("uiRoot/progress/scoreBg/addScore");
    addScoreEffect = &Child("uiRoot/progress/scoreBg/addScoreEffect");
    levelProgress = &Child<engine::Image>("uiRoot/progress/bar/levelProgress");
    box4Num = &Child<engine::FontText>("uiRoot/progress/btnBox4/box4Num");
    engine::WeakRef<engine::Image>* buttons[] = {&btnBox1, &btnBox2, &btnBox3, &btnBox4};
    engine::WeakRef<engine::Image>* images[] = {&BoxImage1, &BoxImage2, &BoxImage3, &BoxImage4};
    engine::WeakRef<engine::GameObject>* marks[] = {&BoxGetIcon1, &BoxGetIcon2, &BoxGetIcon3, &BoxGetIcon4};
    for (int i = 0; i < 4; ++i) {
        const std::string box = "uiRoot/progress/btnBox" + std::to_string(i + 1);
        *buttons[i] = &Child<engine::Image>(box);
        *images[i] = &Child<engine::Image>(box + "/BoxImage" + std::to_string(i + 1));
        *marks[i] = &Child(box + "/BoxGetIcon" + std::to_string(i + 1));
    }
    dateParent = &Child("uiRoot/calendar/dateParent");
    levelName = &Child<engine::FontText>("uiRoot/bottom/levelName");
    btnLevel = &Child<engine::Image>("uiRoot/bottom/btnLevel");
    btnRvLevel = &Child<engine::Image>("uiRoot/bottom/btnRvLevel");
    RvButtonState::On(btnRvLevel->GetGameObject());
    rvTicket = &Child("uiRoot/bottom/btnRvLevel/rvTicket");
    rvIcon = &Child("uiRoot/bottom/btnRvLevel/rvIcon");
    noSelectText = &Child("uiRoot/bottom/noSelectText");
    noSelectText1 = &Child("uiRoot/bottom/noSelectText1");
}

void UIDailyChallengeView::CreateCells() {
    engine::GameObject* parentObject = dateParent.Get();
    if (!parentObject) return;
    while (static_cast<int32_t>(dateCells.size()) < ConstDefine::DAILY_CHALLENGE_CELL_NUM) {
        engine::GameObject* cell = PoolManager::Instance()->Take(UIDailyChallengeDateCell::PREFAB_PATH,
                                                                 ConstDefine::DAILY_CHALLENGE_CELL_NUM);
        if (!cell) return;
        cell->SetName("DateCell" + std::to_string(dateCells.size()));
        cell->GetTransform().SetParent(&parentObject->GetTransform(), false);
        cell->GetTransform().SetLocalScale(glm::vec3(1.0f));
        cell->SetActive(true);
        auto* view = cell->GetComponent<UIDailyChallengeDateCell>();
        if (!view) {
            view = &cell->AddComponent<UIDailyChallengeDateCell>();
            view->Bind(UIDailyChallengeDateCell::PREFAB_PATH);
        }
        view->parent = this;
        const engine::WeakRef<UIDailyChallengeView> self(this);
        const engine::WeakRef<UIDailyChallengeDateCell> cellRef(view);
        VantorelAPIExtension::BindClickWithSound(view->btnDay.Get(), *cell, [self, cellRef] {
            UIDailyChallengeView* window = self.Get();
            UIDailyChallengeDateCell* c = cellRef.Get();
            if (window && c) window->OnCellSecect(*c);
        });
        dateCells.emplace_back(view);
    }
}

void UIDailyChallengeView::OnOpen() {
    UIWindowBase::OnOpen();
    if (engine::FontText* t = addScore.Get()) t->SetColor(engine::Color{1, 1, 1, 0});
    SetActive(addScoreEffect, false);
    DailyChallengeProxy* model = Model();
    if (!model) return;
    if (model->finishLevel) {
        year = model->year;
        month = model->month;
        day = model->day;
    } else {
        const DateTime now = TimeTool::GetLocalNow();
        const int32_t c = now.Year() * 100 + now.Month();
        const int32_t f = model->GetMinYearMonth();
        const int32_t l = model->GetMaxYearMonth();
        const int32_t shown = c > l ? l : c < f ? f : c;
        year = shown / 100;
        month = shown % 100;
        day = shown == c ? now.Day() : 1;
    }
    CreateCells();
    GameAdsManager::Instance().HideBanner();
    InitGridCell();
    if (model->finishLevel) OnAddScore();
}

void UIDailyChallengeView::OnClose() {
    // Closed mid-animation (the tab bar switched away): the touch lock must not outlive it.
    if (mAnimating) {
        mMove.Kill();
        mFade.Kill();
        EndAnimation();
    }
}

void UIDailyChallengeView::InitGridCell() {
    UpdateLevelInfo();
    mDrawnToday = TodayDate();
    const DateTime now = TimeTool::GetLocalNow();
    const int32_t w = TimeTool::GetWeekDay(year, month, 1);
    const int32_t days = TimeTool::GetDays(year, month);
    SetText(dateTitle, std::to_string(year) + " " + MONTHS[static_cast<std::size_t>((month + 11) % 12)]);
    int32_t d = 1;
    for (int32_t i = 0; i < static_cast<int32_t>(dateCells.size()); ++i) {
        UIDailyChallengeDateCell* cell = dateCells[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        if (i < w || d > days) {
            cell->initNone();
            continue;
        }
        bool locked;
        if (year != now.Year())
            locked = year > now.Year();
        else if (month != now.Month())
            locked = month > now.Month();
        else
            locked = d > now.Day();
        if (locked)
            cell->initLockDay(d);
        else
            cell->initUnlockDay(year, month, d);
        ++d;
    }
    // Select the latest day still to win: from today down in the current month, else from the last
    // day. A locked day is never selected (a month before the table's first shows only locked days).
    const DailyChallengeProxy* model = Model();
    const bool current = year == now.Year() && month == now.Month();
    for (int32_t candidate = current ? now.Day() : days; candidate >= 1; --candidate) {
        if (model && model->IsDayFinish(year, month, candidate)) continue;
        UIDailyChallengeDateCell* cell = CellOfDay(candidate);
        if (!cell || !cell->IsOpen()) continue;
        OnCellSecect(*cell);
        return;
    }
    const bool finished = model && model->IsMonthFinish(year, month);
    SetActive(noSelectText1, finished);
    SetActive(noSelectText, !finished);
}

UIDailyChallengeDateCell* UIDailyChallengeView::CellOfDay(int32_t cellDay) const {
    for (const auto& ref : dateCells)
        if (UIDailyChallengeDateCell* cell = ref.Get(); cell && cell->CellDay() == cellDay) return cell;
    return nullptr;
}

void UIDailyChallengeView::UpdateLevelInfo() {
    const DailyChallengeProxy* model = Model();
    const int32_t shown = year * 100 + month;
    const int32_t f = model ? model->GetMinYearMonth() : shown;
    const int32_t l = model ? model->GetMaxYearMonth() : shown;
    SetActive(btnLeft, f < shown);
    SetActive(btnRight, shown < l && shown < DailyChallengeTodayYearMonth());
    for (auto* hidden : {&btnLevel, &btnRvLevel})
        SetActive(*hidden, false);
    SetActive(levelName, false);
    SetActive(noSelectText, false);
    SetActive(noSelectText1, false);
    UpdateProgressInfo();
}

void UIDailyChallengeView::UpdateProgressInfo() {
    const DailyChallengeProxy* model = Model();
    const int32_t n = model ? model->GetMonthFinish(year, month) : 0;
    const int32_t days = TimeTool::GetDays(year, month);
    SetText(score, std::to_string(n));
    if (engine::Image* bar = levelProgress.Get())
        bar->SetFillAmount(static_cast<float>(n) / static_cast<float>(days));
    SetText(box4Num, std::to_string(days));
    const engine::WeakRef<engine::Image> images[] = {BoxImage1, BoxImage2, BoxImage3, BoxImage4};
    const engine::WeakRef<engine::GameObject> marks[] = {BoxGetIcon1, BoxGetIcon2, BoxGetIcon3, BoxGetIcon4};
    for (int32_t box = 1; box <= 4; ++box) {
        const int32_t threshold = DailyChallengeProxy::BoxThreshold(box, year, month);
        const bool claimed = model && n >= threshold && model->GetRewardFlag(year, month, threshold);
        if (engine::Image* image = images[box - 1].Get())
            image->SetColor(claimed ? CLAIMED_BOX : engine::Color{1, 1, 1, 1});
        SetActive(marks[box - 1], claimed);
    }
}

void UIDailyChallengeView::OnCellSecect(UIDailyChallengeDateCell& selectCell) {
    for (const auto& ref : dateCells)
        if (UIDailyChallengeDateCell* cell = ref.Get()) SetActive(cell->select, cell == &selectCell);
    day = selectCell.CellDay();
    UpdateButtonInfo();
}

void UIDailyChallengeView::UpdateButtonInfo() {
    SetActive(levelName, true);
    SetText(levelName, I18N::T("UI_DAILY_CHALLENGE_DAY",
                               {{"n", std::string(MONTHS[static_cast<std::size_t>((month + 11) % 12)]) + " " +
                                          std::to_string(day)}}));
    SetActive(noSelectText, false);
    SetActive(noSelectText1, false);
    const DailyChallengeProxy* model = Model();
    const bool recorded = model && model->GetChallengeDayInfo(year, month, day);
    const bool free = !recorded && year * 10000 + month * 100 + day == TodayDate();
    SetActive(btnLevel, free);
    SetActive(btnRvLevel, !free);
    const UserProxy* user = UserProxy::Instance();
    const bool ticket = user && user->RvTicketItemNum() > 0;
    SetActive(rvTicket, ticket);
    SetActive(rvIcon, !ticket);
}

void UIDailyChallengeView::OnLeft() {
    const DailyChallengeProxy* model = Model();
    if (!model || model->GetMinYearMonth() >= year * 100 + month) return;
    if (--month == 0) {
        month = 12;
        --year;
    }
    day = 1;
    InitGridCell();
}

void UIDailyChallengeView::OnRight() {
    const DailyChallengeProxy* model = Model();
    const int32_t shown = year * 100 + month;
    if (!model || shown >= model->GetMaxYearMonth() || shown >= DailyChallengeTodayYearMonth()) return;
    if (++month == 13) {
        month = 1;
        ++year;
    }
    day = 1;
    InitGridCell();
}

void UIDailyChallengeView::OnPlayFree() {
    const DailyChallengeProxy* model = Model();
    if (!model || model->IsDayFinish(year, month, day)) return;
    // Free only while the button says so: today without a record. A day that turned while the page
    // was open is redrawn first (OnSecond); this guards the frame in between.
    if (model->GetChallengeDayInfo(year, month, day) || year * 10000 + month * 100 + day != TodayDate())
        return;
    StartLevel();
}

void UIDailyChallengeView::OnPlayVideo() {
    const DailyChallengeProxy* model = Model();
    if (!model || model->IsDayFinish(year, month, day)) return;
    const engine::WeakRef<UIDailyChallengeView> self(this);
    GameAdsManager::Instance().ShowRvAds(RV_POSITION, [self] {
        if (UIDailyChallengeView* view = self.Get()) view->StartLevel();
    });
}

void UIDailyChallengeView::StartLevel() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(std::string_view(MAIN_BG_VIEW), false);
    const int32_t y = year, m = month, d = day;
    ui.CloseUIWindow(this, false);
    ui.CloseUIWindow(std::string_view(MAIN_CHROME_VIEW), false);
    DailyChallengeProxy* model = Model();
    if (!model) return;
    model->year = y;
    model->month = m;
    model->day = d;
    GameFacade::Instance().SendNotification(Commands::START_DAILY_CHALLENGE_LEVEL,
                                            GameStartChannel::HomePage);
}

void UIDailyChallengeView::OnAddScore() {
    DailyChallengeProxy* model = Model();
    engine::FontText* label = addScore.Get();
    if (!model || !label) return;
    SetActive(addScoreEffect, false);
    label->SetColor(engine::Color{1, 1, 1, 1});
    engine::Transform& t = label->GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    const int32_t n = model->GetMonthFinish(year, month);
    SetText(score, std::to_string(n - 1));
    mAnimating = true;
    mTouchLocked = true;
    UIManager::Instance().LockTouch();
    if (UIDailyChallengeDateCell* cell = CellOfDay(model->day))
        cell->playFinishEffect(addScoreMoveTime, addScoreDelay);
    const engine::WeakRef<UIDailyChallengeView> self(this);
    mMove =
        engine::Tweens::LocalMoveY(t, -95.0f, addScoreMoveTime).SetDelay(addScoreDelay).OnComplete([self, n] {
            UIDailyChallengeView* view = self.Get();
            if (!view) return;
            SetActive(view->addScoreEffect, true);
            SetText(view->score, std::to_string(n));
            engine::FontText* text = view->addScore.Get();
            if (!text) return view->EndAnimation();
            view->mFade = engine::Tweens::Fade(*text, 0.0f, view->addScoreFadeTime).OnComplete([self] {
                UIDailyChallengeView* v = self.Get();
                if (!v) return;
                if (v->GetFinishLevelReward()) v->UpdateProgressInfo();
                v->EndAnimation();
            });
        });
}

void UIDailyChallengeView::EndAnimation() {
    mAnimating = false;
    if (mTouchLocked) {
        mTouchLocked = false;
        UIManager::Instance().UnlockTouch();
    }
    if (DailyChallengeProxy* model = Model()) model->finishLevel = false;
}

bool UIDailyChallengeView::GetFinishLevelReward() {
    DailyChallengeProxy* model = Model();
    UserProxy* user = UserProxy::Instance();
    if (!model) return false;
    const int32_t box = model->GetDueBox(year, month);
    if (box == 0) {
        if (user) user->SaveUserData2Local();
        return false;
    }
    const std::string tag = DailyChallengeProxy::BoxRewardTag(box);
    model->SetRewardFlag(year, month, DailyChallengeProxy::BoxThreshold(box, year, month));
    if (box < 4) {
        RewardDataWrapper rewards(DailyChallengeProxy::GetBoxRewards(box), false);
        rewards.isHaveExtra = true;
        ChapRewardUI::Show(std::move(rewards), tag);
    } else {
        RewardDataWrapper frames(DailyChallengeProxy::GetFrameRewards(year, month), false);
        frames.isHaveExtra = true;
        // The month box is credited now, with its mark and in the same save: it only shows after the
        // frames' window has gone, and a run ended meanwhile must not lose it.
        ItemList box = DailyChallengeProxy::GetBoxRewards(4);
        if (user) user->ChapterRewardDataSaveAndLog(box, tag, false);
        auto first = std::make_shared<engine::WeakRef<ChapRewardUI>>();
        ChapRewardUI* window = ChapRewardUI::Show(std::move(frames), tag, [tag, first] {
            ChapRewardUI* closed = first->Get();
            if (!closed) return;
            CommonUtils::DelayFrame(1, [tag] {
                RewardDataWrapper last(DailyChallengeProxy::GetBoxRewards(4), false);
                last.isHaveExtra = true;
                last.granted = true;
                ChapRewardUI::Show(std::move(last), tag);
            }).AddTo(closed->GetGameObject());
        });
        *first = window;
    }
    if (user) user->SaveUserData2Local();
    return true;
}

engine::Image* UIDailyChallengeView::BoxButton(int32_t box) const {
    const engine::WeakRef<engine::Image> buttons[] = {btnBox1, btnBox2, btnBox3, btnBox4};
    return box >= 1 && box <= 4 ? buttons[box - 1].Get() : nullptr;
}

void UIDailyChallengeView::OnBox(int32_t box) {
    if (GetFinishLevelReward()) {
        UpdateProgressInfo();
        return;
    }
    engine::Image* button = BoxButton(box);
    if (!button) return;
    glm::vec3 world = button->GetTransform().Position();
    world.y += 0.6f * ChapRewardUI::CANVAS_UNITS_PER_WORLD_UNIT;
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    const float times[] = {autoDismissTime1, autoDismissTime2, autoDismissTime3, autoDismissTime4};
    const float dismiss = times[box - 1];
    if (box < 4)
        SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                         CommonBubbleItemsVo(DailyChallengeProxy::GetBoxRewards(box), screen, true, dismiss));
    else
        SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                         CommonBubbleItemsVo(DailyChallengeProxy::GetFrameRewards(year, month),
                                             DailyChallengeProxy::GetBoxRewards(4), screen, true, dismiss));
}

void UIDailyChallengeView::OnSecond() {
    if (mAnimating || mDrawnToday == 0 || mDrawnToday == TodayDate()) return;
    const int32_t drawnMonth = mDrawnToday / 100;
    // The page followed today into the new month when it showed the month of the old today.
    if (drawnMonth == year * 100 + month && DailyChallengeTodayYearMonth() != drawnMonth) {
        const DailyChallengeProxy* model = Model();
        const int32_t next = DailyChallengeTodayYearMonth();
        if (model && next <= model->GetMaxYearMonth()) {
            year = next / 100;
            month = next % 100;
        }
    }
    InitGridCell();
}

// ---- mediator ----

std::vector<std::string> UIDailyChallengeViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void UIDailyChallengeViewMediator::HandleNotification(const engine::INotification& notification) {
    UIDailyChallengeView* view = ViewAs<UIDailyChallengeView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) view->OnSecond();
}

void UIDailyChallengeViewMediator::OnRegister() {
    UIDailyChallengeView* view = ViewAs<UIDailyChallengeView>();
    if (!view) return;
    const engine::WeakRef<UIDailyChallengeView> ref(view);
    engine::GameObject& owner = view->GetGameObject();
    const auto bind = [&](const engine::WeakRef<engine::Image>& button,
                          void (UIDailyChallengeView::*action)()) {
        VantorelAPIExtension::BindClickWithSound(button.Get(), owner, [ref, action] {
            if (UIDailyChallengeView* v = ref.Get()) (v->*action)();
        });
    };
    bind(view->btnLeft, &UIDailyChallengeView::OnLeft);
    bind(view->btnRight, &UIDailyChallengeView::OnRight);
    bind(view->btnLevel, &UIDailyChallengeView::OnPlayFree);
    bind(view->btnRvLevel, &UIDailyChallengeView::OnPlayVideo);
    const engine::WeakRef<engine::Image> boxes[] = {view->btnBox1, view->btnBox2, view->btnBox3,
                                                    view->btnBox4};
    for (int32_t box = 1; box <= 4; ++box)
        VantorelAPIExtension::BindClickWithSound(boxes[box - 1].Get(), owner, [ref, box] {
            if (UIDailyChallengeView* v = ref.Get()) v->OnBox(box);
        });
    VantorelAPIExtension::BindClickWithSound(
        view->btnTip.Get(), owner, [] { UIManager::Instance().OpenUIWindow<UIDailyChallengeHelpView>(); });
    VantorelAPIExtension::BindClickWithSound(view->btnCollection.Get(), owner, [] {
        UIManager::Instance().OpenUIWindow<UIDailyChallengeCollectionView>();
    });
}

} // namespace merrowin
