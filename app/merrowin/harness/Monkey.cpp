#include "Monkey.h"

#include "AutoPlay.h"
#include "Ledger.h"
#include "OpenWindows.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/input/PointerInput.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/SaveGameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferFreePart.h"
#include "shop/PiggyBankProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace merrowin::app {

namespace {

// What a crash's handler prints: the press and the open windows, kept ready as plain text, since a
// handler of a fatal signal can only write what is already there.
char gCrashWhere[2048] = "the monkey has not started";

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

extern "C" void OnFatalSignal(int signal) {
    static const char prefix[] = "merrowin: monkey: the game died (signal ";
    char number[16];
    int length = 0;
    for (int value = signal; value > 0 && length < 15; value /= 10)
        number[length++] = static_cast<char>('0' + value % 10);
    std::reverse(number, number + length);
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written = write(STDERR_FILENO, number, static_cast<std::size_t>(length));
    written = write(STDERR_FILENO, ") ", 2);
    written = write(STDERR_FILENO, gCrashWhere, strnlen(gCrashWhere, sizeof gCrashWhere));
    written = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SetCrashWhere(const std::string& text) {
    const std::size_t length = std::min(text.size(), sizeof gCrashWhere - 1);
    std::memcpy(gCrashWhere, text.data(), length);
    gCrashWhere[length] = '\0';
}

const char* KindName(Monkey::Kind kind) {
    switch (kind) {
    case Monkey::Kind::Widget:
        return "widget";
    case Monkey::Kind::Vehicle:
        return "vehicle";
    case Monkey::Kind::Point:
        return "point";
    case Monkey::Kind::Back:
        return "back key";
    case Monkey::Kind::Hold:
        return "hold";
    case Monkey::Kind::Drag:
        return "drag";
    }
    return "?";
}

constexpr std::int32_t COINS = 1, HEARTS = 7;

// Frames a player waits between presses, and how long holds and drags last.
constexpr std::uint32_t MIN_PAUSE_FRAMES = 2, PAUSE_SPREAD_FRAMES = 12;
constexpr std::int32_t MIN_HOLD_FRAMES = 20, HOLD_SPREAD_FRAMES = 70;
constexpr std::int32_t MIN_DRAG_FRAMES = 4, DRAG_SPREAD_FRAMES = 20;

constexpr std::int64_t DAY_SECONDS = 86400;

// A stretch of the clock, unix seconds, `from` included and `to` not.
struct Period {
    std::int64_t from = 0, to = 0;
};

// The parts of `period` inside `window`, appended when not empty.
void AddClipped(std::vector<Period>& periods, Period period, Period window) {
    period.from = std::max(period.from, window.from);
    period.to = std::min(period.to, window.to);
    if (period.from < period.to) periods.push_back(period);
}

// The cycles of each activity row that fall in `window` (a row that does not loop has its first only),
// and each festival sale's dates in the years the window touches: one list per row. A row whose dates
// do not read is left out, as the game leaves it out.
std::vector<std::vector<Period>> EventPeriods(Period window) {
    std::vector<std::vector<Period>> rows;
    if (const auto* activities = TableManager::GetActivity())
        for (const Tab_Activity& row : *activities) {
            if (row.Period <= 0) continue;
            std::int64_t first = 0;
            try {
                first = TimeTool::ConvertDateStringToTimeStampForABTest(row.StartTime);
            } catch (const std::exception&) {
                continue;
            }
            const std::int64_t cycle = std::int64_t{row.Period} + std::max<std::int64_t>(row.Gap, 0);
            std::vector<Period> periods;
            std::int64_t start = first;
            if (row.Loop == 1 && start < window.from) start += (window.from - start) / cycle * cycle;
            for (; start < window.to; start += cycle) {
                AddClipped(periods, {start, start + row.Period}, window);
                if (row.Loop != 1) break;
            }
            if (!periods.empty()) rows.push_back(std::move(periods));
        }
    if (const auto* festivals = TableManager::GetFestivalSaleConfig())
        for (const Tab_FestivalSaleConfig& row : *festivals) {
            std::vector<Period> periods;
            const int firstYear = TimeTool::StampToDateTime(window.from).Year();
            const int lastYear = TimeTool::StampToDateTime(window.to).Year();
            for (int year = firstYear; year <= lastYear; ++year) {
                const std::string prefix = std::to_string(year) + "-";
                try {
                    AddClipped(periods,
                               {TimeTool::ConvertDateStringToTimeStampForABTest(prefix + row.StartDate),
                                TimeTool::ConvertDateStringToTimeStampForABTest(prefix + row.EndDate) + 1},
                               window);
                } catch (const std::exception&) {
                }
            }
            if (!periods.empty()) rows.push_back(std::move(periods));
        }
    return rows;
}

} // namespace

Monkey::Monkey(std::int64_t presses, std::uint32_t seed, std::filesystem::path dataDir, std::int64_t now,
               std::ostream& out, bool trace)
    : mPresses(presses), mSeed(seed), mDataDir(std::move(dataDir)), mStartNow(now), mOut(out), mRandom(seed),
      mLedger(std::make_unique<Ledger>()), mTrace(trace) {
    mNextStart = {mDataDir, now, false};
    SetCrashWhere("during the first boot, before any press");
    for (int signal : FATAL_SIGNALS)
        std::signal(signal, OnFatalSignal);
}

Monkey::~Monkey() {
    for (int signal : FATAL_SIGNALS)
        std::signal(signal, SIG_DFL);
}

std::string Monkey::Where() const {
    return "at press " + std::to_string(mFigures.presses) + " of " + std::to_string(mPresses) + " (" +
           mLastPress + "), boot " + std::to_string(mBoots) + ", seed " + std::to_string(mSeed) + ", player " +
           std::to_string(mFigures.newPlayers + 1) + "; open windows: " + mOpenText;
}

void Monkey::Fail(const std::string& why) const {
    throw MonkeyError("monkey: " + why + " " + Where());
}

std::uint32_t Monkey::BootSeed() const {
    return mSeed + static_cast<std::uint32_t>(mBoots - 1) * 0x9E3779B9u;
}

void Monkey::OnNotification(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    const auto* body = notification.BodyAs<std::int32_t>();
    // A notification may be sent from inside a window's callback, which would only log a throw: the
    // break is kept and fails the run after the frame.
    try {
        mLedger->OnNotification(name, body ? std::optional(*body) : std::nullopt);
    } catch (const LedgerError& failure) {
        if (mLedgerBreak.empty()) mLedgerBreak = failure.what();
    }
    if (name == Commands::LEVEL_COMPLETED) {
        ++mFigures.levelsWon;
        // Sent before the completion moves the player on: their level is the one won.
        const auto* param = notification.BodyAs<std::shared_ptr<GamePlayParam>>();
        const UserProxy* user = UserProxy::Instance();
        if (param && *param && user &&
            ((*param)->Mode == GamePlayMode::MainLevel || (*param)->Mode == GamePlayMode::TimerLevel))
            mFigures.highestLevelWon = std::max(mFigures.highestLevelWon, user->CurLevel());
    }
    else if (name == Commands::LEVEL_LOSE)
        ++mFigures.levelsLost;
    else if (name == NotiName::PURCHASE_SUCCEED)
        ++mFigures.purchases;
    // A loading, wait or transition screen may come and go within a frame, between two looks at the
    // screen: a window counts as opened when its opening is announced.
    else if (name == NotiName::OPEN_UI)
        for (const OpenWindow& window : OpenWindows())
            mFigures.windows.insert(window.name);
}

void Monkey::WatchWindows() {
    std::vector<std::string> now;
    for (const OpenWindow& window : OpenWindows())
        now.push_back(window.name);
    // A toast is a window the manager shows from its own pool, never registered by name.
    if (const UIManager* ui = UIManager::TryInstance(); ui && ui->UIRootNode())
        for (const CommonFloatTipsUI* toast : ui->UIRootNode()->GetComponentsInChildren<CommonFloatTipsUI>())
            if (toast->GetGameObject().ActiveInHierarchy()) {
                now.push_back("CommonFloatTipsUI");
                break;
            }
    std::set<std::string> open(now.begin(), now.end());
    for (const std::string& name : open)
        if (!mOpen.contains(name)) {
            ++mFigures.windowsOpened;
            mFigures.windows.insert(name);
            if (mTrace) std::cerr << "monkey: window " << name << " opened\n";
        }
    if (open != mOpen) {
        mOpen = std::move(open);
        mOpenText = Joined(now);
        SetCrashWhere(Where());
    }
}

void Monkey::WatchTouchLock(engine::Engine& engine) {
    const UIManager* ui = UIManager::TryInstance();
    if (!ui || ui->TouchLockCount() == 0) {
        mLockedSeconds = 0;
        return;
    }
    mLockedSeconds += engine.GetTime().UnscaledDeltaTime();
    if (mLockedSeconds > TOUCH_LOCK_SECONDS)
        Fail("the touch lock (" + std::to_string(ui->TouchLockCount()) + " held) stayed on for more than " +
             std::to_string(static_cast<int>(TOUCH_LOCK_SECONDS)) + " s");
}

std::optional<Monkey::Snapshot> Monkey::Record() const {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return std::nullopt;
    Snapshot snapshot;
    for (const auto& [id, count] : user->GetUserData().itemCount)
        if (count != 0) snapshot.items[id] = count;
    // What a purchase or a claim owes when the run ends before its window paid it, the next start pays:
    // a piggy bank's coins, an offer's free part, the pass's claimed rewards.
    if (const PiggyBankProxy* piggy = PiggyBankProxy::Instance(); piggy && piggy->OwedCoins() > 0)
        snapshot.items[COINS] += piggy->OwedCoins();
    const UserData& data = user->GetUserData();
    ItemList owed;
    for (const std::int32_t shopId :
         {data.onePlusOneActivityVo.owedFreeShopId, data.bonanzaGiftVo.owedFreeShopId})
        if (shopId != 0)
            for (const std::vector<std::int32_t>& pair : OfferFreePart::Content(shopId))
                owed.push_back(pair);
    for (const PassOwedGrant& grant : data.passActivityVo.owedGrants)
        owed.insert(owed.end(), grant.rewards.begin(), grant.rewards.end());
    if (RewardDataWrapper::ShouldConvertCardPacks()) RewardDataWrapper::ConvertCardPacks(owed);
    for (const std::vector<std::int32_t>& pair : owed)
        if (pair.size() >= 2) snapshot.items[pair[0]] += pair[1];
    for (const PaidTaskLadderProxy* ladder :
         {static_cast<const PaidTaskLadderProxy*>(KeyChallengeProxy::Instance()),
          static_cast<const PaidTaskLadderProxy*>(PassengerClubProxy::Instance())})
        if (ladder && ladder->IsRunning()) {
            Snapshot::Owed unpaid;
            unpaid.until = ladder->GetEndAt();
            for (std::int32_t id = ladder->MinTaskId(), top = ladder->MaxTaskId(); id <= top; ++id)
                if (ladder->IsTaskDue(id))
                    for (const std::vector<std::int32_t>& pair : ladder->GetRewardsById(id))
                        if (pair.size() >= 2) unpaid.items[pair[0]] += pair[1];
            if (!unpaid.items.empty()) snapshot.ladders.push_back(std::move(unpaid));
        }
    snapshot.level = user->CurLevel();
    snapshot.maxHearts = user->GetMaxPowerCount();
    snapshot.heartStamp = user->PowerBeatTimeStamp();
    if (const SaveGameProxy* save = SaveGameProxy::Instance(); save && user->SnapDataTodayRecovered() > 0) {
        const RecoverSnapData& snap = save->SnapData();
        if (snap.playingId != RecoverSnapData::CLEARED_PLAYING_ID &&
            snap.playingId == user->GetUserData().playingId)
            snapshot.refundHearts = snap.consumeHeartCount;
    }
    return snapshot;
}

void Monkey::BeforeQuit() {
    if (!mLedgerBreak.empty()) Fail("the ledger: " + mLedgerBreak);
    ChooseNextStart();
    // Another player's boot brings back nothing of this one's.
    if (!mNextStart.newPlayer) mSaved = Record();
    SetCrashWhere("while quitting " + Where());
}

std::optional<std::int64_t> Monkey::EventDate() {
    const std::vector<std::vector<Period>> rows =
        EventPeriods({mStartNow, mStartNow + EVENT_DATE_DAYS * DAY_SECONDS});
    if (rows.empty()) return std::nullopt;
    // A row first, then one of its periods, so that a daily event's many cycles do not crowd out the rest.
    const std::vector<Period>& periods = rows[Below(static_cast<std::uint32_t>(rows.size()))];
    const Period& period = periods[Below(static_cast<std::uint32_t>(periods.size()))];
    return period.from + Below(static_cast<std::uint32_t>(period.to - period.from));
}

void Monkey::ChooseNextStart() {
    mMoveToLevel = 0;
    // A second on at least: never before the last boot's saves.
    const std::int64_t now = TimeTool::GetDeviceClock().UtcNowMilliseconds() / 1000 + 1;
    if (Below(NEW_PLAYER_ONE_IN) != 0) {
        mNextStart = {mNextStart.dataDir, now + (Below(AT_ONCE_ONE_IN) == 0 ? 0 : TimeAway()), false};
        return;
    }
    Start start;
    start.newPlayer = true;
    // The next unused folder under the first player's: a new install has nothing of its own yet.
    std::error_code error;
    for (std::int64_t number = mFigures.newPlayers + 2;; ++number) {
        start.dataDir = mDataDir / ("player-" + std::to_string(number));
        if (!std::filesystem::exists(start.dataDir, error)) break;
    }
    if (!std::filesystem::create_directories(start.dataDir, error))
        Fail("cannot make the new player's data folder " + start.dataDir.string() + ": " + error.message());
    // A new install has no saves to come after: its clock may as well stand inside a timed event's period.
    start.now = now;
    if (Below(3) < 2)
        if (const std::optional<std::int64_t> date = EventDate()) start.now = *date;
    mMoveToLevel = NewPlayerLevel();
    mNextStart = start;
}

std::int32_t Monkey::NewPlayerLevel() {
    const std::int32_t top = std::max(ConstDefine::CUR_MAX_LEVEL, 1);
    if (Below(UNLOCK_EVE_ONE_IN) == 0)
        if (const auto* unlocks = TableManager::GetUnlock()) {
            std::vector<std::int32_t> eves;
            for (const Tab_Unlock& row : *unlocks)
                if (const std::int32_t level = UnlockHelper::GetUnlockLevel(row.Id);
                    level > 1 && level <= top)
                    eves.push_back(level - 1);
            if (!eves.empty()) return eves[Below(static_cast<std::uint32_t>(eves.size()))];
        }
    // The higher of two draws: the later levels carry more of the game (every event unlocks past 30).
    const auto draw = [&] { return 1 + static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(top))); };
    return std::max(draw(), draw());
}

