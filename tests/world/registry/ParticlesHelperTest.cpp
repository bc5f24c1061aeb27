/*
 * Checks how particle objects are placed, switched on and given the component that later destroys
 * or hides them. The simple tests use one inactive object and a parent away from the origin, and
 * look at position, active state and components after the call. The last test uses a real particle
 * system and reads back what it would draw, to see where the burst happened.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/objects/ComponentRegistry.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Runtime.h"
#include "world/registry/ParticlesHelper.h"

using engine::Object;
using world::ParticlesHelper;

namespace {

struct FakeAutoDestroy : engine::Component {};
struct FakeAutoHide : engine::Component {};

class ParticlesHelperTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The helper's components are found under these
  // two names, so the fakes must be registered under exactly them.
  static void SetUpTestSuite() {
    engine::ComponentRegistry::instance().add<FakeAutoDestroy>("AutoDestroyParticles");
    engine::ComponentRegistry::instance().add<FakeAutoHide>("AutoHideParticles");
  }
  // Must stay declared before the two objects, whose initialisers create them inside this runtime.
  engine::Runtime runtime;
  Object* particles = [] {
    Object* o = Object::create("Sparks");
    // Starts away from the positions used in the tests and switched off, so that both changes
    // show.
    o->localPosition = {4, 4, 4};
    o->setActive(false);
    return o;
  }();
  Object* parent = [] {
    Object* o = Object::create("Hero");
    o->localPosition = {1, 2, 0};
    return o;
  }();
};

TEST_F(ParticlesHelperTest, EmittingAtAPositionActivatesAndArrangesTheDestruction) {
  ParticlesHelper::EmitParticles(particles, engine::Vec3{3, -1, 0});
  EXPECT_EQ(particles->worldPosition(), (engine::Vec3{3, -1, 0}));
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_EQ(particles->getComponents<FakeAutoDestroy>().size(), 1u);
}

TEST_F(ParticlesHelperTest, EmittingUnderAParentCentresItThere) {
  ParticlesHelper::EmitParticles(particles, parent);
  EXPECT_EQ(particles->parent(), parent);
  // The old offset {4, 4, 4} is dropped: the particles sit exactly on the parent at {1, 2, 0}.
  EXPECT_EQ(particles->worldPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_TRUE(particles->activeInHierarchy());
  EXPECT_TRUE(particles->getComponent<FakeAutoDestroy>());
}

TEST_F(ParticlesHelperTest, ReEmittingHiddenParticlesKeepsOneHider) {
  ParticlesHelper::EmitThenHideParticles(particles, parent);
  // Plays the part of the hider after the first burst, so the second call has to switch the object
  // on again.
  particles->setActive(false);
  ParticlesHelper::EmitThenHideParticles(particles, parent);
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_EQ(particles->getComponents<FakeAutoHide>().size(), 1u);
  // Particles meant for reuse must not also carry the component that destroys them.
  EXPECT_FALSE(particles->getComponent<FakeAutoDestroy>());
}

// A copy is made active where it is made; each way of sending it elsewhere bursts it there.
TEST_F(ParticlesHelperTest, AFreshCopySentAwayBurstsWhereItWasSent) {
  // The three ways lead to the same world point, since the parent also stands at {1, 2, 0}.
  const std::vector<std::pair<const char*, std::function<void(Object*)>>> ways{
      {"moved", [](Object* copy) { ParticlesHelper::MoveTo(*copy, engine::Vec3{1, 2, 0}); }},
      {"emitted there", [](Object* copy) { ParticlesHelper::EmitParticles(copy, engine::Vec3{1, 2, 0}); }},
      {"emitted under", [this](Object* copy) { ParticlesHelper::EmitParticles(copy, parent); }},
  };
  for (const auto& [name, send] : ways) {
    SCOPED_TRACE(name);
    Object* copy = Object::create("Heal");
    copy->addComponent<engine::ParticleSystem>()->burstCount = 4;
    send(copy);
    engine::DrawList drawn;
    copy->getComponent<engine::ParticleSystem>()->collect(drawn);
    // Four items match one burst of 4; if the burst at the origin were kept as well there would be
    // more.
    ASSERT_EQ(drawn.size(), 4u) << "the burst made at the origin is gone";
    for (const engine::DrawItem& item : drawn.items()) {
      EXPECT_NEAR(item.center.x, 1, 0.01);
      EXPECT_NEAR(item.center.y, 2, 0.01);
    }
  }
}

}  // namespace
