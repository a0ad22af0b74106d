// One frame of the level's command runner with a number of commands under way: each is stepped and
// polled. A frame allocates nothing.
#include "gameplay/ParallelCommand.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace merrowin;

namespace {

// Under way for good, as a drive whose tween has not ended.
class DrivingCommand final : public ICommand {
public:
    void Execute() override {}
    bool IsCompleted() override { return false; }
    void Update() override { benchmark::DoNotOptimize(++mFrames); }

private:
    int mFrames = 0;
};

void BM_RunnerFrame(benchmark::State& state) {
    ParallelCommand runner;
    for (int64_t i = 0; i < state.range(0); ++i)
        runner.Enqueue(std::make_shared<DrivingCommand>());
    for (auto _ : state)
        runner.Update();
}
BENCHMARK(BM_RunnerFrame)->Arg(4)->Arg(16)->Arg(64);

} // namespace
