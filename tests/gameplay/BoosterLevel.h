/*
 * Writes each level as an encoded file under a temporary asset root and has the game load it from
 * there by its id. The constructor prepares the tables, the user and the asset root; Play then
 * builds the cells and starts the level, and the board, slot and line helpers need that level to
 * exist. The tables stay in a member, so a test can change the level's row and load the whole set
 * again. Vehicles that leave the board pass into the fixture's ownership, because the parking
 * slots hold them by reference.
 */
#pragma once

// A level of plain vehicles in a column, each with a free way out, started headless on a player with
// the booster items of the test tables; vehicles can be parked in slots by hand.

#include "../shell/PlayerFixture.h"
#include "engine/assets/AssetBundleManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/LevelCodec.h"
#include "level/VehicleEntity.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace merrowin::test {

// The defaults describe a four-seat vehicle of colour 1, so an empty spec is enough for a test
// that needs any vehicle at all. ambulanceStep is read only when ambulance is set.
struct VehicleSpec {
    VehicleCategory category = VehicleCategory::Vehicle4;
    int32_t color = 1;
    bool VIPSeat = false;
    bool ambulance = false;
    int32_t ambulanceStep = 0;
};

class BoosterLevel : public PlayerFixture {
protected:
    static constexpr int32_t LEVEL_ID = 3;
    TempDir assets;
    // Kept whole because LoadTables takes the full set: SetFreeCarPlace replaces one table in it
    // and loads everything again.
    nlohmann::json tables = BaseTables();
    // Vehicles taken off the board by Park, kept alive for the slots that borrow them.
    std::vector<std::unique_ptr<VehicleEntity>> offBoard;
    // Declared after offBoard, so even plain member destruction would end the level before the
    // vehicles its slots borrow.
    std::unique_ptr<GamePlayVehicle> gamePlay;

    BoosterLevel() {
        tables["item"].push_back({{"Id", 15}, {"ItemType", 10}, {"Price", 900}});
        tables["item"].push_back({{"Id", 16}, {"ItemType", 10}, {"Price", 900}, {"Value1", 30}});
        tables["item"].push_back({{"Id", 24}, {"ItemType", 24}, {"Price", 140}});
        tables["item"].push_back({{"Id", 25}, {"ItemType", 25}, {"Price", 160}});
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
        tables["globalconfig"][0]["ShufflePassengerParam"] = "[[0,1],[1,3],[2,5],[0,9]]";
        tables["globalconfig"][0]["ReviveCardiffControl"] = "[[50,2],[100,8]]";
        // This call also loads the tables, so the item and config changes above have to come
        // before it.
        SetFreeCarPlace(5);
        StartUser();
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
    }
    // GameManager disposes of the level while the object still exists, and only then is it
    // deleted. A test that did not call Play has nothing to dispose of. The asset root is cleared
    // here because the temporary directory goes with the members, after this body.
    ~BoosterLevel() override {
        if (gamePlay) GameManager::Instance().Dispose();
        gamePlay.reset();
        engine::AssetBundleManager::Instance().SetAssetRoot({});
    }

