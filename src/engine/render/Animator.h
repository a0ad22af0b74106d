#pragma once

#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace merrowin::engine {

// The state machine of an animated model, as its owner drives it: named parameters (bool, float,
// integer) and the state each layer plays, jumped to with Play. Which clips the states stand for is
// the content's business; a drawing backend reads the state and its normalised time.
class Animator final : public Component {
public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0; // 0 the start of the state, 1 its end
        bool operator==(const StateInfo&) const = default;
    };

    // False, 0 and 0 when never set.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);

    // Plays a state of a layer from a normalised time on.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // The state last played on the layer; null before any.
    const StateInfo* GetCurrentState(int layer = 0) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

private:
    std::map<std::string, bool, std::less<>> mBools;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, int, std::less<>> mIntegers;
    std::map<int, StateInfo> mStates;
};

} // namespace merrowin::engine
