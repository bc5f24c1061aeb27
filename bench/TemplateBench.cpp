// Copies of the pack's templates, as a stage makes them: read once, copied many times.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"

namespace {

constexpr std::array kTemplates{"Base/Board/Square", "Forest/Forest_Ground", "Forest/Elements/forest_PineTree",
                                "Forest/Characters/forest_Goblin"};
constexpr int kCopiesPerRound = 42;  // a board's squares

// A round of copies of one template; destroying them is not timed.
void BM_CopiesOfATemplate(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::Runtime runtime;
  interface::registerGameComponents();
  const char* path = kTemplates[static_cast<std::size_t>(state.range(0))];
  auto prefab = engine::Resources::loadTemplate(path);
  if (!prefab) {
    state.SkipWithError("the pack has no such template");
    return;
  }
  state.SetLabel(path);
  std::vector<engine::Object*> copies(kCopiesPerRound);
  for (auto _ : state) {
    for (auto& copy : copies) copy = prefab->instantiate();
    state.PauseTiming();
    for (auto* copy : copies) copy->destroy();
    runtime.destroyPending();
    state.ResumeTiming();
  }
  state.counters["time per copy"] = benchmark::Counter(
      kCopiesPerRound, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CopiesOfATemplate)->DenseRange(0, kTemplates.size() - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
