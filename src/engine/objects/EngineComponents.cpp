/*
 * Fills the shared ComponentRegistry with the engine's component classes, then lets the interface
 * toolkit add its own.
 */
#include "engine/objects/EngineComponents.h"

#include "engine/drawing/Animator.h"
#include "engine/sound/AudioSource.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void registerEngineComponents() {
  auto& registry = ComponentRegistry::instance();
  // Each string is what a template record must spell exactly, so renaming one breaks templates
  // that use it. A name already in the registry is skipped, so the first registration stays.
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<TextRenderer>("TextRenderer");
  registry.add<Animator>("Animator");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<LineRenderer>("LineRenderer");
  registry.add<Camera>("Camera");
  registry.add<BoxCollider2D>("BoxCollider2D");
  registry.add<AudioSource>("AudioSource");
  ui::registerUiComponents();
}

}  // namespace engine
