/*
 * Deals damage to the owner through a DamageObject instead of changing the health directly. A rune
 * makes the effect milder, and both descriptions go through Text so that they differ in the number
 * alone.
 */
#include "effects/vital/LoseHealthPoints.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

const EffectHandlers& LoseHealthPoints::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"RunicUpgrade", EffectHandlers::of(&LoseHealthPoints::RunicUpgrade)}});
  return table;
}

bool LoseHealthPoints::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  if (!owner) return false;
  auto* self = getComponent<world::InGameEntity>();
  // The entity on this same object, null if it has none, is given as the source; the owner is the
  // one hit.
  world::DamageObject::Create(self, loseHP, damageType, self)->ApplyDamage(owner);
  return true;
}

bool LoseHealthPoints::RunicUpgrade() {
  // The upgrade lowers the cost: a loss of 3 becomes 2, the pair the runic description shows.
  loseHP -= 1;
  return true;
}

std::string LoseHealthPoints::Text(const std::string& number) const {
  return EffectText::Describe(EffectText::TriggerPhrase(listenEvents, {"OnNewLevel"}), "lose_health_points_effect",
                              {number});
}

std::string LoseHealthPoints::EffectDescription() { return Text(std::to_string(loseHP)); }

std::string LoseHealthPoints::RunicUpgradeDescription() { return Text(EffectText::RuneNumber(loseHP, loseHP - 1)); }

}  // namespace effects
