#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/drawing/Renderer.h"

namespace engine {

// Simple particles: play() emits a burst, then `emissionRate` per second until `duration`
// has passed (forever when looping). Each particle flies straight out from where it was
// emitted, in world space, and fades to nothing over its lifetime. Drawn as the sprite, or
// as small squares when there is none. Runs on scaled game time.
// Its own random source places the particles, so effects never shift the game's draws.
class ParticleSystem : public Renderer {
 public:
  std::string sprite;
  Color startColor;
  float duration = 1.0f;
  bool looping = false;
  bool playOnAwake = true;  // plays each time it is enabled
  float startLifetime = 0.6f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  int burstCount = 10;
  float emissionRate = 0;

  void play();
  // Stops emitting; the particles in flight live out their lifetime.
  void stop();
  // Removes every particle in flight.
  void clear() { particles_.clear(); }
  void emit(int count);
  // From play() until it stops emitting and its last particle is gone, or stop().
  bool isPlaying() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }
  bool isAtRest() const override { return !playing_ && !emitting_ && particles_.empty(); }

  void collect(DrawList& list) const override;

  static void describeFields(Fields<ParticleSystem>& f) {
    describeRendererFields(f);
    f.add("sprite", &ParticleSystem::sprite)
        .add("startColor", &ParticleSystem::startColor)
        .add("duration", &ParticleSystem::duration)
        .add("looping", &ParticleSystem::looping)
        .add("playOnAwake", &ParticleSystem::playOnAwake)
        .add("startLifetime", &ParticleSystem::startLifetime)
        .add("startSpeed", &ParticleSystem::startSpeed)
        .add("startSize", &ParticleSystem::startSize)
        .add("burstCount", &ParticleSystem::burstCount)
        .add("emissionRate", &ParticleSystem::emissionRate);
  }

 protected:
  void onEnable() override;
  // A deactivated system (a pooled copy put away) drops its particles and stops.
  void onDisable() override;
  void update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0;
  };
  float nextUnit();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;
  float emissionDebt_ = 0;
  std::uint64_t randomState_ = 0;
};

}  // namespace engine
