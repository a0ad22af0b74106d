#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace merrowin {

// One node of a path: where the mover heads, an extra turn while it heads there, and what runs when
// the node becomes the target of a forward or of a reverse run.
struct PathNode {
    glm::vec3 Pos{0.0f};
    float RotateAngle = 0; // degrees about the vertical axis
    std::function<void()> StartCallback;
    std::function<void()> ReserveStartCallback;

    PathNode(glm::vec3 pos, float rotateAngle, std::function<void()> startCallback = nullptr,
             std::function<void()> reserveStartCallback = nullptr)
        : Pos(pos), RotateAngle(rotateAngle), StartCallback(std::move(startCallback)),
          ReserveStartCallback(std::move(reserveStartCallback)) {}
};

// The path of one move, built by the drive and walk commands; node 0 is where the mover starts.
struct DrivePath {
    std::vector<PathNode> Path;

    explicit DrivePath(std::vector<PathNode> path) : Path(std::move(path)) {}
};

} // namespace merrowin