std::int64_t Monkey::TimeAway() {
    constexpr std::int64_t HOUR = 3600;
    constexpr std::int64_t spans[][2] = {
        {HOUR, DAY_SECONDS}, {DAY_SECONDS, 7 * DAY_SECONDS}, {7 * DAY_SECONDS, 40 * DAY_SECONDS}};
    const auto& span = spans[Below(3)];
    return span[0] + Below(static_cast<std::uint32_t>(span[1] - span[0]));
}

void Monkey::AfterQuit() {
    ++mBoots;
    if (mNextStart.newPlayer) {
        ++mFigures.newPlayers;
        Checked([&] { mLedger->NewPlayer(); });
    } else {
        ++mFigures.restarts;
    }
    mFrame = 0;
    mWait = 0;
    mReachableFrame = 0;
    mDrawnFrame = 0;
    mIdle = 0;
    mThinking = false;
    mLockedSeconds = 0;
    mGesture.reset();
    mOpen.clear();
    mOpenText = "none";
    mQuitWanted = false;
    SetCrashWhere("during the boot after a quit, " + Where());
}

void Monkey::CheckRestored() {
    if (!mSaved) return;
    const std::optional<Snapshot> now = Record();
    if (!now) Fail("the boot after a quit has no player record");
    for (const Snapshot::Owed& unpaid : mSaved->ladders)
        if (TimeTool::GetCurTimeStamp() < unpaid.until)
            for (const auto& [id, count] : unpaid.items)
                mSaved->items[id] += count;
    std::string lost;
    const auto note = [&lost](const std::string& what, std::int32_t was, std::int32_t is) {
        lost += (lost.empty() ? "" : ", ") + what + " " + std::to_string(was) + " before the quit, " +
                std::to_string(is) + " after it";
    };
    const auto name = [](std::int32_t id) {
        switch (id) {
        case COINS:
            return std::string("coins");
        default:
            return "item " + std::to_string(id);
        }
    };
    std::set<std::int32_t> ids;
    for (const auto& [id, count] : mSaved->items)
        ids.insert(id);
    for (const auto& [id, count] : now->items)
        ids.insert(id);
    const auto countOf = [](const Snapshot& snapshot, std::int32_t id) {
        const auto found = snapshot.items.find(id);
        return found == snapshot.items.end() ? 0 : found->second;
    };
    for (std::int32_t id : ids) {
        const std::int32_t was = countOf(*mSaved, id), is = countOf(*now, id);
        if (id == HEARTS) {
            // The start gives back a lost level's heart, and hearts due by now regenerate, up to the
            // maximum as it stands now: a privilege that ran out while the player was away lowered it.
            const std::int64_t due =
                mSaved->heartStamp > 0
                    ? (TimeTool::GetCurTimeStamp() - mSaved->heartStamp) / PowerProxy::REGENERATION_SECONDS
                    : 0;
            const std::int32_t cap = now->maxHearts;
            const std::int32_t least = std::min(was + mSaved->refundHearts, cap);
            const std::int32_t most = static_cast<std::int32_t>(std::min<std::int64_t>(least + due, cap));
            if (is < least || is > most)
                note("hearts (" + std::to_string(least) + " to " + std::to_string(most) + " expected)", was,
                     is);
        } else if (was != is && !(is == 0 && ExpiringBooster(id))) {
            note(name(id), was, is);
        }
    }
    if (mSaved->level != now->level) note("level", mSaved->level, now->level);
    mSaved.reset();
    if (!lost.empty()) Fail("the restart did not bring back what was saved: " + lost);
    ++mFigures.restartsChecked;
}

