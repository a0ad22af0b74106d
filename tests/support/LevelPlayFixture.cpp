/*
 * Plays one level at a time inside a test world. The constructor loads tables with thirty
 * main-level rows and registers the board prefabs. Both ways of starting a level meet in Start,
 * which ends the level in play, writes the new level file, and creates and registers the
 * controller before initialising it. Tests then advance the engine and look up entities and their
 * scene objects. EndLevel serves Start as well as the destructor, so it has to work with nothing
 * in play.
 */
#include "support/LevelPlayFixture.h"

#include "engine/assets/AssetBundleManager.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "level/BoardPools.h"
#include "level/BoardPrefabs.h"
#include "level/GamePlayVehicleObj.h"
#include "level/Level.h"
#include "level/LevelCodec.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "shell/CustomParam.h"
#include "support/LevelConfigRow.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin::test {

LevelPlayFixture::LevelPlayFixture() {
    // The game's own tuning, whatever an earlier test of the same program left loaded.
    GamePlayAnimationParam::Instance() = GamePlayAnimationParam::BuiltIn();
    tables = BaseTables();
    tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
    tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
    tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
    // The base tables have no levelconfig, so this creates it; the loop fills in Ids 100 to 3000.
    tables["levelconfig"] = nlohmann::json::array();
    for (int32_t level = 1; level <= 30; ++level)
        tables["levelconfig"].push_back(LevelRow(level));
    // The base class constructor has already loaded the bare tables. Loading again before
    // StartUser lets the user's Init run with the level rows in place.
    LoadTables(tables);
    StartUser();
    engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
    BoardPrefabs::Register(engine.GetPrefabs(), BoardPrefabs::THEME_IDS);
    UIManager::Instance().Init();
}

LevelPlayFixture::~LevelPlayFixture() {
    // Runs first, while the engine and tables of the base fixture still exist.
    EndLevel();
    EventManager::Clear();
    UIManager::Instance().SetUICamera(nullptr);
    engine::AssetBundleManager::Instance().SetAssetRoot({});
    // mSavedTuning took its copy in its member initialiser, before the constructor body installed
    // the built-in tuning.
    GamePlayAnimationParam::Instance() = mSavedTuning;
}

