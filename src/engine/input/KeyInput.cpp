/*
 * GetKeyUp reads mFrame alone, so a pushed release stays unseen until BeginFrame moves it there.
 */
#include "engine/input/KeyInput.h"

#include <algorithm>

namespace merrowin::engine {

bool KeyInput::GetKeyUp(Key key) const {
    return std::find(mFrame.begin(), mFrame.end(), key) != mFrame.end();
}

void KeyInput::BeginFrame() {
    mFrame = std::move(mPending);
    mPending.clear();
}

} // namespace merrowin::engine