glm::vec2 Monkey::RandomPoint(engine::Engine& engine) {
    const glm::vec2 size = engine.GetScreen().Size();
    const auto x = static_cast<float>(Below(static_cast<std::uint32_t>(std::max(size.x, 1.0f))));
    const auto y = static_cast<float>(Below(static_cast<std::uint32_t>(std::max(size.y, 1.0f))));
    return {x + 0.5f, y + 0.5f};
}

namespace {

// Whether some graphic of the object or under it is drawn with some opacity.
bool Drawn(const engine::GameObject& object) {
    for (const engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>())
        if (graphic->Enabled() && graphic->GetGameObject().ActiveInHierarchy() &&
            graphic->GetColor().a > 0.0f)
            return true;
    return false;
}

} // namespace

std::vector<Monkey::Target> Monkey::Widgets(engine::Engine& engine) const {
    std::vector<engine::GameObject*> objects;
    const engine::Scene& scene = engine.GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const engine::GameObject& root = *scene.GetRoot(i);
        for (engine::IPointerClickHandler* handler :
             root.GetComponentsInChildren<engine::IPointerClickHandler>())
            if (auto* component = dynamic_cast<engine::Component*>(handler))
                objects.push_back(&component->GetGameObject());
        for (engine::Selectable* selectable : root.GetComponentsInChildren<engine::Selectable>())
            objects.push_back(&selectable->GetGameObject());
    }
    std::vector<Target> targets;
    std::set<const engine::GameObject*> seen;
    const glm::vec2 screen = engine.GetScreen().Size();
    for (engine::GameObject* object : objects) {
        if (!seen.insert(object).second || !Shown(*object)) continue;
        if (const auto* selectable = object->GetComponent<engine::Selectable>();
            selectable && !selectable->IsInteractable())
            continue;
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, *object);
        if (!rect || rect->IsEmpty()) continue;
        const glm::vec2 centre = rect->Center();
        // A finger reaches the screen only (a pool keeps its idle objects far outside it).
        if (!engine::Rect{0.0f, 0.0f, screen.x, screen.y}.Contains(centre)) continue;
        if (!engine::IsSelfOrUnder(engine::WhatTakesPress(engine, centre).Taker(), *object)) continue;
        targets.push_back({engine::ObjectPath(*object), centre, Drawn(*object)});
    }
    return targets;
}

