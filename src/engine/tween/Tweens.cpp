/*
 * Builds ready-made tweens for transforms, plain values and alpha, and new sequences. The
 * transform functions wrap a getter and a setter in a ValueTween, or a list of offsets in an
 * OffsetTween, and pass it to OnTransform, which links it to the game object and makes the
 * transform its target. detail::Register then gives it to the current engine's TweenManager, which
 * moves it once per frame. The getters and setters hold the transform by reference, so they depend
 * on that link being checked before they run. Kill, IsTweening and the settings at the end forward
 * to the same manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace merrowin::engine::Tweens {

namespace {

// A tween through a path of offsets from the value found at its start (shakes and punches): the
// path starts and ends at no offset.
class OffsetTween final : public TweenCore {
public:
    OffsetTween(std::function<void()> capture, std::function<void(const glm::vec3&)> apply,
                std::vector<glm::vec3> points, float duration)
        : mCapture(std::move(capture)), mApply(std::move(apply)), mPoints(std::move(points)) {
        SetDuration(duration);
    }

protected:
    // Runs once, before the first Render, so every loop is offset from the same captured value.
    // Relative and speed-based settings are not read here and have no effect on this tween.
    void Startup() override { mCapture(); }
    void Render(float position, bool) override {
        // An ease may leave 0..1, so progress is clamped before it becomes an index. With 5 points
        // and progress 0.6, `along` is 2.4: i = 2, f = 0.4, giving 0.6 of point 2 plus 0.4 of
        // point 3.
        const float along =
            std::clamp(ProgressAt(position), 0.0f, 1.0f) * static_cast<float>(mPoints.size() - 1);
        // At progress 1 `along` is the last index; capping i one below it keeps i + 1 in range and
        // gives f = 1. This needs at least two points, or size() - 2 wraps around; Segments
        // guarantees three.
        const std::size_t i = std::min(static_cast<std::size_t>(along), mPoints.size() - 2);
        const float f = along - static_cast<float>(i);
        mApply(mPoints[i] * (1.0f - f) + mPoints[i + 1] * f);
    }

private:
    std::function<void()> mCapture;
    std::function<void(const glm::vec3&)> mApply;
    std::vector<glm::vec3> mPoints;
};

// Zeroes the axes whose strength is 0. The size of a strength does not matter here, only whether
// it is zero.
glm::vec3 Mask(const glm::vec3& v, const glm::vec3& strength) {
    return {strength.x != 0.0f ? v.x : 0.0f, strength.y != 0.0f ? v.y : 0.0f,
            strength.z != 0.0f ? v.z : 0.0f};
}

// A random unit vector on the axes in use. At least one component of `strength` must be nonzero,
// or the last line normalizes a zero vector; ShakePoints returns early for that case.
glm::vec3 RandomDirection(const glm::vec3& strength) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const float yaw = glm::radians(Random::Range(0.0f, 360.0f));
        // A uniform height with a uniform yaw spreads directions evenly over the sphere; two
        // uniform angles would crowd them at the poles.
        const float up = Random::Range(-1.0f, 1.0f);
        const float flat = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const glm::vec3 masked = Mask({flat * std::cos(yaw), up, flat * std::sin(yaw)}, strength);
        // Masking can leave almost nothing, for example a nearly vertical direction when only x is
        // in use, so such draws are repeated. After eight the diagonal of the used axes is taken,
        // which keeps the loop bounded.
        if (glm::length(masked) > 1e-4f) return glm::normalize(masked);
    }
    return glm::normalize(Mask(glm::vec3(1.0f), strength));
}

// The next direction: the opposite of `previous`, turned by up to `randomness` degrees.
glm::vec3 NextDirection(const glm::vec3& previous, const glm::vec3& strength, float randomness) {
    const glm::vec3 back = -previous;
    // The cross product is perpendicular to `back`, so turning about it moves `back` by the full
    // angle. If the random vector is nearly parallel to `back`, there is no usable axis and the
    // plain opposite is returned.
    glm::vec3 axis = glm::cross(back, RandomDirection(glm::vec3(1.0f)));
    if (glm::length(axis) < 1e-4f) return back;
    const float spread = std::isfinite(randomness) ? std::min(std::fabs(randomness), 180.0f) : 0.0f;
    const float angle = glm::radians(Random::Range(-spread, spread));
    // Masking after the turn keeps unused axes still, but changes the angle. With only x in use, a
    // turn of less than 90 degrees always ends as the exact opposite, while a larger one gives the
    // previous direction again.
    const glm::vec3 turned = Mask(glm::angleAxis(angle, glm::normalize(axis)) * back, strength);
    return glm::length(turned) > 1e-4f ? glm::normalize(turned) : back;
}

// `vibrato` counts segments per second: 10 over 0.5 seconds gives 5 segments, so 6 points. The
// minimum of 2 leaves one point between the two resting ends, even for a vibrato or duration of 0.
int Segments(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * duration));
}

std::vector<glm::vec3> ShakePoints(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                   bool fadeOut) {
    const int segments = Segments(duration, vibrato);
    // All points start at zero and the loop below skips the first and the last, which is what
    // brings the object back to where it began.
    std::vector<glm::vec3> points(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
    if (strength == glm::vec3(0.0f)) return points;
    glm::vec3 direction = RandomDirection(strength);
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the inner points fade by 0.8, 0.6, 0.4 and 0.2. Without fading they keep
        // full strength and only the last segment returns to rest.
        const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        // `direction` has length 1, so the offset on each axis stays within that axis's strength.
        points[static_cast<std::size_t>(i)] = direction * strength * fade;
        direction = NextDirection(direction, strength, randomness);
    }
    return points;
}

std::vector<glm::vec3> PunchPoints(float duration, const glm::vec3& punch, int vibrato, float elasticity) {
    const int segments = Segments(duration, vibrato);
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
    for (int i = 1; i < segments; ++i) {
        // Odd points go along the punch, even ones against it, scaled by `back`. With 4 segments
        // and elasticity 0.5 the factors are 1, -0.375, 0.5 and then 0 at the end. Elasticity 0
        // returns to rest between swings instead of passing it.
        const float decay = static_cast<float>(segments - i + 1) / static_cast<float>(segments);
        points[static_cast<std::size_t>(i)] = punch * decay * (i % 2 == 1 ? 1.0f : -back);
    }
    return points;
}

// The target is the address of the Transform, so Kill and IsTweening find these tweens by that
// pointer, not by the game object's.
Tween OnTransform(Transform& transform, std::shared_ptr<TweenCore> core) {
    return detail::Register(std::move(core), transform.GetGameObject().Token(), &transform);
}

// Callers have to name T, since it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween TransformTween(Transform& transform, std::function<T()> getter, std::function<void(const T&)> setter,
                     const T& end, float duration) {
    return OnTransform(transform,
                       std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// One axis of a vector property, writing back the current values of the other axes.
Tween AxisTween(Transform& transform, std::function<glm::vec3()> get,
                std::function<void(const glm::vec3&)> set, int axis, float end, float duration) {
    return TransformTween<float>(
        transform, [get, axis] { return get()[axis]; },
        [get, set, axis](const float& v) {
            // The vector is read again on each write rather than kept from the start, so tweens on
            // different axes of one transform, such as MoveX and MoveY, can run together.
            glm::vec3 value = get();
            value[axis] = v;
            set(value);
        },
        end, duration);
}

Tween WorldAxis(Transform& t, int axis, float end, float duration) {
    return AxisTween(
        t, [&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, axis, end,
        duration);
}

Tween LocalAxis(Transform& t, int axis, float end, float duration) {
    return AxisTween(
        t, [&t] { return t.LocalPosition(); }, [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, axis, end,
        duration);
}

Tween ScaleAxis(Transform& t, int axis, float end, float duration) {
    return AxisTween(
        t, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, axis, end,
        duration);
}

Tween RotateTween(Transform& t, bool world, const glm::vec3& degrees, float duration, RotateMode mode) {
    auto get = [&t, world] { return world ? t.Rotation() : t.LocalRotation(); };
    auto set = [&t, world](const glm::quat& q) { world ? t.SetRotation(q) : t.SetLocalRotation(q); };
    switch (mode) {
    // The end becomes a quaternion, which cannot count whole turns: 370 degrees ends as the same
    // rotation as 10.
    case RotateMode::Fast:
        return TransformTween<glm::quat>(t, get, set, Transform::Euler(degrees), duration);
    // Tweens the angles themselves and converts on each write, so whole turns are played: from 0
    // to 720 the object spins twice.
    case RotateMode::FastBeyond360:
        return TransformTween<glm::vec3>(
            t, [get] { return Transform::EulerAngles(get()); },
            [set](const glm::vec3& e) { set(Transform::Euler(e)); }, degrees, duration);
    case RotateMode::LocalAxisAdd:
        break;
    }
    // Turns by the change since the last update, so other rotations of the object add up with it
    // and a restarted loop turns back first.
    auto applied = std::make_shared<glm::vec3>(0.0f);
    // `degrees` is an amount to add, so the value runs from zero. If 30 is applied and the next
    // value is 50, the object turns by 20. The getter and setter share `applied` through the
    // pointer, and reading the start value resets it. `world` plays no part: this mode turns the
    // local rotation in both cases.
    return TransformTween<glm::vec3>(
        t,
        [applied] {
            *applied = glm::vec3(0.0f);
            return glm::vec3(0.0f);
        },
        [&t, applied](const glm::vec3& angles) {
            t.SetLocalRotation(t.LocalRotation() * Transform::Euler(angles - *applied));
            *applied = angles;
        },
        degrees, duration);
}

enum class Channel { Position, Rotation, Scale };

// Plays offsets on one local property. `apply` writes the captured start plus the offset, on all
// axes, so other changes to that property are overwritten while the tween runs. Killing it midway
// without completing leaves the object at its current offset.
Tween OffsetOnTransform(Transform& t, Channel channel, std::vector<glm::vec3> points, float duration) {
    struct Start {
        glm::vec3 vector{0.0f};
        glm::quat rotation = glm::identity<glm::quat>();
    };
    // Shared because `capture` fills it and `apply` reads it, and both outlive this function
    // inside the tween.
    auto start = std::make_shared<Start>();
    std::function<void()> capture;
    std::function<void(const glm::vec3&)> apply;
    switch (channel) {
    case Channel::Position:
        capture = [&t, start] { start->vector = t.LocalPosition(); };
        apply = [&t, start](const glm::vec3& o) { t.SetLocalPosition(start->vector + o); };
        break;
    case Channel::Rotation:
        capture = [&t, start] { start->rotation = t.LocalRotation(); };
        apply = [&t, start](const glm::vec3& o) {
            // Multiplying on the right applies the offset, in degrees, about the object's own axes
            // as they stood at the start.
            t.SetLocalRotation(start->rotation * Transform::Euler(o));
        };
        break;
    case Channel::Scale:
        capture = [&t, start] { start->vector = t.LocalScale(); };
        apply = [&t, start](const glm::vec3& o) { t.SetLocalScale(start->vector + o); };
        break;
    }
    return OnTransform(
        t, std::make_shared<OffsetTween>(std::move(capture), std::move(apply), std::move(points), duration));
}

} // namespace

namespace detail {
// Links and targets the core, then adds it to the manager, which is made on first use. During the
// manager's pass the tween is queued and first moves in the next frame. One that is later nested
// in a sequence is skipped by the pass and dropped from the manager's list.
Tween Register(std::shared_ptr<TweenCore> core, const LivenessToken& owner, const void* target) {
    core->AddLink(owner);
    core->SetTarget(target);
    // The handle has to be made before the move below, which leaves `core` empty.
    Tween handle(core);
    TweenManager::Current().Add(std::move(core));
    return handle;
}
} // namespace detail

// The getter gives back the fixed `from`, so the start value does not depend on when the tween
// starts.
Tween Value(const LivenessToken& owner, float from, float to, float duration,
            std::function<void(float)> onValue) {
    return To<float>(
        owner, [from] { return from; }, [onValue = std::move(onValue)](const float& v) { onValue(v); }, to,
        duration);
}

Tween ToAlpha(const LivenessToken& owner, std::function<Color()> getter,
              std::function<void(const Color&)> setter, float alpha, float duration) {
    // Each write takes the current colour and replaces only its alpha, so changes made to red,
    // green or blue meanwhile are kept.
    return To<float>(
        owner, [getter] { return getter().a; },
        [getter, setter](const float& a) { setter(getter().WithAlpha(a)); }, alpha, duration);
}

// Linear replaces the default ease a core begins with. The typed handle is made first because
// Register returns a plain Tween and takes the core away. With a null target the sequence cannot
// be found by Kill, which ignores null.
Sequence NewSequence(const LivenessToken& owner) {
    auto core = std::make_shared<SequenceCore>();
    core->SetEase(Ease::Linear);
    Sequence handle(core);
    detail::Register(std::move(core), owner, nullptr);
    return handle;
}

// Writes all three axes, so it competes with a MoveX, MoveY or MoveZ on the same transform; among
// free tweens, the one made later writes last in each frame.
Tween Move(Transform& t, const glm::vec3& position, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, position, duration);
}
Tween MoveX(Transform& t, float x, float duration) {
    return WorldAxis(t, 0, x, duration);
}
Tween MoveY(Transform& t, float y, float duration) {
    return WorldAxis(t, 1, y, duration);
}
Tween MoveZ(Transform& t, float z, float duration) {
    return WorldAxis(t, 2, z, duration);
}

Tween LocalMove(Transform& t, const glm::vec3& position, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.LocalPosition(); }, [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, position,
        duration);
}
Tween LocalMoveX(Transform& t, float x, float duration) {
    return LocalAxis(t, 0, x, duration);
}
Tween LocalMoveY(Transform& t, float y, float duration) {
    return LocalAxis(t, 1, y, duration);
}
Tween LocalMoveZ(Transform& t, float z, float duration) {
    return LocalAxis(t, 2, z, duration);
}

Tween Scale(Transform& t, const glm::vec3& scale, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, scale,
        duration);
}
Tween Scale(Transform& t, float scale, float duration) {
    return Scale(t, glm::vec3(scale), duration);
}
Tween ScaleX(Transform& t, float x, float duration) {
    return ScaleAxis(t, 0, x, duration);
}
Tween ScaleY(Transform& t, float y, float duration) {
    return ScaleAxis(t, 1, y, duration);
}
Tween ScaleZ(Transform& t, float z, float duration) {
    return ScaleAxis(t, 2, z, duration);
}

Tween Rotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
    return RotateTween(t, true, degrees, duration, mode);
}
Tween LocalRotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
    return RotateTween(t, false, degrees, duration, mode);
}
Tween RotateQuaternion(Transform& t, const glm::quat& rotation, float duration) {
    return TransformTween<glm::quat>(
        t, [&t] { return t.Rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); }, rotation, duration);
}
Tween LocalRotateQuaternion(Transform& t, const glm::quat& rotation, float duration) {
    return TransformTween<glm::quat>(
        t, [&t] { return t.LocalRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); }, rotation,
        duration);
}

// The random path is drawn here, when the tween is made, so each loop repeats the same shake.
Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    return OffsetOnTransform(t, Channel::Position,
                             ShakePoints(duration, strength, vibrato, randomness, fadeOut), duration);
}
// Strength is in degrees for each axis.
Tween ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    return OffsetOnTransform(t, Channel::Rotation,
                             ShakePoints(duration, strength, vibrato, randomness, fadeOut), duration);
}
Tween ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                 bool fadeOut) {
    return OffsetOnTransform(t, Channel::Scale, ShakePoints(duration, strength, vibrato, randomness, fadeOut),
                             duration);
}

Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return OffsetOnTransform(t, Channel::Position, PunchPoints(duration, punch, vibrato, elasticity),
                             duration);
}
Tween PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return OffsetOnTransform(t, Channel::Rotation, PunchPoints(duration, punch, vibrato, elasticity),
                             duration);
}
// For a scale of 1, a punch of 0.2, one second, vibrato 4 and elasticity 1, the scale passes
// through 1.2, 0.85 and 1.1 before it returns to 1.
Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return OffsetOnTransform(t, Channel::Scale, PunchPoints(duration, punch, vibrato, elasticity), duration);
}

// Asks TryCurrent so that a call with no engine or manager returns 0 instead of throwing or making
// one. Endless tweens are killed and counted even with `complete`, but do not jump to an end.
int Kill(const void* target, bool complete) {
    TweenManager* manager = TweenManager::TryCurrent();
    return manager ? manager->Kill(target, complete) : 0;
}

bool IsTweening(const void* target) {
    const TweenManager* manager = TweenManager::TryCurrent();
    return manager && manager->IsTweening(target);
}

void SetTweensCapacity(int tweens, int sequences) {
    TweenManager::Current().SetCapacity(tweens, sequences);
}
// The scale is kept by the engine's manager, so another engine begins at 1 again. 0 holds every
// free tween still, unscaled ones included.
void SetTimeScale(float scale) {
    TweenManager::Current().SetTimeScale(scale);
}
// Even this read makes the manager if there is none, and throws when no engine runs.
float TimeScale() {
    return TweenManager::Current().TimeScale();
}

} // namespace merrowin::engine::Tweens
