/*
 * Registers the debug console's commands and carries them out on the live game: some change the
 * player record, some call an event's proxy, some only send a notification for other code to act
 * on. Register wraps plain functions in lambdas that unpack the console's typed arguments, so the
 * handlers take ordinary numbers. The two bot replays outlive the command that starts them: their
 * state sits in one shared Replay object, which a self-renewing frame callback advances until it
 * ends or StopReplay cancels it.
 */
#include "services/console/GMCommand.h"

#include "bot/AIController.h"
#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/ParkingQueue.h"
#include "level/LevelCounts.h"
#include "level/VehicleMap.h"
#include "platform/PlatformServices.h"
#include "platform/console/DebugConsole.h"
#include "services/ABTestManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "shop/PiggyBankProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/home/DecorateProxy.h"

#include <ctime>
#include <limits>
#include <memory>

namespace merrowin {
namespace {

using platform::DebugConsole;
using Type = DebugConsole::ArgType;

DebugConsole& Console() {
    return DebugConsole::Instance();
}

// The body travels as std::any, so a receiver has to ask for exactly the type passed here, such as
// int32_t or a shared_ptr to GamePlayParam.
void Send(const char* name, std::any body = {}) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

// Null when no level is running, so callers test the result before using it.
GamePlayVehicle* PlayingLevel() {
    return GameManager::Instance().CurrentGamePlay();
}

// The booster items: exchange, undo, shuffle, expansion.
constexpr int32_t BOOSTERS[] = {3, 2, 4, 5};

// The item manager counts in 16 bits: a larger grant is refused rather than cut short.
bool FitsACount(uint32_t num) {
    // Callers may cast to uint16_t only after a true result: without the test, 65537 would wrap to
    // 1.
    if (num <= std::numeric_limits<uint16_t>::max()) return true;
    Console().LogError("count " + std::to_string(num) + " is too large (at most 65535)");
    return false;
}

// The index and type have to match the argument list given at registration, since std::get throws
// when the variant holds another type.
int32_t I(const DebugConsole::Args& args, size_t i) {
    return std::get<int32_t>(args[i]);
}
uint32_t U(const DebugConsole::Args& args, size_t i) {
    return std::get<uint32_t>(args[i]);
}

// The bot replays: one routine at a time, stepped once a frame on game time.
struct Replay {
    std::vector<AiStep> steps; // run_ai: what is left to tap
    bool path = false;         // run_path: the next id to look for
    int32_t nextId = 1;
    float wait = 0.0f; // game seconds before the next tap
    // Chosen but not tapped yet; kept across frames while the parking queue makes the tap wait.
    VehicleEntity* pending = nullptr;
};
// Non-null while a replay runs, which is all that IsReplaying looks at.
std::unique_ptr<Replay> gReplay;
engine::LifetimeScope gReplayScope;

void Tap(VehicleEntity& vehicle) {
    EventManager::Send(GamePlayEvent::ClickVehicle{&vehicle});
}

void Schedule();

// One frame of the replay; false when it is over.
bool StepReplay(Replay& replay) {
    // Looked up anew each frame, so a level that closes or gets a result ends the replay instead
    // of being tapped further.
    GamePlayVehicle* level = PlayingLevel();
    if (level == nullptr || level->Result() != GamePlayResult::None) return false;
    // The frame that uses up the wait only counts it down. With 0.02 left and a frame of 0.03 the
    // wait becomes -0.01, and the frame after that goes on to the tap.
    if (replay.wait > 0.0f) {
        replay.wait -= engine::Engine::Current().GetTime().DeltaTime();
        return true;
    }
    if (!replay.path) {
        // A step leaves the list only when no vehicle is pending, so frames spent waiting for the
        // queue do not use up further steps.
        if (replay.pending == nullptr) {
            if (replay.steps.empty()) return false;
            // Copied, because the erase that follows would invalidate a reference to the front
            // element.
            const AiStep step = replay.steps.front();
            replay.steps.erase(replay.steps.begin());
            VehicleEntity* vehicle = level->GetVehicleEntityOnMapById(step.BlockId);
            if (vehicle == nullptr) {
                Console().LogError("cannot find vehicle for id = " + std::to_string(step.BlockId));
                return false;
            }
            // The level must still agree with the recording: the same id with another Specie ends
            // the replay before the tap.
            if (vehicle->Specie != step.Specie) {
                Console().LogError("the specie is not right for " + std::to_string(step.BlockId) + ", need " +
                                   std::to_string(step.Specie) + ", but now " +
                                   std::to_string(vehicle->Specie));
                return false;
            }
            replay.pending = vehicle;
        }
        // Taps wait while the slots are over capacity.
        if (level->GetParkingQueue().Overflow()) return true;
        Tap(*replay.pending);
        replay.pending = nullptr;
        // With two steps left, the first tap sets a wait of 3 and returns true; the second empties
        // the list and returns false, so the routine ends on the frame of its last tap.
        replay.wait = replay.steps.empty() ? 0.0f : 3.0f;
        return !replay.steps.empty();
    }
    // Ids without a vehicle are passed over within one frame. With vehicles 1 and 4, the second
    // search tries 2 and 3 and stops at 4. The increment also happens on a hit, leaving nextId at
    // 5, so no id is tried twice.
    while (replay.pending == nullptr && replay.nextId <= 99) {
        replay.pending = level->GetVehicleMap().GetVehicleEntityById(replay.nextId++);
    }
    // Reached when the ids up to 99 are used up. Unlike run_ai, this end is noticed only after the
    // wait that follows the last tap.
    if (replay.pending == nullptr) return false;
    // The found vehicle stays in pending until a place is empty; nextId has already moved past it,
    // so dropping it here would skip it.
    if (!level->GetParkingQueue().IsHaveEmptyPos()) return true;
    Tap(*replay.pending);
    replay.pending = nullptr;
    replay.wait = 3.0f;
    return true;
}

// Arranges a single frame ahead. The callback arranges the next one only when StepReplay returns
// true; otherwise it frees the state and the chain ends by itself. Holding the delay in
// gReplayScope is what lets StopReplay break the chain from outside.
void Schedule() {
    gReplayScope.Add(CommonUtils::DelayFrame(1, [] {
        if (gReplay && StepReplay(*gReplay))
            Schedule();
        else
            gReplay.reset();
    }));
}

void StartReplay(std::unique_ptr<Replay> replay) {
    // Has to come first: a frame still scheduled for an earlier replay would otherwise step the
    // new one as well, giving two chains over one state.
    GMCommand::StopReplay();
    gReplay = std::move(replay);
    // run_ai lets 3 game seconds pass before its first tap, while run_path may tap on the next
    // frame.
    gReplay->wait = gReplay->path ? 0.0f : 3.0f;
    Schedule();
}

} // namespace

// The console keeps the inner lambdas, which hold only a copied function pointer or nothing. The
// two helpers capture console by reference, but they are used only during this call.
void GMCommand::Register(DebugConsole& console) {
    const auto none = [&](const char* alias, const char* description, void (*run)()) {
        console.Register(alias, description, {}, [run](const DebugConsole::Args&) { run(); });
    };
    const auto one = [&](const char* alias, const char* description, void (*run)(int32_t)) {
        console.Register(alias, description, {Type::Int},
                         [run](const DebugConsole::Args& a) { run(I(a, 0)); });
    };
    // Levels, items and the running level.
    none("w", "加载指定关卡文件", WinLevel);
    none("win", "通关当前stage", LevelPass);
    one("l", "加载指定关卡文件", EnterLevel);
    one("b", "加载指定bonus关卡文件", JumpBonusLevel);
    one("ab", "设定关卡宝箱进度", SetBoxProgress);
    one("pass_level", "胜利几关", PassLevel);
    // The argument types pick the AddItem overload: a lone count goes to all the boosters, while
    // an item id with a count grants that one item.
    console.Register("ai", "添加道具", {Type::UInt}, [](const DebugConsole::Args& a) { AddItem(U(a, 0)); });
    console.Register("add", "添加道具", {Type::Int, Type::UInt},
                     [](const DebugConsole::Args& a) { AddItem(I(a, 0), U(a, 1)); });
    none("reset", "reset道具", ResetItems);
    one("ac", "增加金币", AddCoins);
    none("reset_vip", "", ResetVip);
    none("cl", "清除挑战数据", ClearChallengeData);
    none("ol", "清除挑战数据", [] {});
    console.Register("c", "", {Type::String}, [](const DebugConsole::Args&) {});
    // Clock, A/B tests, campaign, tutorial and difficulty.
    console.Register("time_scale", "时间加速", {Type::Float},
                     [](const DebugConsole::Args& a) { SetTimeScale(std::get<float>(a[0])); });
    none("pt", "打印当前时间", PrintCurTime);
    one("timeOffset", "调时间s", TimeOffset);
    none("st", "show test", ShowTest);
    one("cg", "change group", ChangeGroup);
    one("cpt", "", SetCampaignType);
    none("clear_guide", "清除引导", ClearGuide);
    one("hard_score", "动态难度分数", SetDifficultScore);
    one("difflv", "", DifficultLevel);
    // Decoration.
    one("decorate_cg", "change_group", ChangeDecorateGroup);
    one("decorate_star", "", CollectStar);
    none("decorate_clear", "", ClearDecorate);
    none("decorate_complete", "", CompleteDecorate);
    // Events and races.
    one("piggy", "", PiggyCollect);
    one("winstreak", "", UpdateWinStreak);
    one("riseup", "", CollectRiseUp);
    one("key_challenge", "key_challenge", CollectKeyChallenge);
    one("passenger_club", "passenger_club", CollectPassengerClub);
    one("pass_new", "新pass收集", PassNewCollect);
    none("balloon", "", BalloonCompletedLevel);
    none("level_race", "", LevelRaceCompletedLevel);
    one("temple_gold", "update winstreak", TempleGold);
    one("rank_weekly", "", AddWeeklyLeaderboardScore);
    one("rank_total", "", AddTotalLeaderboardScore);
    one("hiddenlv", "", RunHiddenLV);
    one("addhidden", "", AddHiddenTool);
    one("stwin", "", AddSpaceTreasure);
    one("stlv", "", SpaceTreasureLevel);
    one("winstrnum", "", WinningStreakNum);
    none("winstreffplay", "", PlayWinningStreakEffect);
    console.Register("jungle_adventure", "", {Type::Int, Type::Int},
                     [](const DebugConsole::Args& a) { JungleAdventure(I(a, 0), I(a, 1)); });
    console.Register(
        "daily_challenge_finish_month", "", {Type::Int, Type::Int, Type::Int},
        [](const DebugConsole::Args& a) { DailyChallengeFinishMonth(I(a, 0), I(a, 1), I(a, 2)); });
    console.Register("collection_card", "", {Type::Int, Type::Int},
                     [](const DebugConsole::Args& a) { CollectionCard(I(a, 0), I(a, 1)); });
    // One number marks cards as owned in the player record; the two-number overload shows an item
    // reward through ChapRewardUI instead.
    console.Register("collection_card_num", "", {Type::Int},
                     [](const DebugConsole::Args& a) { CollectionCard(I(a, 0)); });
    // Bot replays and vibration tests.
    none("run_ai", "跑ai步骤", RunAi);
    none("run_path", "", RunPath);
    console.Register("vibrate", "", {Type::Int, Type::Int},
                     [](const DebugConsole::Args& a) { Vibrate(I(a, 0), I(a, 1)); });
    one("vc", "", VibrateClick);
    console.Register("vw", "", std::vector<Type>(6, Type::Int), [](const DebugConsole::Args& a) {
        VibrateWave(I(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), I(a, 5));
    });
}

void GMCommand::WinLevel() {
    if (GamePlayVehicle* level = PlayingLevel())
        level->WinManual();
    else
        Console().LogError("no level in play");
}

// Does the same as the w command, after toggling the console.
void GMCommand::LevelPass() {
    Console().Toggle();
    WinLevel();
}

// Moves only the position in the player record and refreshes the level text; no level is started
// here.
void GMCommand::EnterLevel(int32_t level) {
    if (level < 1) {
        Console().LogError("level " + std::to_string(level) + " does not exist (levels start at 1)");
        return;
    }
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetCurLevel(level);
    // Levels count from 1 and the index from 0, so level 12 gets index 11. The two have to be
    // changed together.
    user.SetCurLevelIndex(level - 1);
    Send(NotiName::UPDATE_LEVEL_TEXT);
}

void GMCommand::JumpBonusLevel(int32_t level) {
    RegisteredProxy<UserProxy>().SetCurBonusLevel(level);
}

void GMCommand::SetBoxProgress(int32_t boxProg) {
    RegisteredProxy<UserProxy>().SetCurBoxProgress(boxProg);
}

// Reports levels as completed without playing them. Each is still loaded, because the notification
// carries its vehicle and people totals.
void GMCommand::PassLevel(int32_t count) {
    const int32_t first = RegisteredProxy<UserProxy>().CurLevel();
    // From level 10 a count of 3 gives last = 12, so 10, 11 and 12 are passed; a count of 0 gives
    // 9 and the loop does not run. Both ends are fixed up front, so the range stays put even if a
    // completion changes the player's current level.
    const int32_t last = std::min(first + count - 1, ConstDefine::CUR_MAX_LEVEL);
    for (int32_t id = first; id <= last; ++id) {
        // A new object for each level: it is handed out as a shared pointer, so reusing one would
        // change what an earlier receiver may still hold.
        auto param = std::make_shared<GamePlayParam>();
        param->Mode = GamePlayMode::MainLevel;
        param->LevelType = static_cast<int32_t>(LevelType::Main);
        param->LevelId = id;
        param->DifficultyLevel = 2;
        param->ConsumeHeartCount = 1;
        try {
            const Level level = GamePlayVehicle::LoadLevel(LevelType::Main, id);
            param->TotalVehicleCount = GetTotalVehicleCount(level);
            param->TotalPeopleCount = GetTotalPeopleCount(level);
        } catch (const std::exception& error) {
            Console().LogError("level " + std::to_string(id) + " cannot be loaded: " + error.what());
            // The levels before this one have already been reported, so the loop is left without
            // returning and the level text is still refreshed.
            break;
        }
        Send(Commands::LEVEL_COMPLETED, param);
    }
    Send(NotiName::UPDATE_LEVEL_TEXT);
}

void GMCommand::AddItem(uint32_t num) {
    if (!FitsACount(num)) return;
    for (int32_t id : BOOSTERS)
        ItemManager::Instance().AddItem(id, static_cast<uint16_t>(num));
    // A second loop, so that the grants are all made before the first listener hears of them and
    // reads the counts.
    for (int32_t id : BOOSTERS)
        Send(NotiName::UPDATE_ITEM_INFO, id);
}

void GMCommand::AddItem(int32_t itemId, uint32_t num) {
    if (!FitsACount(num)) return;
    // A refusal by the item manager is logged and returns before the notification, so listeners
    // are not told of a change that did not happen.
    if (!ItemManager::Instance().AddItem(itemId, static_cast<uint16_t>(num))) {
        Console().LogError("item " + std::to_string(itemId) + " cannot be added");
        return;
    }
    Send(NotiName::UPDATE_ITEM_INFO, itemId);
}

void GMCommand::ResetItems() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    // Only items with a positive count are consumed. The cap keeps the cast from wrapping: 70000
    // would otherwise turn into 4464.
    for (int32_t id : BOOSTERS)
        if (const int32_t owned = user.GetItemCount(id); owned > 0)
            ItemManager::Instance().ConsumeItem(id, static_cast<uint16_t>(std::min<int32_t>(owned, 65535)));
}