std::vector<Monkey::Target> Monkey::Vehicles(engine::Engine& engine, bool tappableOnly) const {
    std::vector<Target> targets;
    (void)engine;
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play || play->Result() != GamePlayResult::None || !play->GamePlayObj()) return targets;
    std::vector<VehicleEntity*> vehicles;
    if (tappableOnly) {
        vehicles = TappableVehicles(*play);
    } else {
        for (const auto& vehicle : play->GetVehicleMap().VehicleEntities())
            if (vehicle->Active) vehicles.push_back(vehicle.get());
    }
    for (VehicleEntity* vehicle : vehicles)
        if (const std::optional<VehicleOnScreen> onScreen = FindOnScreen(*play, *vehicle))
            targets.push_back({"vehicle " + std::to_string(vehicle->Id), onScreen->point});
    return targets;
}

std::optional<Monkey::Target> Monkey::ThoughtVehicle(const std::vector<Target>& vehicles) const {
    GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play || !IsLevelIdle(*play)) return std::nullopt;
    const VehicleEntity* pick = AutoPlay::PickSolve(*play);
    if (!pick) return std::nullopt;
    const std::string what = "vehicle " + std::to_string(pick->Id);
    for (const Target& target : vehicles)
        if (target.what == what) return target;
    return std::nullopt;
}

