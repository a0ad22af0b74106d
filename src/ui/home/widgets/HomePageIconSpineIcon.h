#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Lifetime.h"

#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class TrackEntry;
}

class SkeletonAnimHelper;

// Keeps an icon's skeletal artwork animating while the icon is visible: two frames after each
// activation it plays `animationName`, looping when `delay` is 0, else once and again `delay` seconds
// after each end. A hidden icon stops playing.
class HomePageIconSpineIcon final : public engine::Component {
public:
    static constexpr int START_FRAMES = 2;

    float delay = 0.0f;
    std::string animationName;

    void Play();
    void SpineEvent(const std::string& eventName);

    SkeletonAnimHelper* mSpineHelper = nullptr;
    engine::TrackEntry* mTrackEntry = nullptr;

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The start after an activation and the next play after an end; each replaces the one before,
    // and both end with the component.
    engine::Subscription mStart;
    engine::Subscription mNext;
};

} // namespace merrowin
