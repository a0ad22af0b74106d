#pragma once

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>

namespace merrowin::engine {

// What every handle on a tween can do. A handle observes its tween without owning it: once the
// tween is killed, completes or loses its owner, the handle is inert (every call does nothing,
// IsActive() is false). A default handle is "none".
template <class Self> class TweenHandle {
public:
    Self& SetEase(Ease ease) {
        return Apply([&](TweenCore& t) { t.SetEase(ease); });
    }
    Self& SetEase(const AnimationCurve& curve) {
        return Apply([&](TweenCore& t) { t.SetEase(curve); });
    }
    Self& SetDelay(float seconds) {
        return Apply([&](TweenCore& t) { t.SetDelay(seconds); });
    }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](TweenCore& t) { t.SetLoops(loops, type); });
    }
    // Unscaled: the tween ignores the engine's time scale (it still follows the tween time scale).
    Self& SetUpdate(TimeKind kind) {
        return Apply([&](TweenCore& t) { t.SetUpdate(kind); });
    }
    // The end value is added to the start value read when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Apply([&](TweenCore& t) { t.SetRelative(relative); });
    }
    // The duration given is a speed, in units per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return Apply([&](TweenCore& t) { t.SetSpeedBased(speedBased); });
    }
    // What Tweens::Kill(target) matches.
    Self& SetTarget(const void* target) {
        return Apply([&](TweenCore& t) { t.SetTarget(target); });
    }
    // One more owner: the tween dies, silently, when the token does.
    Self& SetLink(const LivenessToken& owner) {
        return Apply([&](TweenCore& t) { t.AddLink(owner); });
    }
    Self& OnStart(std::function<void()> callback) {
        return Apply([&](TweenCore& t) { t.OnStart(std::move(callback)); });
    }
    Self& OnUpdate(std::function<void()> callback) {
        return Apply([&](TweenCore& t) { t.OnUpdate(std::move(callback)); });
    }
    Self& OnComplete(std::function<void()> callback) {
        return Apply([&](TweenCore& t) { t.OnComplete(std::move(callback)); });
    }
    Self& OnKill(std::function<void()> callback) {
        return Apply([&](TweenCore& t) { t.OnKill(std::move(callback)); });
    }

    void Kill(bool complete = false) {
        Apply([&](TweenCore& t) { t.Kill(complete); });
    }
    void Complete() {
        Apply([](TweenCore& t) { t.Complete(); });
    }
    void Pause() {
        Apply([](TweenCore& t) { t.Pause(); });
    }
    void Play() {
        Apply([](TweenCore& t) { t.Play(); });
    }

    // True only for a handle that was never given a tween; a handle whose tween has ended is not none.
    bool IsNone() const {
        const std::weak_ptr<TweenCore> none;
        return !mCore.owner_before(none) && !none.owner_before(mCore);
    }
    bool IsActive() const {
        auto core = mCore.lock();
        return core && core->IsActive();
    }
    bool IsPlaying() const {
        auto core = mCore.lock();
        return core && core->IsPlaying();
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : mCore(std::move(core)) {}

    template <class F> Self& Apply(F&& change) {
        if (auto core = mCore.lock(); core && !core->IsKilled()) change(*core);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<TweenCore> Core() const { return mCore.lock(); }

    std::weak_ptr<TweenCore> mCore;
};

class Sequence;

// A handle on a tween or a sequence.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    // Starts a value tween from `from` (shown at once) instead of the value it finds at its start.
    // T must be the tweened type.
    template <class T> Tween& From(const T& from) {
        return Apply([&](TweenCore& t) {
            if (auto* value = dynamic_cast<ValueTween<T>*>(&t))
                value->SetFrom(from);
            else
                Log::Warning("Tween: From with a value of another type than the tween's");
        });
    }

private:
    friend class Sequence;
};

// A handle on a sequence, with the operations that build its timeline (see SequenceCore). A
// sequence's own timeline is not eased: its members carry the eases.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceCore> core) : TweenHandle(std::move(core)) {}

    operator Tween() const { return Tween(mCore); }

    // Places `tween` at the end of the sequence so far.
    Sequence& Append(const Tween& tween) {
        return Build([&](SequenceCore& s) { s.Append(tween.Core()); });
    }
    // Places `tween` where the last appended or inserted one starts, to play beside it.
    Sequence& Join(const Tween& tween) {
        return Build([&](SequenceCore& s) { s.Join(tween.Core()); });
    }
    Sequence& Insert(float time, const Tween& tween) {
        return Build([&](SequenceCore& s) { s.Insert(time, tween.Core()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Build([&](SequenceCore& s) { s.AppendInterval(seconds); });
    }
    // Shifts everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds) {
        return Build([&](SequenceCore& s) { s.PrependInterval(seconds); });
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        return Build([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
    }
    Sequence& InsertCallback(float time, std::function<void()> callback) {
        return Build([&](SequenceCore& s) { s.InsertCallback(time, std::move(callback)); });
    }

private:
    template <class F> Sequence& Build(F&& change) {
        return Apply([&](TweenCore& t) { change(static_cast<SequenceCore&>(t)); });
    }
};

} // namespace merrowin::engine