template <class Check> void Monkey::Checked(const Check& check) {
    try {
        check();
    } catch (const LedgerError& failure) {
        Fail(std::string("the ledger: ") + failure.what());
    }
}

void Monkey::Pressed(Kind kind, std::string what) {
    ++mFigures.presses;
    ++mFigures.byKind[kind];
    mLastPress = std::string(KindName(kind)) + " " + std::move(what);
    SetCrashWhere(Where());
    // The press waits in the input until the next frame: the ledger counts from now.
    Checked([&] {
        mLedger->BeforePress("monkey press " + std::to_string(mFigures.presses) + ": " + mLastPress);
    });
    if (mTrace)
        std::cerr << "monkey press " << mFigures.presses << ", boot " << mBoots << " frame " << mFrame << ": "
                  << mLastPress << '\n';
}

bool Monkey::StartPress(engine::Engine& engine) {
    engine::PointerInput& input = engine.GetInput();
    std::vector<Target> widgets = Widgets(engine);
    const bool tappableFirst = Below(10) < 7;
    std::vector<Target> vehicles = Vehicles(engine, tappableFirst);
    if (vehicles.empty() && tappableFirst) vehicles = Vehicles(engine, false);
    // Nothing a finger could reach: a player taps at random and tries the back key, and after a
    // while calls the game stuck (a touch lock held that long is a fault of its own).
    const UIManager* ui = UIManager::TryInstance();
    if (!widgets.empty() || !vehicles.empty() || (ui && ui->TouchLockCount() > 0))
        mReachableFrame = mFrame;
    else if (mFrame - mReachableFrame > STUCK_FRAMES) {
        // What covers the screen, if anything does, is where to look.
        const glm::vec2 centre = engine.GetScreen().Size() * 0.5f;
        const engine::GameObject* taker = engine::WhatTakesPress(engine, centre).Taker();
        Fail("nothing on the screen took a press for " + std::to_string(mFrame - mReachableFrame) +
             " frames (a press at the centre goes to " + (taker ? engine::ObjectPath(*taker) : "nothing") + ")");
    }
    const auto logical = [&](glm::vec2 point) { return LogicalText(engine, point); };
    // A finger aims at what it sees, and waits for a window that plays out.
    if (ui && ui->TouchLockCount() > 0 && Below(LOCKED_PRESS_ONE_IN) != 0) return false;
    if (std::any_of(widgets.begin(), widgets.end(), [](const Target& target) { return target.drawn; }) ||
        !vehicles.empty() || widgets.empty())
        mDrawnFrame = mFrame;
    else if (mFrame - mDrawnFrame < UNSEEN_WAIT_FRAMES)
        return false;
    if (mDrawnFrame == mFrame) std::erase_if(widgets, [](const Target& target) { return !target.drawn; });

    // In a level: widgets 15, vehicles 60; elsewhere widgets 75. Then points 10, the back key 5, holds
    // 5 and drags 5. With nothing to reach, only the last four. A vehicle press waiting for the board
    // to settle stays one.
    if (vehicles.empty()) mThinking = false;
    std::uint32_t roll = mThinking ? 15 + Below(60) : Below(100);
    if (roll < 75 && widgets.empty() && vehicles.empty()) roll = 75 + Below(25);
    if (roll < 75) {
        const bool vehicle = !vehicles.empty() && (widgets.empty() || roll >= 15);
        if (vehicle && (mThinking || Below(THOUGHT_ONE_IN) == 0)) {
            if (const std::optional<Target> thought = ThoughtVehicle(vehicles)) {
                mThinking = false;
                engine::PushTap(engine, thought->point);
                Pressed(Kind::Vehicle, thought->what + " (thought) at " + logical(thought->point));
                return true;
            }
            // One who thinks lets the board settle before choosing, a while at most.
            GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
            if (play && !IsLevelIdle(*play)) {
                if (!mThinking) mThinkingSince = mFrame;
                if (mFrame - mThinkingSince < THINK_FRAMES) {
                    mThinking = true;
                    return false;
                }
            }
            mThinking = false;
        }
        const std::vector<Target>& from = vehicle ? vehicles : widgets;
        const Target& target = from[Below(static_cast<std::uint32_t>(from.size()))];
        engine::PushTap(engine, target.point);
        Pressed(vehicle ? Kind::Vehicle : Kind::Widget, target.what + " at " + logical(target.point));
        return true;
    }
    if (roll < 85) {
        const glm::vec2 point = RandomPoint(engine);
        engine::PushTap(engine, point);
        Pressed(Kind::Point, logical(point));
        return true;
    }
    if (roll < 90) {
        engine.GetKeyboard().PushKey(engine::Key::Escape);
        Pressed(Kind::Back, "");
        return true;
    }
    // A hold or a drag starts on a widget half the time (a scroll list, a slider), else anywhere.
    const bool onWidget = !widgets.empty() && Below(2) == 0;
    const Target* widget = onWidget ? &widgets[Below(static_cast<std::uint32_t>(widgets.size()))] : nullptr;
    Gesture gesture;
    gesture.from = widget ? widget->point : RandomPoint(engine);
    if (roll < 95) {
        gesture.kind = Kind::Hold;
        gesture.to = gesture.from;
        gesture.frames = MIN_HOLD_FRAMES + static_cast<std::int32_t>(Below(HOLD_SPREAD_FRAMES));
    } else {
        gesture.kind = Kind::Drag;
        gesture.to = RandomPoint(engine);
        gesture.frames = MIN_DRAG_FRAMES + static_cast<std::int32_t>(Below(DRAG_SPREAD_FRAMES));
    }
    input.PushDown(engine::PointerInput::MOUSE_POINTER_ID, gesture.from);
    Pressed(gesture.kind, (widget ? widget->what + " " : std::string()) + "from " + logical(gesture.from) +
                              (gesture.kind == Kind::Drag ? " to " + logical(gesture.to) : std::string()) +
                              " for " + std::to_string(gesture.frames) + " frames");
    mGesture = gesture;
    return true;
}

