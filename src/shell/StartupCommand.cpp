/*
 * Runs the start-up as a chain of callbacks: Execute prepares saving and starts the pools and the
 * table load, TablesLoaded checks the tables and brings up proxies and services, and AtlasesLoaded
 * reports the last progress. Each step asks the loader for the next one, so a step that fails
 * simply leaves the rest unrun. Failures end in Stop, which shows the reason on the loading page.
 */
#include "shell/StartupCommand.h"

#include "engine/Engine.h"
#include "engine/save/SaveFile.h"
#include "services/ABTestManager.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameFacade.h"
#include "shell/GameProxy.h"
#include "shell/LevelWinBox.h"
#include "shell/LoadingPage.h"
#include "shell/LoadingPageMediator.h"
#include "shell/NotiName.h"
#include "shell/PathDefine.h"
#include "shell/SaveGameProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <exception>
#include <stdexcept>

namespace merrowin {
namespace {

// Not owned: whoever sets it keeps it alive while it is in use. Null selects the game's own
// loader.
IStartupLoads* gLoads = nullptr;

GameFacade& Facade() {
    return GameFacade::Instance();
}

void ReportProgress(float increment) {
    Facade().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, increment);
}

// The chain stops; the loading page shows why.
void Stop(const std::string& reason) {
    auto* mediator = Facade().RetrieveMediator<LoadingPageMediator>(LoadingPageMediator::NAME);
    LoadingPage* page = mediator ? mediator->ViewAs<LoadingPage>() : nullptr;
    // Without a loading page there is nowhere to show the reason, so it is thrown on to the
    // caller, even out of a Guarded step.
    if (page == nullptr) throw std::runtime_error(reason);
    page->ShowStartupError(reason);
}

// A step of the chain that throws stops the chain.
template <class Step> auto Guarded(Step step) {
    // The step is moved into the returned callable because a loader may run it after the function
    // that wrapped it has returned. Only exceptions derived from std::exception are caught.
    return [step = std::move(step)] {
        try {
            step();
        } catch (const std::exception& failure) {
            Stop(failure.what());
        }
    };
}

// Saves that fail are logged by the save layer; the player hears of it once a run.
void WriteSavesBehindTheFrames() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // With no current engine the whole setup is skipped, including the early key preparation,
    // which Load can do without.
    if (engine == nullptr) return;
    engine::SaveFile::WriteBehind(*engine);
    engine::SaveFile::HoldWrites();
    SaveGameProxy::PrepareSnapKey();
    // The handler outlives this function, so the flag is shared on the heap; copies of the handler
    // also see the same flag.
    auto told = std::make_shared<bool>(false);
    engine::SaveFile::SetWriteFailureHandler([told](const std::string&) {
        if (*told) return;
        *told = true;
        UIManager::Instance().PushMessage(I18N::T(StartupCommand::SAVE_FAILED_TIPS));
    });
}

} // namespace

// Returns the previous loader so that a caller can put it back afterwards; passing null returns to
// the game's own.
IStartupLoads* StartupCommand::UseLoads(IStartupLoads* loads) {
    IStartupLoads* previous = gLoads;
    gLoads = loads;
    return previous;
}

IStartupLoads& StartupCommand::Loads() {
    static GameStartupLoads game;
    return gLoads != nullptr ? *gLoads : game;
}

void StartupCommand::Execute(const engine::INotification&) {
    // Comes first so that the failure handler is in place before later steps save anything.
    WriteSavesBehindTheFrames();
    ReportProgress(PROGRESS_START);
    Loads().InitPool([] { ReportProgress(PROGRESS_POOLS); });
    LoadTablesFormBundle(Guarded(TablesLoaded));
}

void StartupCommand::LoadTables(std::function<void()> tableLoaded) {
    // Runs the caller's callback instead of TablesLoaded and without Guarded, so an exception from
    // it goes to the loader and not to Stop. A failed load still ends in Stop.
    LoadTablesFormBundle(std::move(tableLoaded));
}

void StartupCommand::LoadTablesFormBundle(std::function<void()> tableLoaded) {
    Loads().LoadTables(std::string(PathDefine::TABLE_PATH_PRE) + "/" +
                           std::string(ConstDefine::TABLE_CONFIG_NAME),
                       std::move(tableLoaded), Stop);
}

void StartupCommand::TablesLoaded() {
    // A setting the difficulty rules read by position is checked here, before anything uses it.
    DifficultyConfig::Check(*TableManager::GetTableInstance());
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    // Caught by the Guarded wrapper around this step, so the text reaches the loading page and no
    // proxy is initialised.
    if (config == nullptr) throw std::runtime_error("the table file has no global configuration");
    // A bad level-box ladder is only reported: the win window then shows its stars instead.
    LevelWinBox::CheckConfig(config->LevelWinReward);
    // Set before the proxies are initialised, so code running from there on reads the limits of
    // the loaded table.
    ConstDefine::CUR_MAX_LEVEL = config->MainLineMaxLevel;
    ConstDefine::CUR_MAX_BONUS_LEVEL = config->BonusLevelMaxLevel;

    Facade().SendNotification(Commands::INIT_PROXIES);
    RegisteredProxy<UserProxy>().Init();
    GameLogInit();
    ABTestManager::Instance().Init();
    ABTestManager::Instance().CheckOutofDataABTests();
    GameAdsManager::Instance().InitAdsManager();
    RequestNotificationPermission();
    ReportProgress(PROGRESS_SERVICES);
    Loads().PreloadSpriteAtlas(Guarded(AtlasesLoaded));
}

void StartupCommand::AtlasesLoaded() {
    // Memory is released as it goes; there is nothing to collect.
    ReportProgress(PROGRESS_ATLASES);
}

void StartupCommand::RequestNotificationPermission() {
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr || user->PopNoti()) return;
    // Marked before the request goes out, so the player is asked once, whatever the answer.
    user->SetPopNoti(true);
    NativeManager::RequestNotificationPermissionOnAndroid13();
}

void StartupCommand::GameLogInit() {
    GameLogManager::Instance().Init();
}

} // namespace merrowin