    // Replaces the whole level table by a single row, whose Id is the level id times 100: 300 for
    // level 3.
    void SetFreeCarPlace(int32_t slots, int32_t timerSeconds = 0) {
        tables["levelconfig"] = nlohmann::json::array({{{"Id", LEVEL_ID * 100},
                                                        {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
                                                        {"CarColorWeights", "[3,4,2,1]"},
                                                        {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
                                                        {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
                                                        {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
                                                        {"FreeCarPlace", slots},
                                                        {"TimerLeveltime", timerSeconds},
                                                        {"LevelSeed", 5417}}});
        LoadTables(tables);
    }

    // Every vehicle stands in its own row, facing the open side of the board; other cells (garages,
    // tunnels, lights) are added as given.
    GamePlayVehicle& Play(const std::vector<VehicleSpec>& vehicles, GamePlayMode mode = GamePlayMode::MainLevel,
                          const nlohmann::json& otherCells = nlohmann::json::array()) {
        // The given cells come first and the vehicles are numbered after them: with two other
        // cells the first vehicle gets pathIndex 3. Callers that number their own cells from 1
        // therefore keep the indexes unique. Vehicle rows are 2, 5, 8 and so on.
        nlohmann::json cells = otherCells;
        int32_t row = 2;
        for (size_t i = 0; i < vehicles.size(); ++i) {
            const VehicleSpec& v = vehicles[i];
            nlohmann::json cell = {{"category", static_cast<int32_t>(v.category)},
                                   {"x", 2},
                                   {"y", row},
                                   {"angle", 0},
                                   {"pathIndex", static_cast<int32_t>(cells.size()) + 1},
                                   {"colorIndex", v.color}};
            if (v.VIPSeat) cell["VIPSeat"] = true;
            if (v.ambulance) {
                cell["ambulance"] = true;
                cell["ambulanceParam"] = {{"step", v.ambulanceStep}};
            }
            cells.push_back(cell);
            row += 3;
        }
        // The file must be in place before Initialize, and its name has to carry the same id as
        // the parameter below.
        assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/" + std::to_string(LEVEL_ID) + ".json",
                     LevelCodec::Encode(nlohmann::json{{"cells", cells}}.dump(), LevelCodec::GetLevelKey()));
        auto param = std::make_shared<GamePlayParam>();
        param->Mode = mode;
        param->LevelId = LEVEL_ID;
        // A second Play in one test deletes the earlier level at this assignment, so references
        // taken from that level are no longer valid.
        gamePlay = std::make_unique<GamePlayVehicle>();
        GameManager::Instance().Register(gamePlay.get());
        gamePlay->Initialize(param);
        return *gamePlay;
    }

    // An index past the end throws. Park takes vehicles out of this list, so fetch the references
    // a test needs before parking.
    VehicleEntity& BoardVehicle(size_t index) const {
        return *gamePlay->GetVehicleMap().VehicleEntities().at(index);
    }

    // Takes a board vehicle into the first free slot, with `seated` passengers from the head of line 1.
    VehicleEntity& Park(VehicleEntity& vehicle, int32_t seated = 0) {
        // Ownership moves from the board to offBoard. The reference handed back points to the
        // vehicle itself, so it stays valid when the vector grows.
        offBoard.push_back(gamePlay->GetVehicleMap().RemoveVehicle(vehicle));
        VehicleEntity& parked = *offBoard.back();
        ParkingQueue& slots = gamePlay->GetParkingQueue();
        parked.PlatformIndex = slots.GetAndLockPlatformIndex();
        slots.AddEntity(parked);
        VehiclePassengerQueue& lines = gamePlay->PassengerQueue();
        for (int32_t i = 0; i < seated; ++i) {
            // The line must hold at least `seated` passengers, since the head is dereferenced
            // unchecked. It is taken before the pop moves the line on, and it boards whatever its
            // colour.
            VehiclePassengerEntity& passenger = *lines.GetFirstPassenger();
            lines.PopPassenger(true);
            parked.PassengerGetOn(passenger);
        }
        return parked;
    }

    int32_t Items(int32_t itemId) const { return UserProxy::Instance()->GetItemCount(itemId); }
    // Sets an absolute count by spending all that is there and adding the new amount. Item 1 is
    // the coin balance, so this sets coins too.
    void SetItems(int32_t itemId, int32_t count) {
        UserProxy& user = *UserProxy::Instance();
        user.ConsumeItem(itemId, user.GetItemCount(itemId));
        user.AddItem(itemId, count);
    }
    // The newest message still in the queue, or an empty string when there is none.
    std::string LastToast() const {
        const auto& queue = UIManager::Instance().FloatMessageQueue();
        return queue.empty() ? std::string() : queue.back();
    }
    size_t ToastCount() const { return UIManager::Instance().FloatMessageQueue().size(); }
    bool ShopOpen() const { return UIManager::Instance().GetUI<ShopView>() != nullptr; }
};

} // namespace merrowin::test
