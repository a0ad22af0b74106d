#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// A timeline of tweens and callbacks. Members are placed when they are added (Append at the end,
// Join beside the last placed tween, Insert at a time) and the layout is fixed once the sequence
// starts. Playing moves through the timeline in time order: when one frame covers several members,
// each starts, moves and completes in the order of their times, and every callback runs exactly
// once per pass over it, also on yoyo passes back. The sequence's own timeline is not eased.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() = default;

    bool IsSequence() const override { return true; }
    bool LinksAlive() const override;

    // Each returns false (and logs why) when the tween cannot join: missing, already started,
    // killed, nested elsewhere, this sequence itself, or the sequence has started.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(float time, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

protected:
    void Startup() override;
    void Render(float position, bool jump) override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
        int order = 0;
    };
    struct LoopPoint {
        int loop = 0;
        float local = 0.0f;
    };

    bool CanChange(std::string_view what) const;
    bool Adopt(const std::shared_ptr<TweenCore>& tween, float start);
    void Place(Item item);
    LoopPoint Locate(float position) const;
    float TimelineOf(int loop, float local) const;
    void MoveLoop(int loop, float fromLocal, float toLocal, bool includeFrom);
    void MoveTimeline(float from, float to, bool includeFrom);
    void Step(float previous, float current, bool forward, bool includePrevious);
    void JumpTimeline(float to);

    std::vector<Item> mItems;
    float mLastStart = 0.0f;
    float mTimeline = 0.0f; // where the members were last put
    int mNextOrder = 0;
};

} // namespace merrowin::engine
