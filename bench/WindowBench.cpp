// Our game window beside a bare SDL program drawing the same board in a window, both with SDL's
// software renderer. Needs a display: run it under `xvfb-run -a`.
#include <benchmark/benchmark.h>

#include <ctime>

#include "BoardScene.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"
#include "engine/window/SdlWindow.h"

namespace {

using namespace benchboard;

constexpr double kFrameGoalRatio = 1.2;
constexpr double kStillGoalPercent = 1.0;

double secondsOf(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double threadCpuSeconds() { return secondsOf(CLOCK_THREAD_CPUTIME_ID); }
double processCpuSeconds() { return secondsOf(CLOCK_PROCESS_CPUTIME_ID); }
double wallSeconds() { return secondsOf(CLOCK_MONOTONIC); }

// Nudges one square every frame, so every frame is stepped and drawn again.
struct Wobble : engine::Component {
  void update() override { object()->localRotation = object()->localRotation == 0 ? 1.0f : 0.0f; }
};

// A countdown that shows nothing until it ends: what a resting game screen waits on.
struct Countdown : engine::Component {
  engine::Routine tick() {
    for (;;) co_await engine::WaitSeconds{0.5};
  }
};

engine::SdlWindow::Options softwareWindow(const char* title) {
  engine::SdlWindow::Options options;
  options.width = kWidth;
  options.height = kHeight;
  options.title = title;
  options.softwareRenderer = true;
  return options;
}

// CPU time of one changed frame of the game window (step, draw list, paint, present) beside a
// bare program's frame (copies of the same textures, present).
void WindowedFrameBesideBareProgram(benchmark::State& state) {
  engine::Runtime runtime;
  buildBoard();
  runtime.findByName("square")->addComponent<Wobble>();
  engine::SdlWindow window(runtime, softwareWindow("ours"));
  if (!window.open()) return state.SkipWithError("no display: run under xvfb-run -a");
  SDL_Window* bareWindow = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* bareRenderer = bareWindow ? SDL_CreateRenderer(bareWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!bareRenderer) return state.SkipWithError("the bare program's window could not be made");
  {
    BareBoard bare(bareRenderer);
    window.frame();  // glyph and text textures made once, as in a running game
    bare.draw();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
      double start = threadCpuSeconds();
      window.frame();
      double middle = threadCpuSeconds();
      bare.draw();
      ours += middle - start;
      theirs += threadCpuSeconds() - middle;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / frames * 1e3;
    state.counters["bare_ms"] = theirs / frames * 1e3;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["goal_ratio_at_most"] = kFrameGoalRatio;
  }
  SDL_DestroyRenderer(bareRenderer);
  SDL_DestroyWindow(bareWindow);
}
BENCHMARK(WindowedFrameBesideBareProgram)->Unit(benchmark::kMillisecond)->MinTime(2);

// The share of a core a window showing a still board takes, with a timer running.
void StillWindowCpuShare(benchmark::State& state) {
  engine::Runtime runtime;
  buildBoard();
  auto* countdown = engine::Object::create("countdown")->addComponent<Countdown>();
  countdown->startRoutine(countdown->tick());
  engine::SdlWindow window(runtime, softwareWindow("still"));
  if (!window.open()) return state.SkipWithError("no display: run under xvfb-run -a");
  for (int i = 0; i < 5; ++i) window.frame();  // the first drawing
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    double cpuStart = processCpuSeconds(), wallStart = wallSeconds();
    while (wallSeconds() - wallStart < 2) window.frame();
    cpu += processCpuSeconds() - cpuStart;
    wall += wallSeconds() - wallStart;
  }
  state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
  state.counters["goal_percent_below"] = kStillGoalPercent;
  state.counters["frames_drawn"] = static_cast<double>(window.framesDrawn());
}
BENCHMARK(StillWindowCpuShare)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
