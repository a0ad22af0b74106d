#pragma once

#include <vector>

namespace merrowin::engine {

// The few keys the game listens to. Back is the device's back button: Escape on a keyboard.
enum class Key { Back };

// The key releases of one engine. Backends push what arrives; the engine's Input phase makes the
// releases pushed since the previous frame the frame's, which scene code reads until the next one.
class KeyInput {
public:
    void PushUp(Key key) { mPending.push_back(key); }
    // Whether the key was released in this frame.
    bool GetKeyUp(Key key) const;

private:
    friend class Engine;
    void BeginFrame();

    std::vector<Key> mPending;
    std::vector<Key> mFrame;
};

} // namespace merrowin::engine
