#include "LevelPlay.h"

#include "UiTap.h"
#include "engine/Engine.h"
#include "framework/EventManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BlockInputEventListener.h"
#include "level/VehicleObject.h"
#include "shell/Commands.h"
#include "shell/GameFacade.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeView.h"

#include <stdexcept>
#include <utility>

namespace merrowin::app {

LevelPlay::LevelPlay(std::int32_t level, std::optional<std::vector<TapStep>> taps)
    : mLevel(level), mTaps(std::move(taps)) {}

void LevelPlay::OnNotification(std::string_view name) {
    if (!mStarted || !mTaps || mResult) return;
    if (name == Commands::LEVEL_COMPLETED) mResult = EXIT_WON;
    if (name == Commands::LEVEL_LOSE) mResult = EXIT_LOST;
}

void LevelPlay::MovePlayer() {
    // The player is moved to the level, so it comes with that player's difficulty and the row's seed.
    UserProxy* user = UserProxy::Instance();
    if (mMoved || !user) return;
    user->SetCurLevel(mLevel);
    mMoved = true;
}

void LevelPlay::Start() {
    MovePlayer();
    mStarted = true;
    // A new player's boot has already started the level the player was moved to: once is enough, or
    // a second heart would be taken.
    if (!GameManager::Instance().CurrentGamePlay()) {
        // As the home page's start button does: the home screen goes first, so that the level screen
        // is the only window while the level runs (its timer runs only then).
        UIManager& ui = UIManager::Instance();
        ui.CloseUIWindow(UIManager::MAIN_BG_VIEW, false);
        ui.CloseUIWindow(std::string_view("Vantorel.UI.HomePageUI"), false);
        ui.CloseUIWindow<MainChromeView>(false);
        GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
    }
    const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    if (!gamePlay || gamePlay->PlayParam().LevelId != mLevel)
        throw std::runtime_error("main level " + std::to_string(mLevel) +
                                 " cannot start (see the log above)");
}

bool LevelPlay::IsIdle(const GamePlayVehicle& gamePlay) {
    // Nothing runs but boarding checks: no drive, bump, departure, walk or booster.
    const ParallelCommand& commands = gamePlay.Commands();
    return commands.Count() == commands.CountOf<CheckPassengerGetOnCommand>() &&
           gamePlay.DrivingToPlatformList().empty() && gamePlay.GettingOnPassengerDict().empty();
}

void LevelPlay::Play(GamePlayVehicle& gamePlay, const TapStep& step) {
    if (!step.word.empty()) {
        TapWords().find(step.word)->second();
        return;
    }
    VehicleEntity* vehicle = gamePlay.GetVehicleEntityOnMapById(step.vehicle);
    if (!vehicle)
        throw std::runtime_error("tap file line " + std::to_string(step.line) + ": no vehicle " +
                                 std::to_string(step.vehicle) + " on the board");
    // The tap as the vehicle's own tap listener makes it.
    if (auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj());
        object && object->InputEventListener())
        object->InputEventListener()->OnPointerClick();
    else
        EventManager::Send(GamePlayEvent::ClickVehicle{vehicle});
}

std::string LevelPlay::Unfinished() const {
    std::string text =
        std::to_string(mTaps ? mTaps->size() - mNext : 0) + " steps of the tap file not played";
    if (const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay())
        text += "; " + std::to_string(gamePlay->GetVehicleMap().GetRemainingCount()) +
                " vehicles on the board, " + std::to_string(gamePlay->GetParkingQueue().GetVehicleCount()) +
                " parked, " + std::to_string(gamePlay->DrivingToPlatformList().size()) + " driving, " +
                std::to_string(gamePlay->PassengerQueue().RemainingCount()) + " passengers waiting";
    return text;
}

void LevelPlay::PressUi(const TapStep& step) {
    const std::string why = PressWidget(step.uiPath);
    if (why.empty()) {
        ++mNext;
        mUiWaited = 0;
        return;
    }
    if (++mUiWaited < UI_WAIT_FRAMES) return;
    throw std::runtime_error("tap file line " + std::to_string(step.line) + ": ui " + step.uiPath + ": " +
                             why + " at frame " +
                             std::to_string(engine::Engine::Current().GetTime().FrameCount()) + " (waited " +
                             std::to_string(UI_WAIT_FRAMES) + " frames)");
}

void LevelPlay::AfterFrame(bool booted) {
    if (Finished()) return;
    // Before the main scene loads, so that a new player's boot starts this level rather than level 1.
    if (!booted) return MovePlayer();
    if (!mStarted) return Start();
    GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    // Without its scene root (no scene templates) nothing else steps the level.
    if (gamePlay && !mResult && !gamePlay->GamePlayObj())
        gamePlay->Update(engine::Engine::Current().GetTime().DeltaTime());
    if (UiStepNext()) return PressUi((*mTaps)[mNext]);
    if (!gamePlay || mResult || !mTaps || mNext >= mTaps->size()) return;
    if (gamePlay->Result() != GamePlayResult::None || !IsIdle(*gamePlay)) return;
    Play(*gamePlay, (*mTaps)[mNext++]);
}

} // namespace merrowin::app
