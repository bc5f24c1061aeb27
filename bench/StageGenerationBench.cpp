// Stage generation from the content pack: a sweep of seed pairs, each run built stage by stage
// (plan, template, board, alterations, signs, characters, loot) for two cycles. The first
// sweeps meet closed top rows (runs 1 and 3, at stages 16 and 13), where the hero enters the
// next stage from a square he cannot walk onto.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "turn/TurnComponents.h"
#include "world/level/HeadlessStages.h"

namespace {

constexpr int kStagesPerRun = 24;

void BM_StagesOfASeedSweep(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::Runtime runtime;
  turn::registerTurnComponents();
  int32_t sweep = 0;
  std::optional<world::HeadlessStages> stages;
  for (auto _ : state) {
    state.PauseTiming();  // loading the pack and ending the previous run are not timed
    ++sweep;
    stages.reset();
    stages.emplace(world::HeadlessStages::Run{sweep * 104729, -sweep * 7919});
    state.ResumeTiming();
    for (int stage = 0; stage < kStagesPerRun; ++stage) stages->NextStage();
  }
  state.counters["time per stage"] = benchmark::Counter(
      kStagesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StagesOfASeedSweep)->Unit(benchmark::kMillisecond);

}  // namespace