void GMCommand::AddCoins(int32_t num) {
    // The amount goes whole to the player record as item 1, without the 16-bit cast that the
    // booster grants need.
    RegisteredProxy<UserProxy>().AddItem(1, num);
}

void GMCommand::ResetVip() {
    RegisteredProxy<UserProxy>().ActivePrivilege(0);
}

void GMCommand::ClearChallengeData() {
    EventManager::Send(GameEvents::ClearChallenge{});
}

void GMCommand::SetTimeScale(float timeScale) {
    // Written as a negated comparison so that NaN is refused too, since any ordered comparison
    // with NaN is false. A scale of exactly 0 is accepted.
    if (!(timeScale >= 0.0f)) {
        Console().LogError("time scale " + std::to_string(timeScale) + " is below 0");
        return;
    }
    engine::Engine::Current().GetTime().SetTimeScale(timeScale);
}

void GMCommand::PrintCurTime() {
    const std::time_t now = static_cast<std::time_t>(TimeTool::GetCurTimeStamp());
    // Converted as UTC, so the device's time zone does not shift the printed text. gmtime_r fills
    // this local value rather than a shared static one.
    std::tm utc{};
    gmtime_r(&now, &utc);
    // A date with a four-digit year takes 19 characters and the terminator, which fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    Console().Log(text);
}

