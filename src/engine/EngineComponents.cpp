/*
 * Fills the component registry with the engine's own classes, under the names a template's "type"
 * uses, so it must run before templates naming them are instantiated. The registry keeps the first
 * entry for a name, so repeating these add calls changes nothing.
 */
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void registerEngineComponents() {
  auto& registry = ComponentRegistry::instance();
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<TextRenderer>("TextRenderer");
  registry.add<Animator>("Animator");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<Camera>("Camera");
  registry.add<BoxCollider2D>("BoxCollider2D");
  registry.add<AudioSource>("AudioSource");
  ui::registerUiComponents();
}

}  // namespace engine
