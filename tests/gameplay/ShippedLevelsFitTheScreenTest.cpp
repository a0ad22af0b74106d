// Every shipped main level, set up on the phone screens we lay out for, shows its whole board: the
// rectangle of every vehicle body, as the map camera puts it on the screen, lies inside the picture
// with room to spare.

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "support/LevelPlayFixture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Pixels kept free at each edge of the picture.
constexpr float MARGIN = 8.0f;

std::vector<std::filesystem::path> ShippedMainLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(MERROWIN_SOURCE_DIR "/content/levels/LevelConfigs"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The four ground corners of a box model, in the world.
std::array<glm::vec3, 4> BodyCorners(const engine::MeshRenderer& body) {
    const glm::mat4 toWorld = body.GetTransform().LocalToWorldMatrix();
    const glm::vec3 c = body.localBounds.center, e = body.localBounds.extents;
    std::array<glm::vec3, 4> corners;
    int i = 0;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            corners[i++] = glm::vec3(toWorld * glm::vec4(c.x + x * e.x, 0.0f, c.z + z * e.z, 1.0f));
    return corners;
}

class ShippedLevelsFitTheScreenTest : public LevelPlayFixture {};

} // namespace

TEST_F(ShippedLevelsFitTheScreenTest, EveryVehicleOfEveryMainLevelIsWhollyInThePicture) {
    const std::vector<std::filesystem::path> levels = ShippedMainLevels();
    ASSERT_GE(levels.size(), 60u);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(720, 1280)}) {
        SetScreen(screen.x, screen.y);
        for (const std::filesystem::path& file : levels) {
            const std::string level =
                file.stem().string() + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y);
            StartLevel(2, nlohmann::json::parse(ReadFile(file)));
            const engine::Camera& camera = *sceneRoot->mapCamera;
            int seen = 0;
            for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities()) {
                const VehicleObject* object = ObjectOf(*vehicle);
                ASSERT_NE(object, nullptr) << level;
                // Vehicles waiting in a garage or a tunnel are not on the board yet.
                if (!object->GetGameObject().ActiveInHierarchy()) continue;
                ASSERT_TRUE(object->noSeatVehicle && object->noSeatVehicle->meshRenderer) << level;
                ++seen;
                for (const glm::vec3& corner : BodyCorners(*object->noSeatVehicle->meshRenderer)) {
                    const glm::vec3 at = camera.WorldToScreenPoint(corner);
                    EXPECT_TRUE(at.x >= MARGIN && at.x <= static_cast<float>(screen.x) - MARGIN &&
                                at.y >= MARGIN && at.y <= static_cast<float>(screen.y) - MARGIN)
                        << "level " << level << ": vehicle " << vehicle->Id << " has a corner at (" << at.x
                        << ", " << at.y << ")";
                }
            }
            EXPECT_GT(seen, 0) << level;
        }
    }
}