// Adds to the stored offset instead of replacing it: from 0, entering 3600 twice gives 7200, and
// -7200 then returns to 0.
void GMCommand::TimeOffset(int32_t timeOffset) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    // Summed in 64 bits so that the range test sees the true total; a 32-bit signed overflow would
    // be undefined behaviour.
    const int64_t total = static_cast<int64_t>(user.TimeOffset()) + timeOffset;
    if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min()) {
        Console().LogError("time offset " + std::to_string(total) + " is out of range");
        return;
    }
    user.SetTimeOffset(static_cast<int32_t>(total));
}

// Gathers the running tests into one message, a line for each, so that a single pair of markup
// tags encloses them.
void GMCommand::ShowTest() {
    std::string text;
    for (const ABTestParam& test : ABTestManager::Instance().ProcessingABTests())
        text += "ABTestName: " + test.abTestName + " Group:" + std::to_string(test.groupId) + "\n";
    Console().Log("<color=yellow><size=30><b>" + text + "</b></size></color>");
}

void GMCommand::ChangeGroup(int32_t groupId) {
    if (groupId < 0 || groupId > 7) {
        Console().LogError("groupId too small or too big...");
        return;
    }
    ABTestManager::Instance().ChangeABTest(groupId);
    // Listed after the change, so the console shows the groups now in force.
    ShowTest();
}

