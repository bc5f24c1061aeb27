/*
 * Lowers a blow in place when the chance comes up and the blow is of a listed type, with an
 * animation and a sound at the target. Next works out the numbers after a rune without changing
 * the effect: RunicUpgrade stores them, while the description shows them beside the current ones.
 * Describe serves both texts, so they keep the same order of values.
 */
#include "effects/combat/RandomProtection.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "engine/time/Random.h"
#include "engine/base/TextCase.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/registry/AnimatedPrefabManager.h"

namespace effects {

const EffectHandlers& RandomProtection::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"ApplyProtection", EffectHandlers::of(&RandomProtection::ApplyProtection)},
                                     {"RunicUpgrade", EffectHandlers::of(&RandomProtection::RunicUpgrade)}});
  return table;
}

bool RandomProtection::ApplyProtection(world::DamageObject* damage) {
  if (!damage) {
    ReportArgumentError(*this, "ApplyProtection", "without a blow");
    return false;
  }
  // The chance is rolled before the type is looked at, so a blow of another type uses up a roll
  // too.
  if (!EffectRules::Chance(probability) || !Protects(*damage)) return false;
  // Only the show needs a target: a blow without one is still lowered below.
  if (world::InGameEntity* target = damage->Target()) {
    engine::Vec3 above = target->object()->worldPosition();
    above.y += 1.5f;
    if (auto* animations = world::AnimatedPrefabManager::instance)
      animations->PlayAnimation("Protection", above, target->CurrentSquare());
    EffectRules::PlaySoundOnHeroBoard(protectionSound, target->CurrentSquare());
  }
  // The + 1 lets defenseMax itself be drawn: 1 and 3 give 1, 2 or 3. A max below the min counts as
  // the min.
  int lowered = engine::Random::shared().range(defenseMin, std::max(defenseMin, defenseMax) + 1);
  // A blow is lowered to nothing at most: a protection never heals.
  damage->SetAmount(std::max(0, damage->Amount() - lowered));
  return true;
}

bool RandomProtection::Protects(const world::DamageObject& damage) const {
  // One matching type is enough, and an empty list protects against nothing.
  return std::any_of(types.begin(), types.end(), [&](const std::string& type) { return damage.IsType(type); });
}

// Starts from a copy of the current numbers, so what the rune does not name stays as it is. A
// probability of 98 with a step of 5 stops at 100, and both defense bounds rise by one, which
// keeps the width of the range.
RandomProtection::Numbers RandomProtection::Next() const {
  Numbers next = Current();
  if (EffectRules::RuneNames(*object(), "Probability"))
    next.probability = std::min(100, probability + runicUpgradeProbability);
  if (EffectRules::RuneNames(*object(), "Defense")) {
    ++next.defenseMin;
    ++next.defenseMax;
  }
  return next;
}

bool RandomProtection::RunicUpgrade() {
  // Asks what the rune names, not whether a number moved: a rune naming Probability answers true
  // even when it already stands at 100.
  bool named = EffectRules::RuneNames(*object(), "Probability") || EffectRules::RuneNames(*object(), "Defense");
  Numbers next = Next();
  probability = next.probability;
  defenseMin = next.defenseMin;
  defenseMax = next.defenseMax;
  return named;
}

std::string RandomProtection::TypesText() const {
  std::string text;
  for (const std::string& type : types) {
    if (!text.empty()) text += ",";
    // The types are looked up in lower case, so "Physical" needs a text under "physical".
    text += services::Lang::Str(engine::lowerCaseAscii(type));
  }
  return text;
}

std::string RandomProtection::Describe(const Numbers& shown, const Numbers& before) const {
  std::vector<std::string> values{EffectText::RuneNumber(before.probability, shown.probability)};
  // Equal bounds are given once, so the first text gets three values and the second four. The
  // shown numbers choose the text, and the list must be built to match it.
  const bool equal = shown.defenseMin == shown.defenseMax;
  if (!equal) values.push_back(EffectText::RuneNumber(before.defenseMin, shown.defenseMin));
  values.push_back(EffectText::RuneNumber(before.defenseMax, shown.defenseMax));
  values.push_back(TypesText());
  return services::Lang::Str(equal ? "random_equal_protection_effect" : "random_protection_effect", values);
}

std::string RandomProtection::EffectDescription() { return Describe(Current(), Current()); }

std::string RandomProtection::RunicUpgradeDescription() { return Describe(Next(), Current()); }

}  // namespace effects