// A hold or a drag moves on by a frame; at its end the pointer goes up.
void Monkey::GoOn(engine::Engine& engine) {
    Gesture& gesture = *mGesture;
    engine::PointerInput& input = engine.GetInput();
    ++gesture.done;
    const float along = static_cast<float>(gesture.done) / static_cast<float>(gesture.frames);
    const glm::vec2 at = gesture.from + (gesture.to - gesture.from) * std::min(along, 1.0f);
    if (gesture.done < gesture.frames) {
        if (gesture.kind == Kind::Drag) input.PushMove(engine::PointerInput::MOUSE_POINTER_ID, at);
        return;
    }
    input.PushUp(engine::PointerInput::MOUSE_POINTER_ID, at);
    mGesture.reset();
    AfterPress();
}

void Monkey::AfterPress() {
    mWait = MIN_PAUSE_FRAMES + Below(PAUSE_SPREAD_FRAMES);
    if (mFigures.presses % REPORT_PRESSES == 0) Report();
    // A player puts the game away at any moment: mid-level, mid-animation, with a window open.
    if (mFigures.presses < mPresses && Below(QUIT_ONE_IN) == 0) mQuitWanted = true;
}

void Monkey::Report() {
    mOut << "monkey: " << mFigures.presses << " presses, windows opened " << mFigures.windowsOpened
         << ", levels won " << mFigures.levelsWon << ", lost " << mFigures.levelsLost << ", purchases "
         << mFigures.purchases << ", restarts " << mFigures.restarts << std::endl;
}

