/*
 * Builds an effect by parsing a one-object JSON template and instantiating it, so the component
 * arrives with its authored fields set and sits beside an InGameEntity whose id is the template's
 * name.
 */
#pragma once
#include <string>

#include "effects/EffectFixture.h"
#include "engine/objects/Template.h"

namespace effecttest {

// Combat effects as templates make them (their creation hooks see the authored numbers).
class CombatTest : public EffectTest {
 protected:
  template <class E>
  E* Made(const std::string& name, const std::string& components, engine::Object* parent = nullptr) {
    // The components text is pasted in after the entity, so it must be one or more JSON objects
    // separated by commas, with no comma at either end.
    auto made = engine::Template::parse(
        R"({"name": ")" + name + R"(", "components": [{"type": "InGameEntity", "id": ")" + name + R"("}, )" +
            components + "]}",
        name + ".json");
    EXPECT_TRUE(made) << name;
    engine::Object* object = made->instantiate(parent);
    E* effect = object->getComponent<E>();
    EXPECT_TRUE(effect) << name;
    return effect;
  }
  static world::InGameEntity* EntityOf(engine::Component* c) { return c->object()->getComponent<world::InGameEntity>(); }
};

}  // namespace effecttest
