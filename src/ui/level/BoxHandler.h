#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class Animator;
class Image;
class RectTransform;
} // namespace engine
struct RewardDataWrapper;

// A reward box that flies in, opens and hands its reward to the reward window. Its own animations
// drive it: "open_box_anim" calls PlayItemFly when the items come out. Whoever shows the box takes a
// touch lock before it flies in; GetReward gives that lock back once the reward window opens.
class BoxHandler final : public engine::Component {
public:
    static constexpr const char* SORTING_LAYER = "Normal";
    static constexpr float SHOWN_SCALE = 0.35f;
    static constexpr float FLY_SECONDS = 1.0f;
    static constexpr float BACKDROP_ALPHA = 0.7f;
    static constexpr glm::vec2 OPEN_POSITION{0.0f, 100.0f};
    static constexpr float FADE_SECONDS = 0.3f;

    engine::WeakRef<engine::Animator> boxAnimator;
    engine::WeakRef<engine::Image> bg;
    engine::WeakRef<engine::RectTransform> rootTransform;
    engine::WeakRef<engine::Image> item1, item2;
    engine::WeakRef<engine::Image> parImage1, parImage2;
    engine::WeakRef<engine::GameObject> parNode;
    engine::WeakRef<engine::GameObject> image1, image2;

    void SetRewardList(std::map<int32_t, int32_t> rewards, std::string pos);
    void ShowBox(glm::vec2 pos, int parentSortingOrder);
    void UpdateBoxImageRendererOrder();
    glm::vec2 GetOriPos() const;
    void Reset();
    void PlayBoxFly();
    void GetReward();
    // What the reward window shows: every item of the list with a count, coins first.
    RewardDataWrapper GetRandomReward() const;
    // Animation events of the box's template.
    void PlayItemFly() { GetReward(); }
    void PlayOpenBoxSound() {}

    bool OpenBoxAnimCompleted() const { return mOpenBoxAnimCompleted; }
    int BaseSortingOrder() const { return mBaseSortingOrder; }

    std::unique_ptr<Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Reset(); }

private:
    bool mOpenBoxAnimCompleted = false;
    std::map<int32_t, int32_t> mRewardList;
    int mBaseSortingOrder = 0;
    std::string mPos;
    engine::LifetimeScope mTweens;
};

} // namespace merrowin
