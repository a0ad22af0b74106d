// A tap's ray test: three rays from the tapped vehicle's front along its heading against a full board.
#include "framework/SubtractiveRandom.h"
#include "level/LevelCellGeometry.h"
#include "level/RaycastRectangle.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace merrowin;

namespace {

class BoardEntity final : public RayTestEntity {
public:
    BoardEntity(int32_t id, const LevelCell& cell, glm::vec3 position)
        : mId(id), mCell(cell), mPosition(position), mAngleY(GetAngle(cell.forward, cell.angle)) {}
    int32_t GetId() const override { return mId; }
    const LevelCell& GetCell() const override { return mCell; }
    float GetAngleY() const override { return mAngleY; }
    glm::vec3 GetWorldPos() const override { return mPosition; }
    bool NeedFilterCollider() const override { return false; }

private:
    int32_t mId;
    LevelCell mCell;
    glm::vec3 mPosition;
    float mAngleY;
};

// 100 vehicles of mixed sizes and right-angle headings on a 10 by 10 grid of 3-unit squares.
struct Board {
    std::vector<BoardEntity> entities;
    RaycastRectangle rects;

    Board() {
        SubtractiveRandom random(2024);
        entities.reserve(100);
        for (int i = 0; i < 100; ++i) {
            LevelCell cell;
            cell.category = static_cast<VehicleCategory>(random.Next(1, 4));
            cell.angle = static_cast<float>(random.Next(0, 4) * 90);
            cell.forward = random.Next(0, 2) == 0 ? VehicleForward::Up : VehicleForward::Down;
            entities.emplace_back(
                i + 1, cell,
                glm::vec3(static_cast<float>(i % 10) * 7.0f, 0.0f, static_cast<float>(i / 10) * 7.0f));
        }
        for (BoardEntity& entity : entities)
            rects.AddRectWithEntity(entity);
    }

    // The ray start points of an entity: its front centre and the two front corners.
    std::vector<glm::vec3> RayStarts(const BoardEntity& entity, glm::vec3 forward) const {
        const glm::vec3 size = GetVehicleSize(entity.GetCell().category);
        const glm::vec3 front = entity.GetWorldPos() + forward * (0.9f * size.x / 2);
        const glm::vec3 right(forward.z, 0, -forward.x);
        const float half = 0.9f * size.z / 2;
        return {front, front + right * half + glm::vec3(0, 1, 0), front - right * half + glm::vec3(0, 1, 0)};
    }
};

glm::vec3 Heading(const BoardEntity& entity) {
    const float radians = entity.GetAngleY() * DEG_TO_RAD;
    return {CosF(radians), 0.0f, -SinF(radians)};
}

// Taps the vehicles of the board in turn; cast(entity, start, forward) tests one ray and says whether
// the tap is decided.
template <class Cast> void Tap(benchmark::State& state, Cast&& cast) {
    Board board;
    size_t tapped = 0;
    for (auto _ : state) {
        const BoardEntity& entity = board.entities[tapped];
        const glm::vec3 forward = Heading(entity);
        for (const glm::vec3& start : board.RayStarts(entity, forward)) {
            if (cast(board.rects, entity, start, forward)) break;
        }
        tapped = (tapped + 37) % board.entities.size();
    }
}

// The level controller: rays one after the other until one hits.
void BM_TapNearestHit(benchmark::State& state) {
    Tap(state,
        [](const RaycastRectangle& rects, const BoardEntity& entity, glm::vec3 start, glm::vec3 forward) {
            const auto hit = rects.CheckIntersectionWithRectangles(&entity, start, forward);
            benchmark::DoNotOptimize(hit);
            return hit.hit;
        });
}
BENCHMARK(BM_TapNearestHit);

// The bot: every hit of every ray.
void BM_TapAllHits(benchmark::State& state) {
    Tap(state,
        [](const RaycastRectangle& rects, const BoardEntity& entity, glm::vec3 start, glm::vec3 forward) {
            benchmark::DoNotOptimize(rects.CheckIntersectionsWithRectangles(&entity, start, forward));
            return false;
        });
}
BENCHMARK(BM_TapAllHits);

} // namespace
