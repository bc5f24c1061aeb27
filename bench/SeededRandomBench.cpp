#include <benchmark/benchmark.h>

#include <vector>

#include "world/RandomHelper.h"
#include "world/SeededRandom.h"

using world::RandomHelper;
using world::SeededRandom;

namespace {

void RawSamples(benchmark::State& state) {
  SeededRandom random(12345);
  for (auto _ : state) benchmark::DoNotOptimize(random.Sample());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RawSamples);

void NextInRange(benchmark::State& state) {
  SeededRandom random(12345);
  for (auto _ : state) benchmark::DoNotOptimize(random.Next(0, 100));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NextInRange);

// Seeding runs twice per stage change, so its cost counts too.
void Seeding(benchmark::State& state) {
  int32_t seed = 1;
  for (auto _ : state) {
    SeededRandom random(seed++);
    benchmark::DoNotOptimize(random);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Seeding);

// A stage's worth of weighted draws over tables shaped like those of stage generation,
// re-seeded per stage as a run does. Items are Choose calls.
void ChooseStageSweep(benchmark::State& state) {
  const std::vector<std::vector<float>> tables = {
      {40, 60},
      {94, 5, 1},
      {7, 90, 3},
      {8, 85, 7},
      {60, 25, 15},
      {65, 26, 8, 1},
      {7, 25, 50, 15, 3},
      {0, 25, 70, 3, 1, 1},
      {1, 3, 23, 46, 23, 3, 1},
      {5, 8, 10, 12, 12, 10, 9, 8, 6, 5, 4, 3, 2, 2, 1, 1, 1, 0.5f, 0.3f, 0.1f, 0.1f},
  };
  const int drawsPerTable = 8;
  int32_t stage = 0;
  for (auto _ : state) {
    SeededRandom random(1000000000 + stage++);
    int total = 0;
    for (const auto& weights : tables)
      for (int i = 0; i < drawsPerTable; ++i) total += RandomHelper::Choose(weights, &random);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tables.size()) * drawsPerTable);
}
BENCHMARK(ChooseStageSweep);

}  // namespace
