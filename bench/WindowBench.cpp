// Our game window beside a bare SDL program drawing the same board in a window, both with SDL's
// software renderer. Needs a display: run it under `xvfb-run -a`.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "BoardScene.h"
#include "engine/base/Log.h"
#include "engine/sound/AudioBackend.h"
#include "engine/sound/MixerAudioBackend.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"
#include "engine/window/SdlWindow.h"
#include "interface/GameLaunch.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"

namespace {

using namespace benchboard;

constexpr double kFirstFrameGoalRatio = 1.5;
constexpr double kFrameGoalRatio = 1.2;
constexpr int kMostFramesBeforeTheBoard = 600;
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

// Wall seconds from a program's start to its first frame, and to its first frame showing the board.
struct FirstFrames {
  double first = -1;
  double board = -1;
};

// Runs `start` in a fresh child process (so neither program finds the other's window, fonts or
// textures made) and returns the times it reports; negative ones when it failed.
template <class Start>
FirstFrames timesInChild(Start start) {
  FirstFrames times;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return times;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const FirstFrames shown = start(wallSeconds());
    const ssize_t written = write(pipeEnds[1], &shown, sizeof shown);
    _exit(written == sizeof shown ? 0 : 1);
  }
  close(pipeEnds[1]);
  if (child < 0 || read(pipeEnds[0], &times, sizeof times) != sizeof times) times = {};
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return times;
}

// The game as `upward` starts it (the sound device once the first frame shows), on its game
// scene: frames until one shows the board, which the game deals 0.3 s after the scene starts.
FirstFrames gameFirstFrames(double begin) {
  FirstFrames times;
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  engine::MixerAudioBackend speakers(engine::MixerAudioBackend::Start::Later);
  engine::ScopedAudioBackend sound(speakers);
  engine::Runtime runtime;
  engine::SdlWindow window(runtime, softwareWindow("first frame"));
  if (!window.open()) return times;
  interface::launchGame(runtime, false, "Game");
  for (int i = 0; i < kMostFramesBeforeTheBoard && times.board < 0; ++i) {
    const auto drawnBefore = window.framesDrawn();
    if (!window.frame()) return {};
    if (window.framesDrawn() == drawnBefore) continue;
    const double now = wallSeconds() - begin;
    if (times.first < 0) {
      times.first = now;
      speakers.open();
    }
    const world::GridWorld* board = world::GameContext::instance().MainGrid();
    if (board && !board->Squares().empty()) times.board = now;
  }
  return times;
}

// A bare SDL program: a window, the glyph and label textures, one drawing of the board.
FirstFrames bareFirstFrames(double begin) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  SDL_Window* window = SDL_CreateWindow("bare first frame", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return {};
  BareBoard(renderer).draw();
  const double shown = wallSeconds() - begin;
  return {shown, shown};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Wall time from a program's start to its first frame, ours beside the bare program's (which
// shows the board at once); each start is a new process. Runs before anything here opens SDL in
// this process. board_ms is when our first frame showing the board comes, after the game's wait.
void FirstFrameBesideBareProgram(benchmark::State& state) {
  std::vector<double> ours, board, theirs;
  for (auto _ : state) {
    const FirstFrames bare = timesInChild(bareFirstFrames);
    const FirstFrames game = timesInChild(gameFirstFrames);
    if (bare.first <= 0 || game.first <= 0 || game.board <= 0)
      return state.SkipWithError("no first frame: run under xvfb-run -a");
    theirs.push_back(bare.first);
    ours.push_back(game.first);
    board.push_back(game.board);
  }
  const double oursMedian = median(ours), bareMedian = median(theirs);
  state.counters["ours_ms"] = oursMedian * 1e3;
  state.counters["bare_ms"] = bareMedian * 1e3;
  state.counters["board_ms"] = median(board) * 1e3;
  state.counters["ratio"] = bareMedian > 0 ? oursMedian / bareMedian : 0;
  state.counters["goal_ratio_at_most"] = kFirstFrameGoalRatio;
}
BENCHMARK(FirstFrameBesideBareProgram)->Unit(benchmark::kMillisecond)->Iterations(7);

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
