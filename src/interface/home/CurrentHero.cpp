#include "interface/home/CurrentHero.h"

#include "engine/ui/Image.h"
#include "services/save/SaveHelper.h"
#include "world/registry/SpriteManager.h"

namespace interface {

void CurrentHero::start() {
  auto* image = object()->getComponent<engine::ui::Image>();
  const world::SpriteManager* sprites = world::SpriteManager::instance;
  if (!image || !sprites) return;
  // A hero without a sprite keeps the picture as drawn.
  if (auto sprite = sprites->Sprite(services::SaveHelper::CurrentHeroId())) image->sprite = *sprite;
}

}  // namespace interface
