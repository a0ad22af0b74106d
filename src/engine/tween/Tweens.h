#pragma once

#include "engine/Color.h"
#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>

namespace merrowin::engine {

class Transform;

// How a rotation tween turns.
enum class RotateMode {
    Fast,          // to the target orientation, the shorter way round
    FastBeyond360, // through the Euler angles from the current ones to the target, so 720 about z is two
                   // turns
    LocalAxisAdd,  // by the angles given, about the object's own axes, added to whatever else turns it
};

// Things with a colour (images, texts, sprites, materials), an alpha (canvas groups) or a fill
// amount (filled images), and a Token() that dies with them.
template <class T>
concept ColorHolder = requires(T& holder, const Color& color) {
    { holder.GetColor() } -> std::convertible_to<Color>;
    holder.SetColor(color);
    { holder.Token() } -> std::convertible_to<LivenessToken>;
};
template <class T>
concept AlphaHolder = requires(T& holder, float alpha) {
    { holder.GetAlpha() } -> std::convertible_to<float>;
    holder.SetAlpha(alpha);
    { holder.Token() } -> std::convertible_to<LivenessToken>;
};
template <class T>
concept FillHolder = requires(T& holder, float amount) {
    { holder.GetFillAmount() } -> std::convertible_to<float>;
    holder.SetFillAmount(amount);
    { holder.Token() } -> std::convertible_to<LivenessToken>;
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat> || std::same_as<T, Color>;

// Making tweens. Every tween is owned by something: a transform's tween by its scene object (it
// dies with it), a holder's by the holder, the others by the owner token passed in. The transform
// or holder is the tween's target for Kill(target). Tweens play from the next Tweens phase of the
// current engine (see TweenManager) with the default ease, once, without delay.
namespace Tweens {

namespace detail {
Tween Register(std::shared_ptr<TweenCore> core, const LivenessToken& owner, const void* target);
}

// ---- values through a getter and a setter ----
template <Tweenable T>
Tween To(const LivenessToken& owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
    return detail::Register(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration), owner, nullptr);
}
// A float from `from` to `to`, handed to `onValue` on every update.
Tween Value(const LivenessToken& owner, float from, float to, float duration,
            std::function<void(float)> onValue);
// The alpha of a colour read and written through a getter and a setter; the other channels are
// read afresh on every update.
Tween ToAlpha(const LivenessToken& owner, std::function<Color()> getter,
              std::function<void(const Color&)> setter, float alpha, float duration);
// An empty sequence, to build with Append, Join, Insert and the rest.
Sequence NewSequence(const LivenessToken& owner);

// ---- transforms ----
Tween Move(Transform& transform, const glm::vec3& position, float duration);
Tween MoveX(Transform& transform, float x, float duration);
Tween MoveY(Transform& transform, float y, float duration);
Tween MoveZ(Transform& transform, float z, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& position, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween LocalMoveZ(Transform& transform, float z, float duration);
Tween Scale(Transform& transform, const glm::vec3& scale, float duration);
Tween Scale(Transform& transform, float scale, float duration);
Tween ScaleX(Transform& transform, float x, float duration);
Tween ScaleY(Transform& transform, float y, float duration);
Tween ScaleZ(Transform& transform, float z, float duration);
// Euler angles in degrees, in the transform's order (z, then x, then y).
Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, const glm::quat& rotation, float duration);
Tween LocalRotateQuaternion(Transform& transform, const glm::quat& rotation, float duration);

// Shakes move the local position, rotation (degrees) or scale about where it was when the shake
// started, through `vibrato` random points per second, each at most `strength` away on each axis
// and turned from the opposite of the one before by up to `randomness` degrees; `fadeOut` shrinks
// them towards the end. They end where they started. Directions come from the engine's random
// source when the shake is made.
Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
// Punches swing towards `punch` and back, `vibrato` swings per second, shrinking to nothing; on
// the far side each swing reaches `elasticity` (0 to 1) of the near one.
Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// ---- colour, alpha and fill holders ----
template <ColorHolder H> Tween Fade(H& holder, float alpha, float duration) {
    return ToAlpha(
               holder.Token(), [&holder] { return Color(holder.GetColor()); },
               [&holder](const Color& c) { holder.SetColor(c); }, alpha, duration)
        .SetTarget(&holder);
}
template <AlphaHolder H> Tween Fade(H& holder, float alpha, float duration) {
    return To<float>(
               holder.Token(), [&holder] { return float(holder.GetAlpha()); },
               [&holder](float a) { holder.SetAlpha(a); }, alpha, duration)
        .SetTarget(&holder);
}
template <ColorHolder H> Tween ToColor(H& holder, const Color& color, float duration) {
    return To<Color>(
               holder.Token(), [&holder] { return Color(holder.GetColor()); },
               [&holder](const Color& c) { holder.SetColor(c); }, color, duration)
        .SetTarget(&holder);
}
template <FillHolder H> Tween FillAmount(H& holder, float amount, float duration) {
    return To<float>(
               holder.Token(), [&holder] { return float(holder.GetFillAmount()); },
               [&holder](float a) { holder.SetFillAmount(a); }, amount, duration)
        .SetTarget(&holder);
}

// ---- all tweens of the current engine ----
// Kills the free tweens whose target is `target`; returns how many.
int Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);
// Room for this many tweens and sequences (a sizing hint).
void SetTweensCapacity(int tweens, int sequences);
// Speeds up or slows down every tween, scaled or unscaled.
void SetTimeScale(float scale);
float TimeScale();

} // namespace Tweens

} // namespace merrowin::engine
