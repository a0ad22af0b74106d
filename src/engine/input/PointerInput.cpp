/*
 * Turns raw downs, moves and ups into a frame's pointer events. mPressed remembers where each held
 * pointer went down and outlives BeginFrame, so a press can span frames. Pushes append to mPending
 * in arrival order, and BeginFrame hands that batch over.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>

namespace merrowin::engine {

void PointerInput::PushDown(std::int64_t pointerId, glm::vec2 position) {
    // Only other pointers block a down. With pointer 1 held, a down of 2 is dropped, and 2 stays
    // ignored until its up or a later accepted down.
    if (!mMultiTouch && std::any_of(mPressed.begin(), mPressed.end(),
                                    [&](const Press& press) { return press.pointerId != pointerId; })) {
        if (std::find(mIgnored.begin(), mIgnored.end(), pointerId) == mIgnored.end())
            mIgnored.push_back(pointerId);
        return;
    }
    std::erase(mIgnored, pointerId);
    // A second down without an up (the up was lost outside the window) starts the press afresh.
    std::erase_if(mPressed, [&](const Press& press) { return press.pointerId == pointerId; });
    mPressed.push_back({pointerId, position});
    mPending.push_back({PointerEventType::Down, pointerId, position, position});
}

void PointerInput::PushUp(std::int64_t pointerId, glm::vec2 position) {
    // Swallows the up of a refused down, which would otherwise go out as an Up without a Down.
    if (const auto ignored = std::find(mIgnored.begin(), mIgnored.end(), pointerId);
        ignored != mIgnored.end()) {
        mIgnored.erase(ignored);
        return;
    }
    const auto press = std::find_if(mPressed.begin(), mPressed.end(),
                                    [&](const Press& p) { return p.pointerId == pointerId; });
    // An up with no known press yields no Click, and its own position stands in for the press
    // position.
    if (press == mPressed.end()) {
        mPending.push_back({PointerEventType::Up, pointerId, position, position});
        return;
    }
    // Copied first, because the erase invalidates the iterator.
    const glm::vec2 pressPosition = press->position;
    mPressed.erase(press);
    // Up must precede Click: EventSystem::Dispatch forgets the press on Click, and an Up after
    // that would find none.
    mPending.push_back({PointerEventType::Up, pointerId, position, pressPosition});
    mPending.push_back({PointerEventType::Click, pointerId, position, pressPosition});
}

void PointerInput::PushMove(std::int64_t pointerId, glm::vec2 position) {
    const auto press = std::find_if(mPressed.begin(), mPressed.end(),
                                    [&](const Press& p) { return p.pointerId == pointerId; });
    // Moves of a pointer that is not held, such as a hovering mouse, are dropped.
    if (press != mPressed.end())
        mPending.push_back({PointerEventType::Move, pointerId, position, press->position});
}

bool PointerInput::IsPressed(std::int64_t pointerId) const {
    return std::any_of(mPressed.begin(), mPressed.end(),
                       [&](const Press& press) { return press.pointerId == pointerId; });
}

void PointerInput::BeginFrame() {
    // The swap lets both vectors keep their storage; the clear then discards the previous frame's
    // events, read or not.
    mFrame.swap(mPending);
    mPending.clear();
}

} // namespace merrowin::engine