// A type outside 1 to 6 is not refused: it takes the default branch, and SetCampaignType passes
// that result on as well.
std::string GMCommand::CampaignOfType(int32_t type) {
    switch (type) {
    case 1:
        return "QZ_US_Amazon_CPE_Install_241216";
    case 2:
        return "QZ_US_Amazon_CPE_AdROAS_241216";
    case 3:
        return "QZ_US_Amazon_CPE_Purchase_241216";
    case 4:
        return "QZ_US_Amazon_CPE_IAPROAS_241216";
    case 5:
        return "QZ_US_Amazon_CPE_BLDROAS_241216";
    case 6:
        return "QZ_US_Amazon_CPE_Reward_241216";
    default:
        return "";
    }
}

void GMCommand::SetCampaignType(int32_t type) {
    RegisteredProxy<UserProxy>().SetCampaign(CampaignOfType(type));
}

// Forgets which guides were completed, except that the level 21 guide is marked as ended. The list
// is emptied in place, so the save comes last.
void GMCommand::ClearGuide() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.GetSettingData().guideCompletedList.clear();
    user.SetLevel21GuideEnd(true);
    user.SaveSettingData();
}

void GMCommand::SetDifficultScore(int32_t score) {
    // The number is handed over as an amount to add, not as the new score.
    RegisteredProxy<DifficultyProxy>().AddScore(score, true);
}

