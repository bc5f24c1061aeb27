#pragma once

namespace engine {

// Registers the engine's own component classes (SpriteRenderer, TextRenderer, Animator,
// ParticleSystem, Camera, BoxCollider2D, AudioSource and the interface toolkit's) so templates can name them. Safe to call again.
void registerEngineComponents();

}  // namespace engine
