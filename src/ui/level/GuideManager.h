#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
}

// The tutorial. Its steps come with the in-level screens.
class GuideManager : public Singleton<GuideManager> {
public:
    // Once, by the main scene.
    void Init() override {}

    // The colours the current tutorial step asks the player to match.
    std::vector<int32_t> mMatchSpecies;
    // Tutorial steps the level flow names.
    static constexpr int32_t GUIDE_LEVEL_1 = 14;
    static constexpr int32_t GUIDE_LEVEL_2 = 19;
    static constexpr int32_t GUIDE_LEVEL_3 = 20;

    // The tutorial's hand over the user interface at a world position (the scene's hand; nothing
    // without one). The tutorial's own steps come with it.
    void ShowGuideHandOnUIAtPosition(const glm::vec3& position);

    bool mGuiding = false;  // a tutorial step is being shown
    int32_t mGuidingId = 0; // the step shown while mGuiding

    // What the level screen asks of the tutorial. The steps come with the tutorial; until then no
    // step starts, so these change nothing but the guiding flags.
    bool Guiding() const { return mGuiding; }
    void StartGuideWhenEnterGame() {}
    void HideGuideHandleOnUI() {}
    void ShowGuideHand() {}
    // The 3D hand over a board object.
    void SetGuideHandPositionOnBlock(engine::GameObject* target) { (void)target; }
    void ResetGuiding() {
        mGuiding = false;
        mGuidingId = 0;
    }

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;
};

} // namespace merrowin
