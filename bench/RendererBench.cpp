// CPU time per frame of our renderer drawing a full 6 x 8 board (squares, things on them and a
// label on each) with SDL's software renderer, beside a bare SDL program drawing the same.
#include <benchmark/benchmark.h>

#include "BoardScene.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/objects/Runtime.h"

namespace {

using namespace benchboard;

// The scene walked into a sorted draw list and painted, as the window does for a changed frame.
void OurRendererFullBoard(benchmark::State& state) {
  engine::Runtime runtime;
  buildBoard();
  engine::HeadlessRenderer image(kWidth, kHeight);
  image.drawScene(runtime);  // glyph and text textures made once, as in a running game
  for (auto _ : state) image.drawScene(runtime);
  state.counters["items"] = static_cast<double>(engine::DrawList::build(runtime).size());
}
BENCHMARK(OurRendererFullBoard)->Unit(benchmark::kMicrosecond);

// Only the scene walk, the sort and the change test: what a frame costs that turns out unchanged
// (an idle window skips even this).
void OurStillFrameTest(benchmark::State& state) {
  engine::Runtime runtime;
  buildBoard();
  for (auto _ : state) benchmark::DoNotOptimize(engine::DrawList::build(runtime).hash());
}
BENCHMARK(OurStillFrameTest)->Unit(benchmark::kMicrosecond);

void BareSdlFullBoard(benchmark::State& state) {
  BareBoard board;
  for (auto _ : state) board.draw();
}
BENCHMARK(BareSdlFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
