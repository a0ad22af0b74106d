#pragma once

#include "engine/Disposable.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
}

// The tutorial. Its steps come with the in-level screens; what stands here is what the windows around
// a level ask of it: the UI guide hand, the guiding flag and step bookkeeping.
class GuideManager : public Singleton<GuideManager> {
public:
    // The balloon race's step: answered on every ask, completed by the race's sign-up.
    static constexpr int32_t GUIDE_BALLOON = 7;
    static constexpr int32_t GUIDE_WHEEL = 8;
    // Tutorial steps the level flow names.
    static constexpr int32_t GUIDE_LEVEL_1 = 14;
    static constexpr int32_t GUIDE_LEVEL_2 = 19;
    static constexpr int32_t GUIDE_LEVEL_3 = 20;

    // Once, by the main scene: starts answering the windows' step requests.
    void Init() override;

    // The colours the current tutorial step asks the player to match.
    std::vector<int32_t> mMatchSpecies;

    // The tutorial's hand over the user interface at a world position (the scene's hand, when there is
    // one); hidden again by HideGuideHandleOnUI.
    void ShowGuideHandOnUIAtPosition(const glm::vec3& position);
    void ShowGuideHandOnUIAtPosition(float x, float y, float z) { ShowGuideHandOnUIAtPosition({x, y, z}); }
    void HideGuideHandleOnUI();
    bool IsGuideHandShown() const { return mHandShown; }
    const glm::vec3& GuideHandPosition() const { return mHandPosition; }
    // Clears the flag that a step is showing.
    void SetGuidingFlag() { mGuiding = false; }
    // Records a step as completed; the balloon race's step also sends "guide_end_by_id".
    void CompleteGuide(int32_t guideId, bool completedFlag);

    bool mGuiding = false;  // a tutorial step is being shown
    int32_t mGuidingId = 0; // the step shown while mGuiding

    // What the level screen asks of the tutorial. The steps come with the tutorial; until then no
    // step starts, so these change nothing but the guiding flags.
    bool Guiding() const { return mGuiding; }
    void StartGuideWhenEnterGame() {}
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

    bool mHandShown = false;
    glm::vec3 mHandPosition{0.0f};
    engine::Subscription mStepRequests;
};

} // namespace merrowin
