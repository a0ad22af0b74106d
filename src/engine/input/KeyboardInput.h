#pragma once

#include <span>
#include <string>
#include <vector>

namespace merrowin::engine {

enum class Key { Backspace, Enter, Left, Right, Escape };

// What was typed, by frame: text as it arrives (UTF-8, already composed by the system) and the few
// editing keys the user interface handles. Backends push; the engine's Input phase makes everything
// pushed since the previous frame the events of the frame.
class KeyboardInput {
public:
    struct Event {
        bool isText; // text, or a key
        std::string text;
        Key key = Key::Enter;
    };
    void PushText(std::string utf8) { mPending.push_back({true, std::move(utf8)}); }
    void PushKey(Key key) { mPending.push_back({false, {}, key}); }
    std::span<const Event> Events() const { return mFrame; }

private:
    friend class Engine;
    void BeginFrame() {
        mFrame.swap(mPending);
        mPending.clear();
    }
    std::vector<Event> mPending;
    std::vector<Event> mFrame;
};

} // namespace merrowin::engine
