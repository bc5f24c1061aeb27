/*
 * Simulates particles and draws them fading out. play begins with a burst; update then moves and
 * ages particles, drops expired ones and emits those due. A system that does not loop stops
 * emitting at its duration but counts as playing until its last particle is gone.
 */
#include "engine/drawing/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Runtime.h"

namespace engine {

float ParticleSystem::nextUnit() {
  // xorshift64*, each system a stream of its own, numbered within its runtime so a replayed
  // run shows the same particles
  if (randomState_ == 0) {
    // Zero marks an unseeded state; the shifts below never turn a nonzero state into zero.
    const std::uint64_t stream = Runtime::exists() ? Runtime::current().nextParticleStream() : serial();
    randomState_ = 0x9E3779B97F4A7C15ull ^ (stream * 0xBF58476D1CE4E5B9ull);
  }
  randomState_ ^= randomState_ >> 12;
  randomState_ ^= randomState_ << 25;
  randomState_ ^= randomState_ >> 27;
  // The top 24 bits over 2^24 give a value from 0 up to, but not including, 1.
  return static_cast<float>((randomState_ * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

void ParticleSystem::play() {
  playing_ = true;
  emitting_ = true;
  elapsed_ = 0;
  emissionDebt_ = 0;
  emit(burstCount);
}

// Leaves particles_ alone: living particles go on ageing in update.
void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::emit(int count) {
  if (!object() || count <= 0) return;
  // Particles keep world positions, so they do not follow the object once emitted.
  Vec3 origin = object()->worldPosition();
  for (int i = 0; i < count; ++i) {
    float angle = nextUnit() * 6.2831853f;
    float speed = startSpeed * (0.5f + 0.5f * nextUnit());
    particles_.push_back({{origin.x, origin.y}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
  }
}

void ParticleSystem::update() {
  float dt = Runtime::current().clock().deltaTime();
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
  if (emitting_) {
    elapsed_ += dt;
    emissionDebt_ += emissionRate * dt;
    int due = static_cast<int>(emissionDebt_);
    // The fraction carries over: at rate 10 and 0.25 s steps, 2.5 due emits 2, then 3.
    emissionDebt_ -= static_cast<float>(due);
    emit(due);
    if (!looping && elapsed_ >= duration) emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::collect(DrawList& list) const {
  if (particles_.empty()) return;
  Vec3 scale = object()->worldScale();
  for (const Particle& p : particles_) {
    DrawItem item = makeItem(sprite.empty() ? DrawKind::Quad : DrawKind::Sprite);
    item.center = p.position;
    item.size = {startSize * std::abs(scale.x), startSize * std::abs(scale.y)};
    item.color = startColor;
    // At age 0.5 of a lifetime of 2, alpha is scaled by 0.75; the minimum lifetime avoids dividing
    // by zero.
    item.color.a *= std::clamp(1.0f - p.age / std::max(startLifetime, 1e-6f), 0.0f, 1.0f);
    item.sprite = sprite;
    list.add(std::move(item));
  }
}

}  // namespace engine