void Monkey::PrintSummary() {
    mOut << "monkey: done: " << mFigures.presses << " presses (";
    bool first = true;
    for (const auto& [kind, count] : mFigures.byKind) {
        mOut << (first ? "" : ", ") << KindName(kind) << ' ' << count;
        first = false;
    }
    mOut << "), " << mFigures.restarts << " restarts, " << mFigures.restartsChecked << " with nothing lost, "
         << mFigures.newPlayers << " new players, windows opened " << mFigures.windowsOpened << ", levels won "
         << mFigures.levelsWon << ", lost " << mFigures.levelsLost << ", highest level won "
         << mFigures.highestLevelWon << ", purchases " << mFigures.purchases << ", coins spent "
         << mLedger->CoinsSpent() << ", ledger checked " << mLedger->Presses() << " presses" << std::endl;
    mOut << "monkey: windows:";
    for (const std::string& name : mFigures.windows)
        mOut << ' ' << name;
    mOut << std::endl;
}

void Monkey::AfterFrame(engine::Engine& engine, bool booted) {
    // A new player is moved to their level as soon as their record is loaded, before the main scene
    // loads. They come back as one who played up to that level: their boot opens the home page, where
    // the features of that level (the late events' sign-ups among them) are, not straight into the level.
    if (!booted && mMoveToLevel > 0)
        if (UserProxy* user = UserProxy::Instance()) {
            user->SetCurLevel(mMoveToLevel);
            user->SetFirstEnterGame(false);
            mMoveToLevel = 0;
        }
    if (mFinished || mQuitWanted || !booted) return;
    if (!mLedgerBreak.empty()) Fail("the ledger: " + mLedgerBreak);
    if (mFrame++ == 0) {
        CheckRestored();
        if (mTrace)
            if (const UserProxy* user = UserProxy::Instance())
                std::cerr << "monkey: boot " << mBoots << (mNextStart.newPlayer ? ", a new player" : "")
                          << " of level " << user->CurLevel() << " at " << TimeTool::GetCurTimeStamp()
                          << '\n';
    }
    WatchWindows();
    WatchTouchLock(engine);
    if (mGesture) return GoOn(engine);
    if (mWait > 0) {
        if (--mWait == 0) Checked([&] { mLedger->AfterPress(); });
        return;
    }
    if (mFigures.presses >= mPresses) {
        mFinished = true;
        Checked([&] { mLedger->Finish(); });
        return;
    }
    if (mIdle > 0) {
        --mIdle;
        return;
    }
    if (!StartPress(engine)) {
        mIdle = MIN_PAUSE_FRAMES; // looks again shortly
        return;
    }
    if (!mGesture) AfterPress();
}

} // namespace merrowin::app
