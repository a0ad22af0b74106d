#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "framework/Singleton.h"
#include "shell/GameEvents.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <set>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
class PrefabRegistry;
class Transform;
} // namespace engine
class GamePlayVehicle;
class VehicleEntity;

// The tutorial: decides on each level entry which guide runs (the first level's hand, the booster
// guides on their unlock levels, the one-time board-feature guides), moves a running guide on when
// gameplay or a panel reports a step, records finished guides, and owns the two pointing hands (one
// over the board, one on the window layer) that other screens borrow for their own steps.
//
// Everything a guide schedules in a level (simulated taps, delayed panel openings, their touch locks)
// belongs to that level's scope: leaving the level cancels it and gives the locks back.
class GuideManager : public Singleton<GuideManager> {
public:
    // Guide ids.
    static constexpr int32_t DECORATE_UNLOCK = 1;
    static constexpr int32_t DECORATE_BUILDING_HOME = 2;
    static constexpr int32_t DECORATE_BUILDING_BUILD = 3;
    static constexpr int32_t GUIDE_BREAD = 4;
    static constexpr int32_t GUIDE_FOG = 5;
    static constexpr int32_t GUIDE_FENCE = 6;
    static constexpr int32_t GUIDE_BALLOON = 7;
    static constexpr int32_t GUIDE_WHEEL = 8;
    static constexpr int32_t GUIDE_BUCKET = 9;
    static constexpr int32_t GUIDE_GARAGE = 10;
    static constexpr int32_t GUIDE_AMBULANCE = 11;
    static constexpr int32_t GUIDE_FAST_VEHICLE = 12;
    static constexpr int32_t GUIDE_FIRETRUCK = 13;
    static constexpr int32_t GUIDE_LEVEL_1 = 14;
    static constexpr int32_t GUIDE_ITEM_EXCHANGE = 15;
    static constexpr int32_t GUIDE_ITEM_SHUFFLE = 16;
    static constexpr int32_t GUIDE_ITEM_EXPANSION = 17;
    static constexpr int32_t GUIDE_ITEM_UNDO = 18;
    static constexpr int32_t GUIDE_LEVEL_2 = 19;
    static constexpr int32_t GUIDE_LEVEL_3 = 20;
    static constexpr int32_t GUIDE_TRAFFTIC = 21;
    static constexpr int32_t GUIDE_TUNNEL = 22;
    static constexpr int32_t GUIDE_SWITCH_FORWARD = 23;
    static constexpr int32_t GUIDE_KEY_CAR = 24;
    static constexpr int32_t GUIDE_CLOCK = 25;
    static constexpr int32_t GUIDE_VIP_SEAT = 26;
    static constexpr int32_t GUIDE_DOUBLE_PASSENGER_QUEUE = 27;

    // On these main levels a feature guide points the board hand at its target instead of asking for
    // a got-it press, and a due free-booster card effect plays before it.
    static const std::set<int32_t> GuideLevelIds;
    static bool IsGuideLevel(int32_t level) { return GuideLevelIds.contains(level); }

    // The board hand's template is a model built in code, like the board's; the window-layer hand is
    // a layout of the content.
    static void RegisterHandTemplates(engine::PrefabRegistry& registry);

    // Once, by the main scene (again in tests: the subscriptions are made anew).
    void Init() override;

    // The level-entry decision, run when the level screen opens.
    void StartGuideWhenEnterGame() { StartGuideWhenEnterStage(); }
    void StartGuideWhenEnterStage();
    void GuideStep(const GameEvents::GuideStep& evt);
    // `completedFlag` false keeps the guiding flag set.
    void CompleteGuide(int32_t guideId, bool completedFlag);
    // Starts the pending feature guide, unless a guide runs.
    void AfterWinningStreakGuide();
    // Clears the guiding flag, keeping the id.
    void SetGuidingFlag() { mGuiding = false; }
    void ResetGuiding() {
        mGuiding = false;
        mGuidingId = -1;
    }

