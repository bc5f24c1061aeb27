#pragma once
#include <string>

#include "engine/objects/Handle.h"
#include "world/core/GameComponent.h"

namespace engine {
class SpriteRenderer;
}

namespace turn {

// Mirrors a side-view sprite, drawn facing left, so that it faces the way its character goes.
class ProfileCharacterFlipper : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

 protected:
  void awake() override;

 private:
  engine::Handle<engine::SpriteRenderer> sprite_;
};

}  // namespace turn
