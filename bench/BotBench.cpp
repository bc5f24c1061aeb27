// Bot runs played headless, as `upward-sim bot` plays them: game seconds simulated per second
// of wall time, beside its goal. One iteration is the same batch of runs every time, so every
// batch the library times plays the same game and the figures of batches compare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/BotPlayer.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"

namespace {

constexpr int kRunsPerBatch = 8;
constexpr int kTurnsPerRun = 40;
constexpr double kGoalGameSecondsPerWallSecond = 5000;

struct Played {
  double gameSeconds = 0;
  double wallSeconds = 0;
};

Played playRun(int run) {
  const auto start = std::chrono::steady_clock::now();
  engine::Runtime runtime;
  app::BotPlayer bot(static_cast<std::uint64_t>(run), kTurnsPerRun);
  bot.setRunSeeds(1000 + run, 2000 + run);
  auto result = bot.play(runtime);
  benchmark::DoNotOptimize(result.turns);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {runtime.clock().time(), took.count()};
}

// The game scene is read once before the runs, as the bot command does before it forks them.
void readTheGameScene() {
  interface::registerGameComponents();
  engine::Runtime runtime;
  engine::Resources::loadTemplate("Scenes/Game");
}

void GameSecondsPerWallSecond(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  readTheGameScene();
  Played total;
  for (auto _ : state) {
    for (int run = 1; run <= kRunsPerBatch; ++run) {
      const Played played = playRun(run);
      total.gameSeconds += played.gameSeconds;
      total.wallSeconds += played.wallSeconds;
    }
  }
  const double figure = total.wallSeconds > 0 ? total.gameSeconds / total.wallSeconds : 0;
  // Wall time includes the saves' writes to disk; CPU time does not.
  state.counters["game_s_per_wall_s"] = figure;
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kIsRate);
  state.counters["goal_at_least"] = kGoalGameSecondsPerWallSecond;
  state.SetLabel(std::to_string(static_cast<int>(figure)) + " game s per wall s (goal " +
                 std::to_string(static_cast<int>(kGoalGameSecondsPerWallSecond)) + " or more)");
}
BENCHMARK(GameSecondsPerWallSecond)->Unit(benchmark::kMillisecond);

}  // namespace
