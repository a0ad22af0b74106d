/*
 * Runs a chain of delayed calls: OnEnable schedules Play, a play that does not loop reports its
 * end to SpineEvent, and that schedules Play again.
 */
#include "ui/home/widgets/HomePageIconSpineIcon.h"

#include "engine/GameObject.h"
#include "framework/CommonUtils.h"
#include "framework/SkeletonAnimHelper.h"

namespace merrowin {

void HomePageIconSpineIcon::Awake() {
    mSpineHelper = GetGameObject().GetComponentInChildren<SkeletonAnimHelper>(true);
}

void HomePageIconSpineIcon::OnEnable() {
    mStart = CommonUtils::DelayFrame(START_FRAMES, Token().Guard([this] { Play(); }));
}

void HomePageIconSpineIcon::Play() {
    // A delayed call can arrive after the icon was hidden; returning here ends the chain until the
    // next OnEnable.
    if (!GetGameObject().ActiveInHierarchy() || !mSpineHelper) return;
    const bool loop = delay == 0.0f;
    SkeletonAnimHelper::AnimEvent onEvent;
    if (!loop) onEvent = Token().Guard([this](const std::string& name) { SpineEvent(name); });
    mTrackEntry = mSpineHelper->PlayDelay(animationName, 1.0f, 0.0f, std::move(onEvent), loop, true);
}

void HomePageIconSpineIcon::SpineEvent(const std::string& eventName) {
    if (eventName != SkeletonAnimHelper::EVENT_COMPLETED) return;
    mNext = CommonUtils::DelayExec(delay, Token().Guard([this] { Play(); }));
}

// Only the settings are copied. The helper pointer belongs to the source's children, so the copy
// looks up its own in Awake.
std::unique_ptr<engine::Component> HomePageIconSpineIcon::Clone() const {
    auto copy = std::make_unique<HomePageIconSpineIcon>();
    copy->delay = delay;
    copy->animationName = animationName;
    return copy;
}

} // namespace merrowin