void GMCommand::DifficultLevel(int32_t level) {
    RegisteredProxy<DifficultyProxy>().gmLevel = level;
}

void GMCommand::ChangeDecorateGroup(int32_t groupId) {
    if (groupId < 0 || groupId > 4) {
        Console().LogError("groupId too small or too big...");
        return;
    }
    UserProxy& user = RegisteredProxy<UserProxy>();
    // Written straight into the player record in memory; the save that follows is what keeps it.
    user.GetUserData().decorateVo.groupId = groupId;
    user.SaveUserData2Local();
}

void GMCommand::CollectStar(int32_t count) {
    // Without a proxy instance the command does nothing and logs nothing. The event commands below
    // that fetch a proxy through Instance() behave the same way.
    if (DecorateProxy* decorate = DecorateProxy::Instance()) decorate->CollectStar(count);
}

// groupId is left alone, so a group chosen with decorate_cg outlasts the clearing.
void GMCommand::ClearDecorate() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    DecorateVo& vo = user.GetUserData().decorateVo;
    vo.consumedStar = 0;
    vo.collectedStar = 0;
    vo.sceneBuildingDoneList.clear();
    vo.rewardListClaimed.clear();
    vo.showEndPopup = false;
    user.SaveUserData2Local();
}

// Marks the current scene as finished directly in the record; the star counts are not touched.
void GMCommand::CompleteDecorate() {
    DecorateProxy* decorate = DecorateProxy::Instance();
    if (decorate == nullptr) return;
    const int32_t scene = decorate->GetCurrentSceneId();
    UserProxy& user = RegisteredProxy<UserProxy>();
    DecorateVo& vo = user.GetUserData().decorateVo;
    // Ids are scene * 1000 + i, so scene 3 tries buildings 3001 to 3050 and rewards 3001 to 3009.
    // Only ids that have a table row are kept, so a scene may have fewer entries or gaps.
    std::vector<int32_t> buildings;
    for (int32_t i = 1; i <= 50; ++i)
        if (TableManager::GetDecorateBuildItemByID(scene * 1000 + i)) buildings.push_back(scene * 1000 + i);
    // The assignment replaces what was listed for this scene, so buildings finished earlier do not
    // appear twice.
    vo.sceneBuildingDoneList[scene] = std::move(buildings);
    for (int32_t i = 1; i <= 9; ++i)
        if (TableManager::GetDecorateRewardByID(scene * 1000 + i))
            vo.rewardListClaimed.push_back(scene * 1000 + i);
    user.SaveUserData2Local();
}

