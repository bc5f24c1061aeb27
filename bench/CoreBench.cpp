/*
 * Times two basic costs of the engine: firing one event at an object with ten components, and
 * stepping one frame that resumes a waiting routine. Both set up their objects once and time only
 * the repeated call.
 */
#include <benchmark/benchmark.h>

#include "engine/objects/Component.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"
#include "world/core/Entity.h"
#include "world/core/GameComponent.h"

namespace {

struct Quiet : world::GameComponent {
  int seen = 0;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    // Reads the id so that the handler does some work: "Attack" has six letters, so each call adds
    // 1.
    seen += eventId.size() == 6;
    return false;
  }
};

// One event on an object with ten components: the cost every board rule pays.
void DispatchOnTenComponents(benchmark::State& state) {
  engine::Runtime runtime;
  auto* object = engine::Object::create("hero");
  auto* entity = object->addComponent<world::Entity>();
  for (int i = 0; i < 9; ++i) object->addComponent<Quiet>();
  for (auto _ : state) benchmark::DoNotOptimize(entity->FireEvent("Attack"));
  state.counters["goal_ns_at_most"] = 200;
}
BENCHMARK(DispatchOnTenComponents);

struct Owner : engine::Component {};

// Never ends, and writes through the pointer after each wait, so the counter must live as long as
// frames are stepped.
engine::Routine forever(int* resumes) {
  for (;;) {
    co_await engine::NextFrame{};
    ++*resumes;
  }
}

// One frame that resumes one waiting routine.
void RoutineResume(benchmark::State& state) {
  engine::Runtime runtime;
  auto* owner = engine::Object::create("owner")->addComponent<Owner>();
  int resumes = 0;
  owner->startRoutine(forever(&resumes));
  engine::FrameDriver driver(runtime);
  for (auto _ : state) driver.step();
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(RoutineResume);

}  // namespace
