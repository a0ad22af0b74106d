#pragma once

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// Pieces the race windows share: the countdown text, a reward bubble over a widget and the avatar.
namespace RaceWindowParts {

// The remaining seconds of a race: "UI_ACTIVITY_FINISHED" at 0, else days-hours, hours-minutes or
// minutes-seconds.
void SetTimerText(engine::FontText* text, int64_t seconds);
// Sends "show.item.bubbles.up" with the items over the widget's position, raised by `offsetY` world
// units, in screen coordinates of the UI camera; the bubble goes away after two seconds.
void ShowRewardBubble(const engine::GameObject& widget, float offsetY,
                      std::vector<std::vector<int32_t>> items);
// The same over the middle of the widget's top edge (its position when it has no rectangle).
void ShowRewardBubbleAbove(const engine::GameObject& widget, std::vector<std::vector<int32_t>> items);
// The avatar, frame and badge sprites of a race entry.
void SetAvatar(engine::Image* avatar, engine::Image* frame, engine::Image* badge, int32_t avatarId,
               int32_t avatarFrameId, int32_t avatarBadgeId);

} // namespace RaceWindowParts

// The short search for opponents after a sign-up: a magnifier circling its centre for a random wait,
// then OnSearchDone. Closing the window cancels the wait.
class RaceSearchWindow : public UIWindowBase {
public:
    engine::WeakRef<engine::GameObject> searchGrass, centerPoint;
    float speed = 45.0f; // degrees a second
    double minDuration = 0.8;
    double maxDuration = 1.5;
    // The wait drawn at the last opening.
    double Wait() const { return mWait; }

    void OnOpen() override;
    void OnClose() override;
    void Update() override;

protected:
    RaceSearchWindow() { uiType = UIType::PopUp; }
    void OnBind() override;
    // Opens what follows; the window closes itself afterwards.
    virtual void OnSearchDone() = 0;

private:
    double mWait = 0.0;
    engine::Subscription mDone;
};

} // namespace merrowin
