/*
 * Runs particle systems frame by frame and checks their burst, fading, stopping and repeatability.
 * The frame driver advances the particles, and a draw list built from the runtime, or filled by
 * the system itself, shows where they are. Playing and having particles are separate states: a
 * system can play on with none left, or be stopped while some are still in flight.
 */
#include <gtest/gtest.h>

#include "engine/drawing/DrawList.h"
#include "engine/time/FrameDriver.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"

using engine::ParticleSystem;

namespace {

// Counts the requests and answers with the lower bound, so any use of the game's random source
// shows up in draws.
struct CountingRandom : engine::RandomSource {
  int draws = 0;
  int range(int a, int) override { return ++draws, a; }
  float range(float a, float) override { return ++draws, a; }
};

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* makeSystem(bool playOnAwake) {
    auto* object = engine::Object::create("sparks");
    // The fields are set while the object is inactive, so that the activation at the end finds
    // them ready and can start the burst if playOnAwake is set.
    object->setActive(false);
    auto* p = object->addComponent<ParticleSystem>();
    p->playOnAwake = playOnAwake;
    p->burstCount = 8;
    p->duration = 0.5f;
    p->startLifetime = 0.25f;
    p->startColor = {1, 0.5f, 0, 1};
    p->sortingLayerName = "Effect";
    p->sortingOrder = 4;
    object->localPosition = {2, 3, 0};
    object->setActive(true);
    return p;
  }
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
};

TEST_F(ParticleSystemTest, PlaysABurstThatFadesAndFinishes) {
  CountingRandom counting;
  // Puts the counting source in place of the game's for this test; it is declared after the source
  // it refers to, so it goes first.
  engine::ScopedRandom scoped(counting);
  auto* p = makeSystem(true);
  EXPECT_TRUE(p->isPlaying());
  auto list = engine::DrawList::build(runtime);
  ASSERT_EQ(list.size(), 8u);
  for (const auto& item : list.items()) {
    EXPECT_EQ(item.kind, engine::DrawKind::Quad) << "no sprite: plain squares";
    EXPECT_EQ(item.center, (engine::Vec2{2, 3}));
    EXPECT_EQ(item.order, 4);
  }
  driver.step(6);
  list = engine::DrawList::build(runtime);
  ASSERT_EQ(list.size(), 8u);
  EXPECT_LT(list.items()[0].color.a, 1.0f);
  EXPECT_NE(list.items()[0].center, (engine::Vec2{2, 3})) << "particles fly out";
  driver.step(15);  // past the lifetime: gone, but the system runs to its duration
  EXPECT_EQ(p->particleCount(), 0u);
  EXPECT_TRUE(p->isPlaying());
  // After 21 frames the lifetime of 0.25 was over but the duration of 0.5 was not; after 36 both
  // are.
  driver.step(15);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(counting.draws, 0) << "effects never draw from the game's random source";
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndDeactivationClearsThem) {
  auto* p = makeSystem(false);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(engine::DrawList::build(runtime).empty());
  p->emissionRate = 60;
  p->looping = true;
  p->play();
  driver.step(60);
  EXPECT_TRUE(p->isPlaying()) << "looping";
  // More than the burst of 8 alone, so the emission rate has added particles.
  EXPECT_GT(p->particleCount(), 8u);
  p->stop();
  EXPECT_FALSE(p->isPlaying());
  std::size_t inFlight = p->particleCount();
  driver.step(1);
  EXPECT_GT(p->particleCount(), 0u);
  EXPECT_LE(p->particleCount(), inFlight) << "no more emission";
  p->object()->setActive(false);
  // Deactivation clears the particles at once, with no frame in between, whereas stop() lets them
  // live on.
  EXPECT_EQ(p->particleCount(), 0u);
}

}  // namespace

// Particles are a look only, yet a replayed run must look the same: each runtime numbers its
// particle streams afresh, however many renderers the runtimes before it made.
TEST(ParticleStreams, ARunInANewRuntimeShowsTheSameParticles) {
  // Each call builds and destroys a runtime of its own, so nothing kept in a runtime can carry
  // over to the second run.
  auto sparks = [] {
    engine::Runtime runtime;
    engine::FrameDriver driver{runtime};
    auto* p = engine::Object::create("sparks")->addComponent<ParticleSystem>();
    p->burstCount = 6;
    driver.step(3);
    engine::DrawList list;
    p->collect(list);
    std::vector<float> places;
    // Folds both coordinates into one number, so that whole runs compare as plain vectors.
    for (const auto& item : list.items()) places.push_back(item.center.x + 10 * item.center.y);
    return places;
  };
  const auto first = sparks();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(sparks(), first);
}