// Makes one call per completed level rather than one call with a total; 0 or a negative number
// makes none.
void GMCommand::PiggyCollect(int32_t completeLevels) {
    if (PiggyBankProxy* piggy = PiggyBankProxy::Instance())
        for (int32_t i = 0; i < completeLevels; ++i)
            piggy->CollectCoins(1);
}

void GMCommand::UpdateWinStreak(int32_t streak) {
    WinStreakProxy* proxy = WinStreakProxy::Instance();
    if (proxy == nullptr) return;
    // The running streak is interrupted before the new number is applied. With 0 the interruption
    // is all that happens.
    proxy->Interrupt(true);
    if (streak != 0) proxy->UpdateWinStreak(streak);
}

void GMCommand::CollectRiseUp(int32_t count) {
    if (RiseUpProxy* proxy = RiseUpProxy::Instance()) proxy->Collect(count);
}

void GMCommand::CollectKeyChallenge(int32_t count) {
    if (KeyChallengeProxy* proxy = KeyChallengeProxy::Instance()) proxy->Collect(count);
}

void GMCommand::CollectPassengerClub(int32_t count) {
    if (PassengerClubProxy* proxy = PassengerClubProxy::Instance()) proxy->Collect(count);
}

void GMCommand::PassNewCollect(int32_t count) {
    if (PassProxy* proxy = PassProxy::Instance()) proxy->Collect(count);
}

void GMCommand::BalloonCompletedLevel() {
    if (BalloonRaceActivityProxy* proxy = BalloonRaceActivityProxy::Instance()) {
        proxy->CompletedLevel();
        // Ticking by hand lets the proxy's periodic work follow at once. It has to come after
        // CompletedLevel, as an earlier tick could not take the completed level into account; the
        // level race below keeps the same order.
        proxy->Tick();
    }
}

void GMCommand::LevelRaceCompletedLevel() {
    if (LevelRaceActivityProxy* proxy = LevelRaceActivityProxy::Instance()) {
        proxy->CompletedLevel();
        proxy->Tick();
    }
}

