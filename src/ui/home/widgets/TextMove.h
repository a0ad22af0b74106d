#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin {

// Makes the letters of the text on its own object hop one after another, for ever, until the object
// is deactivated or destroyed.
class TextMove final : public engine::Component {
public:
    float interval = 0.25f;            // seconds between two letters starting
    float moveTime = 0.5f;             // seconds of one hop
    glm::vec2 moveOffset{0.0f, 12.0f}; // height of a hop, text units
    // The characters' rest places, taken when the walk starts (one entry per shown character).
    std::vector<glm::vec2> cachedMeshInfo;

    // Starts the walk on the next frame, from the first character.
    void StartMove();
    bool IsMoving() const { return mMoving; }
    // A rise over the first half of the hop and a fall over the second, 0 to 1.
    static float HopHeight(float progress);
    // Hops under way.
    std::size_t HopCount() const { return mHops.size(); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TextMove>(*this); }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Hop {
        std::size_t character = 0;
        float elapsed = 0.0f;
    };
    void Stop();
    void Snapshot();

    bool mMoving = false;
    bool mSnapshotDue = false;
    std::vector<bool> mVisible; // per character: not a blank
    std::size_t mNext = 0;      // the character the walk looks at next
    float mWait = 0.0f;         // seconds until the next letter may start
    std::vector<Hop> mHops;
};

} // namespace merrowin
