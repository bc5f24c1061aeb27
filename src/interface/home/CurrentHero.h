#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The home screen's picture of the current hero: its Image takes the sprite the scene's
// SpriteManager gives his id.
class CurrentHero : public engine::Component {
 public:
  static void describeFields(engine::Fields<CurrentHero>&) {}

 protected:
  void start() override;
};

}  // namespace interface
