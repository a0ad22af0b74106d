/*
 * Keeps an animated model's parameters in one map per type and the state of each layer in a map
 * keyed by layer number. The same name can hold a bool, a float and an integer at once without
 * clashing.
 */
#include "engine/render/Animator.h"

namespace merrowin::engine {

namespace {
template <class T> T Read(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    // find adds no entry for an unknown name, which keeps the getters const.
    const auto it = values.find(name);
    return it == values.end() ? T{} : it->second;
}
} // namespace

bool Animator::GetBool(std::string_view name) const {
    return Read(mBools, name);
}

void Animator::SetBool(std::string_view name, bool value) {
    mBools.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    return Read(mFloats, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    mFloats.insert_or_assign(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    return Read(mIntegers, name);
}

void Animator::SetInteger(std::string_view name, int value) {
    mIntegers.insert_or_assign(std::string(name), value);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Replaces the layer's state in place, so a pointer from GetCurrentState then shows the new
    // one.
    mStates.insert_or_assign(layer, StateInfo{std::string(stateName), normalizedTime});
}

const Animator::StateInfo* Animator::GetCurrentState(int layer) const {
    const auto it = mStates.find(layer);
    return it == mStates.end() ? nullptr : &it->second;
}

} // namespace merrowin::engine