// Level 7 gets Id 700. The weight columns are strings holding JSON text, not JSON arrays.
nlohmann::json LevelConfigRow(int32_t levelId, int32_t freeSlots) {
    return {{"Id", levelId * 100},
            {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
            {"CarColorWeights", "[3,4,2,1]"},
            {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
            {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
            {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
            {"FreeCarPlace", freeSlots},
            {"LevelSeed", 5417}};
}

nlohmann::json LevelPlayFixture::LevelRow(int32_t levelId) {
    return LevelConfigRow(levelId);
}

// The row must have an Id. A match is replaced whole, not merged, so a column left out of the new
// row is gone.
void LevelPlayFixture::SetLevelRow(const nlohmann::json& row) {
    nlohmann::json& rows = tables["levelconfig"];
    const auto same =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r["Id"] == row["Id"]; });
    if (same == rows.end())
        rows.push_back(row);
    else
        *same = row;
    LoadTables(tables);
}

void LevelPlayFixture::SetScreen(int width, int height) {
    engine.GetScreen().SetResolution(width, height);
    // The casts keep the fraction: 1080 by 1920 gives about 1.78, where integer division would
    // give 1.
    CustomParam::Instance()->screenRatio = static_cast<float>(height) / static_cast<float>(width);
}

void LevelPlayFixture::WriteLevel(int32_t levelId, const nlohmann::json& level, LevelType type) {
    assets.Write(Level::GetLevelPath(type, levelId),
                 LevelCodec::Encode(level.dump(), LevelCodec::GetLevelKey()));
}

GamePlayVehicle& LevelPlayFixture::StartLevel(int32_t levelId, const nlohmann::json& level,
                                              GamePlayMode mode) {
    return Start(levelId, level, mode, true);
}

GamePlayVehicle& LevelPlayFixture::StartHeadlessLevel(int32_t levelId, const nlohmann::json& level,
                                                      GamePlayMode mode) {
    return Start(levelId, level, mode, false);
}

GamePlayVehicle& LevelPlayFixture::Start(int32_t levelId, const nlohmann::json& level, GamePlayMode mode,
                                         bool withScene) {
    EndLevel();
    // Only the daily challenge reads a challenge file; every other mode uses the main levels.
    const LevelType type = mode == GamePlayMode::DailyChallengeLevel ? LevelType::Challenge : LevelType::Main;
    WriteLevel(levelId, level, type);
    if (withScene) {
        engine::GameObject* root = PoolManager::Instance()->Take(GamePlayVehicleObj::POOL_PATH, 1);
        if (!root) throw std::logic_error("the scene root template is not registered");
        root->GetTransform().SetPosition(glm::vec3(0.0f));
        sceneRoot = root->GetComponent<GamePlayVehicleObj>();
    }
    // In a headless start sceneRoot is null here, because EndLevel reset it above.
    gamePlay = std::make_unique<GamePlayVehicle>(sceneRoot);
    GameManager::Instance().Register(gamePlay.get());
    // The step reads gamePlay through this on each update, so it has to be disposed before the
    // controller is destroyed.
    if (!withScene)
        mHeadlessStep = engine.AddSystem(engine::EnginePhase::Update,
                                         [this] { gamePlay->Update(engine.GetTime().DeltaTime()); });
    auto param = std::make_shared<GamePlayParam>();
    param->Mode = mode;
    param->LevelType = static_cast<int32_t>(type);
    param->LevelId = levelId;
    gamePlay->Initialize(param);
    // The reference is good until EndLevel or the next start destroys the controller.
    return *gamePlay;
}

void LevelPlayFixture::EndLevel() {
    // The headless step goes first, so that no frame can call into a controller that is gone.
    mHeadlessStep.Dispose();
    if (gamePlay) gamePlay->Dispose();
    gamePlay.reset();
    if (sceneRoot) {
        sceneRoot->Clear();
        BoardPools::Return(GamePlayVehicleObj::POOL_PATH, sceneRoot->GetGameObject());
        // Keeps a second EndLevel from returning the same root to the pool twice.
        sceneRoot = nullptr;
    }
    GameManager::Instance().Dispose();
}

void LevelPlayFixture::Step(int frames) {
    engine.Frames(frames);
}

void LevelPlayFixture::StepSeconds(float seconds) {
    engine.Seconds(seconds);
}

// The limit counts engine time, not wall time. With maxSeconds 0 the condition is checked once and
// no frame runs.
bool LevelPlayFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const double end = engine.GetTime().UnscaledTime() + maxSeconds;
    while (!done()) {
        if (engine.GetTime().UnscaledTime() >= end) return false;
        engine.Frame();
    }
    return true;
}

VehicleEntity* LevelPlayFixture::FindVehicle(int32_t id) const {
    return gamePlay ? gamePlay->GetVehicleById(id) : nullptr;
}

// The cast gives null both for an entity without an object and for an object of another type.
VehicleObject* LevelPlayFixture::ObjectOf(const VehicleEntity& vehicle) {
    return dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
}

VehiclePassengerObject* LevelPlayFixture::ObjectOf(const VehiclePassengerEntity& passenger) {
    return dynamic_cast<VehiclePassengerObject*>(passenger.PassengerObject);
}

glm::vec3 LevelPlayFixture::WorldPosOf(const VehicleEntity& vehicle) const {
    const VehicleObject* object = ObjectOf(vehicle);
    return object ? object->GetTransform().Position() : vehicle.WorldPos;
}

std::optional<glm::vec3> LevelPlayFixture::WorldPosOf(const VehiclePassengerEntity& passenger) const {
    const VehiclePassengerObject* object = ObjectOf(passenger);
    if (!object) return std::nullopt;
    return object->GetTransform().Position();
}

// Uses WorldPosOf, so a vehicle without a scene object is projected from its board position.
std::optional<glm::vec3> LevelPlayFixture::ScreenPosOf(const VehicleEntity& vehicle) const {
    return gamePlay ? gamePlay->WorldPosToScreenPos(WorldPosOf(vehicle)) : std::nullopt;
}

} // namespace merrowin::test
