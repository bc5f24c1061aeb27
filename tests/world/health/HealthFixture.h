#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/health/HealthHooks.h"
#include "world/health/IsAlive.h"

namespace healthtest {

using Journal = std::vector<std::string>;

// Records every event its object receives as "label:event" and runs the reaction scripted
// for that event, if any.
struct Witness : world::GameComponent {
  std::string label;
  Journal* journal = nullptr;
  std::map<std::string, std::function<bool(world::EventArgs*)>> reactions;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (journal) journal->push_back(label + ":" + eventId);
    auto reaction = reactions.find(eventId);
    return reaction != reactions.end() && reaction->second(args);
  }
};

// Multiplies the amount of every blow passing through the given event.
inline std::function<bool(world::EventArgs*)> ChangeAmount(std::function<int(int)> change) {
  return [change](world::EventArgs* args) {
    if (auto* damage = args->get<world::DamageObject>(0)) damage->SetAmount(change(damage->Amount()));
    return false;
  };
}

class HealthTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the objects that write into it
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};

  struct Body {
    engine::Object* object;
    world::InGameEntity* entity;
    world::IsAlive* alive;
    Witness* witness;
  };

  void TearDown() override { world::HealthHooks::instance() = {}; }

  // An object with an entity, optional health (spawned at the given maximum) and a witness.
  Body MakeBody(const std::string& label, int healthMax, bool withHealth = true) {
    Body body{};
    body.object = engine::Object::create(label);
    body.entity = body.object->addComponent<world::InGameEntity>();
    body.entity->id = "test_" + label;
    // The witness comes first, so it records each event before health reacts to it.
    body.witness = body.object->addComponent<Witness>();
    body.witness->label = label;
    body.witness->journal = &journal;
    if (withHealth) {
      body.alive = body.object->addComponent<world::IsAlive>();
      body.alive->healthPointsMax = healthMax;
    }
    if (withHealth) body.entity->FireEvent("Spawn");
    journal.clear();
    return body;
  }

  static void Hit(world::InGameEntity* source, world::InGameEntity* target, int amount, const std::string& types = "Physical") {
    world::DamageObject::Create(source, amount, types)->ApplyDamage(target);
  }
};

}  // namespace healthtest