    // The feature-guide starters.
    void StartHideCarGuide();
    void StartFastGuide();
    void StartFireTruckGuide();
    void StartAmbulanceGuide();
    void StartGarageGuide();
    void StartTrafficGuide();
    void StartTunnelGuide();
    void StartSwitchForwardGuide();
    void StartKeyCarGuide();
    void StartClockGuide();
    void StartVIPSeatGuide();
    void StartDoublePassengerQueueGuide();

    // The board hand: made from its template on first use. Placing it when it was never made does
    // nothing.
    void ShowGuideHand();
    void HideGuideHand();
    // Above a vehicle, a little towards the camera.
    void SetGuideHandPositionOnBlock(const glm::vec3& pos);
    void SetGuideHandPosition(const glm::vec3& pos);
    engine::GameObject* GuideHand() const { return mGuideHand.Get(); }

    // The hand on the pop-up layer, made from its template on first use (the scene's hand when it has
    // one).
    void ShowGuideHandOnUI();
    void ShowGuideHandOnUIAtPosition(const glm::vec3& position);
    void ShowGuideHandOnUIAtPosition(float x, float y, float z) { ShowGuideHandOnUIAtPosition({x, y, z}); }
    // At the middle of a widget's rectangle whatever its pivot (a button pinned by a corner has its
    // position there); at the position of anything else.
    void ShowGuideHandOnUIAt(const engine::Transform& target);
    void HideGuideHandleOnUI();
    engine::GameObject* GuideHandOnUI() const { return mGuideHandOnUI.Get(); }
    bool IsGuideHandShown() const { return mHandShown; }
    const glm::vec3& GuideHandPosition() const { return mHandPosition; }

    // Nothing fills the guiding-level map: -1 and false.
    int32_t GetGuidingLevel(int32_t guildKey) const;
    bool IsGuidingForItem(int32_t itemUnlockedLevel) const;

    bool Guiding() const { return mGuiding; }
    int32_t GuidingId() const { return mGuidingId; }
    const std::vector<int32_t>& MatchSpecies() const { return mMatchSpecies; }

    // The colours of the vehicles the board hand has pointed at in the current guide.
    std::vector<int32_t> mMatchSpecies;
    bool mGuiding = false;  // a guide is on screen and waits for the player
    int32_t mGuidingId = 0; // the current or pending guide; -1 after one ended

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;

    // What a feature starter needs: its id, text, whether the hand leads (else the got-it button),
    // the hand's target and whether it sits on-block.
    struct FeatureStart {
        int32_t id = 0;
        const char* textKey = "";
        bool standard = false;
        const VehicleEntity* target = nullptr;
        glm::vec3 handPoint{0.0f};
    };
    void RunFeatureStart(const FeatureStart& start);
    // The starters that point at T.WorldPos (x, 1, z) on a guide level when T exists.
    void StartOnBlockGuide(int32_t id, const char* textKey, VehicleEntity* target);
    void StartPathOneGuide(int32_t id, const char* textKey, bool standardNeedsTarget, bool sceneObjectPoint);
    bool StartFeatureGuides(GamePlayVehicle& play, int32_t level);
    bool StartBoosterGuides(GamePlayVehicle* play, int32_t level);
    void StartLevelOneGuide(GamePlayVehicle& play);
    void StepCommonTail(int32_t id);
    void EndStep(int32_t id);
    bool IsCompleted(int32_t id) const;
    void Record(int32_t id);

    engine::WeakRef<engine::GameObject> mGuideHand;
    engine::WeakRef<engine::GameObject> mGuideHandOnUI;
    std::vector<engine::Subscription> mListeners;
    std::map<int32_t, int32_t> mGuidingLevel;
    bool mHandShown = false;
    glm::vec3 mHandPosition{0.0f};
};

} // namespace merrowin
