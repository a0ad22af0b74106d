#pragma once

#include <memory>
#include <string>

namespace merrowin {

// The device the game runs on.
class BasePlatform {
public:
    virtual ~BasePlatform() = default;
    static BasePlatform& Instance();

    // An id for this installation, used once, at the first start, as the player's user id.
    virtual std::string GetUdid();
    virtual float GetBottomNaviHeight() { return 0; }
    virtual bool IsNotchScreen() { return false; }
};

} // namespace merrowin
