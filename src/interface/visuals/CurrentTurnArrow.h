#pragma once
#include "engine/base/Vector.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace world {
class InGameEntity;
}

namespace interface {

// The arrow over whoever's turn it is: the hero's colour over the hero, another colour over
// the computer character that is playing.
class CurrentTurnArrow : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Color heroColor;
  engine::Color pnjColor;

  static constexpr engine::Vec3 kOffset{0, 1.3f, 0};

  static void describeFields(engine::Fields<CurrentTurnArrow>& f) {
    f.add("pnjColor", &CurrentTurnArrow::pnjColor);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OnHeroTurnStart();
  void OnCharacterTurn(world::InGameEntity* character);
  void PointAt(const world::InGameEntity& character, engine::Color color);

  engine::ScopedConnection<> heroTurn_;
  engine::ScopedConnection<world::InGameEntity*> characterTurn_;
};

}  // namespace interface
