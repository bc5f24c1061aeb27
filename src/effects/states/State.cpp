#include "effects/states/State.h"

#include "engine/drawing/ParticleSystem.h"
#include "turn/GameController.h"
#include "world/board/InGameEntity.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/registry/SpriteManager.h"

namespace effects {

bool State::OnEvent(const std::string&, world::EventArgs*) { return false; }

void State::onEnable() {
  endIATurn_ = engine::ScopedConnection<>(turn::GameController::OnEndIATurn, [this] { OnEndIATurn(); });
}

void State::onDisable() { endIATurn_.reset(); }

void State::onDestroy() { endIATurn_.reset(); }

void State::End() {
  // Destruction waits for the end of the frame; the state must not tick again before it.
  endIATurn_.reset();
  if (engine::Object* animation = animation_.get()) animation->destroy();
  destroy();
}

world::InGameEntity* State::Bearer() const { return getComponent<world::InGameEntity>(); }

engine::Object* State::PlayAnimation(const std::string& id, float height, bool onlyOnHeroBoard) {
  auto* animations = world::AnimatedPrefabManager::instance;
  if (!animations) return nullptr;
  engine::Vec3 position = object()->worldPosition();
  position.y += height;
  engine::Object* animation = animations->PlayAnimation(id, position, object(), onlyOnHeroBoard);
  animation_ = animation;
  return animation;
}

void State::SortParticlesAboveSprite() const {
  world::InGameEntity* bearer = Bearer();
  engine::SpriteRenderer* sprite = bearer ? bearer->SpriteRenderer() : nullptr;
  engine::Object* animation = animation_.get();
  if (!sprite || !animation) return;
  int offset = 1;
  for (auto* particles : animation->getComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->sortingLayerName = sprite->sortingLayerName;
    particles->sortingOrder = sprite->sortingOrder + offset++;
  }
}

std::optional<std::string> State::RegisteredSprite(const std::string& id) {
  return world::SpriteManager::instance ? world::SpriteManager::instance->Sprite(id) : std::nullopt;
}

}  // namespace effects