// Unlike the winstreak command, this passes 0 on to UpdateWinStreak too, and it saves the player
// record itself.
void GMCommand::TempleGold(int32_t winStreak) {
    TempleGoldProxy* proxy = TempleGoldProxy::Instance();
    if (proxy == nullptr) return;
    proxy->Interrupt(true);
    proxy->UpdateWinStreak(winStreak);
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void GMCommand::AddWeeklyLeaderboardScore(int32_t score) {
    if (LeaderboardProxy* proxy = LeaderboardProxy::Instance()) proxy->SubmitWeeklyScore(score);
}

void GMCommand::AddTotalLeaderboardScore(int32_t score) {
    if (LeaderboardProxy* proxy = LeaderboardProxy::Instance()) proxy->SubmitTotalScore(score);
}

// This command and the three after it hold no logic of their own: the number goes out as an
// int32_t body, and its effect is up to the listeners.
void GMCommand::RunHiddenLV(int32_t id) {
    Send(NotiName::HIDDEN_TREASURE_SKIP_TO_STAGE, id);
}

void GMCommand::AddHiddenTool(int32_t num) {
    Send(NotiName::HIDDEN_TREASURE_ADD_HOE, num);
}

void GMCommand::AddSpaceTreasure(int32_t num) {
    Send(NotiName::SPACE_TREASURE_WIN_STREAK, num);
}

void GMCommand::SpaceTreasureLevel(int32_t num) {
    Send(NotiName::SPACE_TREASURE_LEVEL, num);
}

void GMCommand::WinningStreakNum(int32_t num) {
    // Changes the record in memory only; no save is made here.
    RegisteredProxy<UserProxy>().GetUserData().winningStreakVo.winningStreakNumber = num;
}

void GMCommand::PlayWinningStreakEffect() {
    Send(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
}

void GMCommand::JungleAdventure(int32_t stage, int32_t winNum) {
    // Not saved: the next save of the player record keeps it, as the event's own changes do.
    JungleAdventureVo& vo = RegisteredProxy<UserProxy>().GetUserData().jungleAdventureVo;
    vo.stage = stage;
    vo.winningStreakNumber = winNum;
    // The previous number trails by one: a winNum of 5 stores 5 and 4, while 0 stores 0 and 0
    // because max stops it going negative.
    vo.lastWinningStreakNumber = std::max(winNum - 1, 0);
    // Only stages 1 and 2 set a total; with another stage the earlier total stays.
    if (stage == 1) vo.totalWinningStreakNumber = 7;
    if (stage == 2) vo.totalWinningStreakNumber = 10;
}

void GMCommand::DailyChallengeFinishMonth(int32_t year, int32_t month, int32_t num) {
    // A day the month does not have would be saved as a won challenge that can never be shown.
    if (month < 1 || month > 12 || year < 1) {
        Console().LogError("there is no month " + std::to_string(month) + " of " + std::to_string(year));
        return;
    }
    // The month is checked before it reaches GetDays. For February 2023 a num of 28 passes and 29
    // is refused.
    if (const int days = TimeTool::GetDays(year, month); num > days) {
        Console().LogError(std::to_string(year) + "-" + std::to_string(month) + " has only " +
                           std::to_string(days) + " days, not " + std::to_string(num));
        return;
    }
    DailyChallengeProxy* proxy = DailyChallengeProxy::Instance();
    if (proxy == nullptr) return;
    // FinishMonth receives only the number, so the proxy has to be given its year and month first.
    proxy->SetYear(year);
    proxy->SetMonth(month);
    proxy->FinishMonth(num);
}

void GMCommand::CollectionCard(int32_t num) {
    const auto* cards = TableManager::GetPackItemConfig();
    UserProxy& user = RegisteredProxy<UserProxy>();
    auto& owned = user.GetUserData().collectionCardVo.collectionCard;
    // Anything below 2, negative numbers included, counts as one card.
    const int32_t count = num < 2 ? 1 : num;
    int32_t walked = 0;
    if (cards != nullptr)
        for (const Tab_PackItemConfig& card : *cards) {
            // Counts table rows, owned or not, rather than new cards: with a count of 3 and the
            // first row owned, only rows 2 and 3 are added. The comparison uses the value before
            // the increment, so the loop stops on the fourth row.
            if (walked++ == count) break;
            // Cards already owned keep their entry, so this does not mark them as new again.
            if (!owned.count(card.Id)) {
                CardInfoVo info;
                info.cardID = card.Id;
                info.isNew = true;
                owned.emplace(card.Id, info);
            }
        }
    user.SaveUserData2Local();
}

void GMCommand::CollectionCard(int32_t itemID, int32_t itemNum) {
    if (itemNum < 1 || itemNum > std::numeric_limits<uint16_t>::max()) {
        Console().LogError("count " + std::to_string(itemNum) + " is out of range (1 to 65535)");
        return;
    }
    RewardDataWrapper reward(ItemList{{itemID, itemNum}}, false);
    // Set before the move below, which gives the wrapper up to the popup.
    reward.isHaveExtra = true;
    ChapRewardUI::Show(std::move(reward), "prefab_collection_card_stars_view");
}

void GMCommand::RunAi() {
    CustomParam* custom = CustomParam::Instance();
    // The parameter object or the recording inside it may be absent; both cases end in the same
    // message.
    const AIController* recorded = custom ? custom->aiParam.Get() : nullptr;
    if (recorded == nullptr) {
        Console().LogError("no recorded bot play to replay");
        return;
    }
    if (PlayingLevel() == nullptr) {
        Console().LogError("no level in play");
        return;
    }
    auto replay = std::make_unique<Replay>();
    // Copied, because the replay erases steps as it goes while the recording has to stay whole for
    // another run.
    replay->steps = recorded->aiRecordStage0.Steps;
    StartReplay(std::move(replay));
}

// Needs no recording: vehicles are tapped in ascending id order, starting from 1.
void GMCommand::RunPath() {
    if (PlayingLevel() == nullptr) return;
    auto replay = std::make_unique<Replay>();
    replay->path = true;
    StartReplay(std::move(replay));
}

// Cancels the scheduled frame, then frees the state it would have used. StartReplay also calls
// this when nothing is running.
void GMCommand::StopReplay() {
    gReplayScope.Cancel();
    gReplay.reset();
}

bool GMCommand::IsReplaying() {
    return gReplay != nullptr;
}

namespace {

// The vibration tests play only with vibration on, on a phone.
bool MayVibrate() {
    // The player record may not exist yet, so the pointer is tested before the setting is read.
    const UserProxy* user = UserProxy::Instance();
    return user && user->VibrateOpened() && platform::Platform::Device().IsMobile();
}

} // namespace

void GMCommand::Vibrate(int32_t strength, int32_t milliseconds) {
    if (!MayVibrate()) return;
    // Android can control the strength of a vibration from API level 26 on. Below that only the
    // duration is used and strength is dropped.
    if (platform::Platform::Device().ApiLevel() > 25)
        platform::Platform::Vibration().PlayOneShot(milliseconds, strength);
    else
        platform::Platform::Vibration().Vibrate(milliseconds);
}

void GMCommand::VibrateClick(int32_t val) {
    // Android's predefined effects begin at API level 29; on older systems the command does
    // nothing.
    if (MayVibrate() && platform::Platform::Device().ApiLevel() > 28)
        platform::Platform::Vibration().PlayPredefined(val);
}

// The first three numbers are the timings. In Android's waveform convention a repeat index of -1
// plays the pattern once.
void GMCommand::VibrateWave(int32_t val, int32_t val2, int32_t val3, int32_t val4, int32_t val5,
                            int32_t val6) {
    (void)val4;
    (void)val5;
    (void)val6;
    // The vibration service plays timings only; the amplitudes have nowhere to go.
    if (MayVibrate() && platform::Platform::Device().ApiLevel() > 25)
        platform::Platform::Vibration().PlayPattern({val, val2, val3}, -1);
}

} // namespace merrowin
