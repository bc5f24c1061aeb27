#pragma once
#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/SceneLoad.h"

namespace engine {

// Advances the scene load under way, from a kept object of its own, once per frame.
class SceneLoadDriver : public Component {
 public:
  static SceneLoadDriver& instance();

  void drive(std::shared_ptr<SceneLoad> load) { load_ = std::move(load); }
  // Nothing to do without a load, or while a read one is held back.
  bool isAtRest() const override;

 protected:
  void update() override;

 private:
  std::shared_ptr<SceneLoad> load_;
};

}  // namespace engine
