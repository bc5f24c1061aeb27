/*
 * Keeps an object's health and turns events into changes of it. OnEvent checks the arguments and
 * passes them to the method concerned; blows go through TakeDamage and healing through Restore.
 * Changes are announced with "HealthPointsChange", whose maximum comes from HealthMax, and that
 * query can itself lower the health. Handlers run in the middle of these methods and may change
 * the health, so the order of events and tests matters.
 */
#include "world/health/IsAlive.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/core/IntObject.h"
#include "world/health/DamageObject.h"
#include "world/health/KillerArgument.h"
#include "world/health/HealthHooks.h"

namespace world {

namespace {

// Single-precision results are truncated towards zero; out-of-range values are clamped
// rather than converted (which would be undefined).
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2147483520 is the largest float below 2^31; the next one up no longer fits an int.
  if (value >= 2147483520.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

// Adds as unsigned because signed overflow is undefined: INT_MAX + 1 becomes INT_MIN.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

std::optional<int> IntegerArgument(EventArgs* args, const std::string& eventId) {
  if (!args) {
    engine::Log::error("IsAlive: \"" + eventId + "\" needs an integer argument");
    return std::nullopt;
  }
  return args->integer(0);
}

bool IsHero(const engine::Object& object) { return HasComponentOfClass(object, "Hero"); }

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// Not a plain getter: with health 5 and an answer of 3, the health is 3 afterwards. No event is
// fired for that.
int IsAlive::HealthMax() {
  int max = QueryValue(entity(), "HealthMaxValue", realHealthPointsMax);
  if (healthPoints > max) healthPoints = max;
  return max;
}

bool IsAlive::OnEvent(const std::string& eventId, EventArgs* args) {
  if (eventId == "Spawn") {
    InitHealth();
    return false;
  }
  if (eventId == "TakeDamage") {
    // A carrier of another type casts to null and ends in the logged error, like a missing one.
    auto damage = args ? std::dynamic_pointer_cast<DamageObject>(args->carrier(0)) : nullptr;
    if (damage)
      TakeDamage(damage);
    else
      engine::Log::error("IsAlive: \"TakeDamage\" without a damage object");
    return false;
  }
  if (eventId == "RestoreHealth") {
    auto percent = IntegerArgument(args, eventId);
    return percent && RestoreHealth(*percent);
  }
  if (eventId == "RestoreHealthPoints") {
    auto points = IntegerArgument(args, eventId);
    return points && RestoreHealthPoints(*points);
  }
  if (eventId == "PickUpHeart") {
    auto* own = entity();
    // The heart heals only if "DeactivateHeart" comes back false. Health is tested after that
    // event, and an object at 0 is not revived by a heart.
    if (own && !own->FireEvent("DeactivateHeart") && healthPoints > 0) return RestoreHealthPoints(1);
    return false;
  }
  if (eventId == "IncreaseHealthMax") {
    auto points = IntegerArgument(args, eventId);
    if (points) IncreaseHealthMax(*points);
    // Reported as handled even when the argument was missing and nothing changed.
    return true;
  }
  if (eventId == "UpdateUI") {
    FireHealthPointsChange();
    return false;
  }
  return false;
}

void IsAlive::InitHealth() {
  // The base must be set before HealthMax below, which passes it to the query.
  realHealthPointsMax = IsHero(*object()) ? heroHealthPointsMax : healthPointsMax;
  // Lets an object that is spawned again die again.
  deathAnnounced_ = false;
  healthPoints = HealthMax();
  if (auto* own = entity()) own->FireEvent("HealthPointsChange", EventArgs(healthPoints, healthPoints));
}

void IsAlive::TakeDamage(const std::shared_ptr<DamageObject>& damage) {
  // An object already dead takes no more blows: dying again would drop, score and count
  // the kill once more. (One brought to 0 by a lowered maximum has not died yet: it dies now.)
  if (deathAnnounced_ && healthPoints <= 0) return;
  auto& hooks = HealthHooks::instance();
  Entity* own = entity();
  InGameEntity* self = dynamic_cast<InGameEntity*>(own);
  InGameEntity* source = damage->Source();

  // A negative amount would heal. The zero is written into the shared blow, so later handlers see
  // it too.
  if (damage->amount < 0) damage->amount = 0;
  healthPoints = std::max(0, healthPoints - damage->amount);
  ShowNumber(damage->amount, 255, 50, 50);
  if (object()->activeInHierarchy()) startRoutine(Flash());
  // Besides telling listeners, this clamps the health to the current maximum, so the test for 0
  // below sees the result of both.
  FireHealthPointsChange();
  EventArgs battle(source, self);
  GameContext::instance().DispatchToComputerCharacters("Battle", &battle);

  if (healthPoints == 0) {
    if (own) own->FireEvent("BeforeDeath", EventArgs(source));
    // Tested again because a "BeforeDeath" handler may have restored health; then there is no
    // "Death", and "DamageTaken" below is fired instead.
    if (healthPoints == 0) {
      Tint(kWhite, /*withHead=*/false);
      // Set before "Death" is fired, so a blow dealt from one of its handlers returns at the top
      // of this method.
      deathAnnounced_ = true;
      // The source is asked for again, since "BeforeDeath" handlers may have destroyed it; the
      // record then falls back to the blow's types.
      auto killer = std::make_shared<KillerArgument>(EntitySimpleStruct(damage->Source(), damage->Types()));
      if (own) own->FireEvent("Death", EventArgs(killer));
    }
  } else if (source && self && source != self && hooks.survivedBlowFrom) {
    hooks.survivedBlowFrom(*self, *source);
  }

  if (healthPoints > 0 && own) own->FireEvent("DamageTaken", EventArgs(damage));
  if (InGameEntity* attacker = damage->Source()) attacker->FireEvent("AfterDamage", EventArgs(damage));
  if (hooks.heroTookDamage && self && IsHero(*object())) hooks.heroTookDamage(*self);
}

bool IsAlive::RestoreHealth(int percent) {
  int max = HealthMax();
  int old = healthPoints;
  int gain = 0;
  // With a maximum of 3, 50 percent gives 1.5, cut to 1, and 10 percent gives 0.3, cut to 0 and
  // raised to 1. Below the maximum the gain is at least 1.
  if (old < max) gain = std::max(1, TruncateToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(max)));
  return Restore(gain, max, old);
}

bool IsAlive::RestoreHealthPoints(int points) {
  // Runs first, so that the health passed on is already clamped to the maximum.
  int max = HealthMax();
  return Restore(points, max, healthPoints);
}

bool IsAlive::Restore(int gain, int max, int old) {
  bool restored = false;
  if (old < max) {
    // Summed in 64 bits, so a huge gain cannot overflow. With health 2, gain 5 and maximum 3 the
    // health becomes 3 and the number shown is 1.
    long long raised = static_cast<long long>(old) + gain;
    healthPoints = static_cast<int>(std::clamp<long long>(raised, 0, max));
    ShowNumber(healthPoints - old, 0, 200, 0);
    restored = true;
  }
  FireHealthPointsChange(max);
  // Compared after the change event, so healing that gained nothing, or was undone by a handler,
  // does not fire "HealthRestored".
  if (healthPoints > old)
    if (auto* own = object()->getComponent<InGameEntity>()) own->FireEvent("HealthRestored", EventArgs(own));
  return restored;
}

bool IsAlive::IncreaseHealthMax(int points) {
  // Raises only the base; current health is not refilled.
  realHealthPointsMax = WrappingAdd(realHealthPointsMax, points);
  FireHealthPointsChange();
  return true;
}

void IsAlive::AddHealthMax(int number) {
  int oldHealth = healthPoints;
  int oldBase = realHealthPointsMax;
  int newBase = std::max(1, WrappingAdd(oldBase, number));
  // A boss's base never shrinks: 5 with -2 stays 5, where another object gets 3.
  if (HasComponentOfClass(*object(), "Boss")) newBase = std::max(newBase, oldBase);
  realHealthPointsMax = newBase;
  // Before its first placement the base is still 0: nothing to keep in proportion.
  if (oldBase <= 0)
    healthPoints = newBase;
  else
    healthPoints = TruncateToInt(static_cast<float>(oldHealth) / static_cast<float>(oldBase) *
                                 static_cast<float>(newBase));
  FireHealthPointsChange();
}

void IsAlive::FireHealthPointsChange() { FireHealthPointsChange(HealthMax()); }

// For callers that already hold the maximum, sparing a second query.
void IsAlive::FireHealthPointsChange(int max) {
  if (auto* own = entity()) own->FireEvent("HealthPointsChange", EventArgs(healthPoints, max));
}

void IsAlive::ShowNumber(int value, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto& show = HealthHooks::instance().showFloatingText;
  if (show) show(std::to_string(value), object()->worldPosition(), Rgba32{r, g, b, 255}, 1.0f);
}

void IsAlive::Tint(engine::Color colour, bool withHead) {
  auto* sprite = object()->getComponent<engine::SpriteRenderer>();
  // The "Head" child is tried only when the object itself has no sprite.
  if (!sprite && withHead)
    if (engine::Object* head = object()->findChild("Head")) sprite = head->getComponent<engine::SpriteRenderer>();
  if (sprite) sprite->color = colour;
}

engine::Routine IsAlive::Flash() {
  Tint(kRed, /*withHead=*/true);
  co_await engine::WaitSeconds{kFlashSeconds};
  Tint(kWhite, /*withHead=*/true);
}

}  // namespace world
