/*
 * Times TweenManager::Update with 1000 tweens alive, first as separate moves and then paired in
 * sequences. Each benchmark creates its engine, then the objects and tweens, and steps the current
 * manager directly by a fixed frame time. Endless loops keep the tweens from running out however
 * many iterations are made.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace merrowin::engine;

namespace {

constexpr int TWEENS = 1000;
constexpr float FRAME = 1.0f / 60.0f;

// One frame of the tween phase with 1000 endless moves running, one per scene object.
void BM_StepActiveTweens(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < TWEENS; ++i) {
        GameObject& object = GameObject::Create("o");
        // Durations run from 1.0 to 1.999 s, so the moves drift apart and don't all turn round in
        // the same frame.
        Tweens::LocalMove(object.GetTransform(), {1.0f, 2.0f, 3.0f}, 1.0f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state)
        manager.Update(FRAME, FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_StepActiveTweens);

// The same number of tweens, two to a looping sequence with a callback.
void BM_StepTweensInSequences(benchmark::State& state) {
    TestEngine engine;
    int calls = 0;
    for (int i = 0; i < TWEENS / 2; ++i) {
        GameObject& object = GameObject::Create("o");
        Transform& t = object.GetTransform();
        // Move and scale start together; the scale ends at 0.25 s, the move at 0.5 s, then the
        // callback fires and the sequence restarts, about every 30 frames.
        Tweens::NewSequence(object.Token())
            .Append(Tweens::LocalMoveX(t, 1.0f, 0.5f))
            .Join(Tweens::Scale(t, 1.2f, 0.25f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state)
        manager.Update(FRAME, FRAME);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_StepTweensInSequences);

} // namespace
