// Stage generation from the content pack: a sweep of seed pairs, each run built stage by stage
// (plan, template, board, alterations, signs, characters, loot) for two cycles. Reports the
// median time of one stage change beside its goal. The sweep meets closed top rows (pairs 1 and
// 3, at stages 16 and 13), where the hero enters the next stage from a square he cannot walk onto.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "world/level/HeadlessStages.h"

namespace {

constexpr int kStagesPerRun = 24;
constexpr int kSeedPairs = 40;
constexpr double kGoalMicroseconds = 50;

world::HeadlessStages::Run seedPair(int pair) { return {pair * 104729, -pair * 7919}; }

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// One iteration is the whole sweep; only the stage changes are timed, not the loading of the
// pack nor the start and end of a run.
void BM_StageBuildOverASeedSweep(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::Runtime runtime;
  interface::registerGameComponents();
  std::vector<double> stageMicroseconds;
  for (auto _ : state) {
    double sweepSeconds = 0;
    for (int pair = 1; pair <= kSeedPairs; ++pair) {
      world::HeadlessStages stages(seedPair(pair));
      for (int stage = 0; stage < kStagesPerRun; ++stage) {
        const auto start = std::chrono::steady_clock::now();
        stages.NextStage();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        sweepSeconds += took.count();
        stageMicroseconds.push_back(took.count() * 1e6);
      }
    }
    state.SetIterationTime(sweepSeconds);
  }
  state.counters["stage_us_median"] = median(stageMicroseconds);
  state.counters["stage_us_goal"] = kGoalMicroseconds;
}
BENCHMARK(BM_StageBuildOverASeedSweep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
