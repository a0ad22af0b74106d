#pragma once

// A headless board scene for the scene-object tests: the board templates registered in a test engine,
// a level in play with its scene root from the pool, a user-interface camera, and logs of the label
// notifications and of the gameplay events sent.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BaseEntity.h"
#include "level/BoardOverlay.h"
#include "level/BoardPrefabs.h"
#include "level/GamePlayVehicleObj.h"
#include "level/Level.h"
#include "level/LevelFlattening.h"
#include "level/VehicleMap.h"
#include "level/VehiclePassengerEntity.h"
#include "shell/GameFacade.h"
#include "support/ShippedAssets.h"
#include "support/TempDir.h"
#include "ui/framework/UIManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace merrowin::testing {

// The cells of a fixture level, flattened, and a colour queue cycling through colours 1 to 10.
struct FixtureCells {
    std::vector<LevelCell> cells;
    std::vector<int32_t> colours;

    explicit FixtureCells(const std::string& file) {
        const std::string json =
            test::ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / file);
        Level level = Level::FromJson(json, file);
        cells = SortPathIndex(level);
        for (const LevelCell& cell : cells)
            if (VehicleMap::TakesColour(cell.category))
                colours.push_back(static_cast<int32_t>(colours.size() % 10) + 1);
    }

    // A fresh board of the level with its scene objects under `parent`.
    std::unique_ptr<VehicleMap> Fill(engine::Transform* parent, engine::Camera* camera) const {
        BaseEntity::IdIndex = 1;
        auto board = std::make_unique<VehicleMap>();
        board->FillEntities(cells, colours);
        board->FillObjects(parent, camera);
        return board;
    }
};

struct SentNotification {
    std::string name;
    int frame;
    std::any body;
};

class BoardSceneTest : public ::testing::Test {
protected:
    BoardSceneTest() {
        BaseEntity::IdIndex = 1;
        VehiclePassengerEntity::IdIndex = 1;
        BoardPrefabs::Register(engine.GetPrefabs(), {1});
        GameFacade::Instance();
        GameFacade::SetNotificationTrace([this](const engine::INotification& n) {
            if (n.GetName().starts_with("create_"))
                notifications.push_back({n.GetName(), engine.GetTime().FrameCount(), n.GetBody()});
        });
        EventManager::Register<GamePlayEvent::ClickVehicle>()
            .Subscribe([this](const GamePlayEvent::ClickVehicle& e) { clickedVehicles.push_back(e.Vehicle); })
            .AddTo(subscriptions);
        EventManager::Register<GamePlayEvent::ClickPassenger>()
            .Subscribe(
                [this](const GamePlayEvent::ClickPassenger& e) { clickedPassengers.push_back(e.Passenger); })
            .AddTo(subscriptions);
        engine::GameObject& ui = engine::GameObject::Create("uiCamera");
        uiCamera = &ui.AddComponent<engine::Camera>();
        uiCamera->SetSpace(engine::DrawSpace::UI);
        UIManager::Instance().SetUICamera(uiCamera);
    }
    ~BoardSceneTest() override {
        StopLevel();
        subscriptions.Dispose();
        EventManager::Clear();
        GameFacade::SetNotificationTrace(nullptr);
        UIManager::Instance().SetUICamera(nullptr);
        GamePlayAnimationParam::Instance() = savedTuning;
    }

    // A level in play with the scene root from its pool.
    GamePlayVehicleObj& StartLevel() {
        sceneRoot = PoolManager::Instance()
                        ->Take(GamePlayVehicleObj::POOL_PATH, 1)
                        ->GetComponent<GamePlayVehicleObj>();
        level.SetGamePlayObj(sceneRoot);
        sceneRoot->SetGamePlay(&level);
        GameManager::Instance().Register(&level);
        return *sceneRoot;
    }
    void StopLevel() { GameManager::Instance().Dispose(); }

    // Makes the asset layer report something at the path, as the asset tree would for a file.
    static void ProvideAsset(const std::string& path) {
        engine::AssetBundleManager::Instance().Register(path, std::make_shared<engine::Texture>(path));
    }
    static std::string TexturePathOf(const engine::MeshRenderer* renderer) {
        const engine::Texture* texture = renderer ? renderer->GetMaterial().GetTexture("_BaseMap") : nullptr;
        return texture ? texture->Path() : "(none)";
    }
    std::vector<std::string> NotificationNames() const {
        std::vector<std::string> names;
        for (const SentNotification& n : notifications)
            names.push_back(n.name);
        return names;
    }

    GamePlayAnimationParam savedTuning = GamePlayAnimationParam::Instance();
    test::ShippedAssets assets; // the board's art, read when the templates are registered
    engine::TestEngine engine;
    engine::Camera* uiCamera = nullptr;
    GamePlayVehicle level;
    GamePlayVehicleObj* sceneRoot = nullptr;
    std::vector<SentNotification> notifications;
    std::vector<VehicleEntity*> clickedVehicles;
    std::vector<VehiclePassengerEntity*> clickedPassengers;
    engine::CompositeDisposable subscriptions;
};

} // namespace merrowin::testing
