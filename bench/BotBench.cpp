#include <benchmark/benchmark.h>

#include <chrono>

#include "app/BotPlayer.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"

namespace {

// Game time the headless loop simulates per second of wall time while the bot plays.
void GameSecondsPerWallSecond(benchmark::State& state) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  double gameSeconds = 0, wallSeconds = 0;
  int run = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine::Runtime runtime;
    app::BotPlayer bot(static_cast<std::uint64_t>(++run), 40);
    bot.setRunSeeds(1000 + run, 2000 + run);
    auto result = bot.play(runtime);
    benchmark::DoNotOptimize(result.turns);
    gameSeconds += runtime.clock().time();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Wall time includes the saves' writes to disk; CPU time does not.
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["goal_at_least"] = 5000;
}
BENCHMARK(GameSecondsPerWallSecond)->Unit(benchmark::kMillisecond);

}  // namespace
