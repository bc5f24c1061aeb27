// Particle bursts emitted on the board leave when their particles end: a one-off burst is
// destroyed, a kept one is hidden and can be emitted again.
#include <gtest/gtest.h>

#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/time/FrameDriver.h"
#include "interface/GameComponents.h"
#include "world/registry/ParticlesHelper.h"

namespace {

class AutoParticlesTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};

  // Registers the game's component classes before a test creates or emits a burst.
  AutoParticlesTest() { interface::registerGameComponents(); }

  // The duration is the only setting the tests need; emitting is left to them.
  engine::Object* Burst(float duration) {
    auto* burst = engine::Object::create("Burst");
    burst->addComponent<engine::ParticleSystem>()->duration = duration;
    return burst;
  }
};

TEST_F(AutoParticlesTest, AnEmittedBurstIsDestroyedOnceItsDurationHasPassed) {
  // A handle reads as null once its object is destroyed, where a plain pointer would dangle.
  engine::Handle<engine::Object> burst(Burst(0.5f));
  world::ParticlesHelper::EmitParticles(burst.get(), engine::Vec3{1, 2, 0});
  driver.runFor(0.4);
  ASSERT_TRUE(burst.get()) << "still bursting";
  // 0.4 + 0.2 = 0.6 seconds is past the duration of 0.5, while the check before it fell short of
  // it.
  driver.runFor(0.2);
  EXPECT_FALSE(burst.get());
}

TEST_F(AutoParticlesTest, AKeptBurstHidesAfterItsDurationAndHidesAgainAfterTheNextEmission) {
  auto* parent = engine::Object::create("Holder");
  // A plain pointer will do here, because a kept burst is hidden and never destroyed.
  engine::Object* burst = Burst(0.5f);
  world::ParticlesHelper::EmitThenHideParticles(burst, parent);
  driver.runFor(0.6);
  ASSERT_FALSE(burst->activeSelf());
  world::ParticlesHelper::EmitThenHideParticles(burst, parent);
  EXPECT_TRUE(burst->activeSelf());
  // The time counts from the second emission: after 0.4 seconds the burst still shows, although a
  // full second has passed since the first.
  driver.runFor(0.4);
  EXPECT_TRUE(burst->activeSelf());
  driver.runFor(0.2);
  EXPECT_FALSE(burst->activeSelf());
}

}  // namespace
