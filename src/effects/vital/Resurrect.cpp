/*
 * Answers the coming death of its bearer by giving back health and giving up the charm.
 * BeforeDeath does this in one pass: it checks loot and target, marks the charm as used, plays the
 * animation, heals and then removes the charm. The mark lets each charm do so at most once.
 */
#include "effects/vital/Resurrect.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "loot/Loot.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& Resurrect::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(), {{"BeforeDeath", EffectHandlers::of(&Resurrect::BeforeDeath)},
                                                         {"RunicUpgrade", EffectHandlers::of(&Resurrect::RunicUpgrade)}});
  return table;
}

bool Resurrect::BeforeDeath(world::InGameEntity*) {
  loot::Loot* charm = loot::LootOf(object());
  if (!charm) {
    ReportArgumentError(*this, "BeforeDeath", "on an object that is no loot");
    return false;
  }
  world::InGameEntity* target = EffectRules::OwnerOrSelf(*object());
  if (used_ || !target) return false;
  // Set before the events go out, so a BeforeDeath raised while they run is refused too.
  used_ = true;
  VitalRules::PlayUnder(*target, animatedPrefab);
  target->FireEvent("RestoreHealthPoints", world::EventArgs(restoreHealth));
  // Comes before destroy because the event carries a pointer to the charm.
  target->FireEvent("LoseLoot", world::EventArgs(charm));
  object()->destroy();
  return true;
}

bool Resurrect::RunicUpgrade() {
  // With the defaults one rune takes the health given back from 1 to 3.
  restoreHealth += runicBonus;
  return true;
}

std::string Resurrect::EffectDescription() {
  return services::Lang::Str("resurrect_effect", {std::to_string(restoreHealth)});
}

std::string Resurrect::RunicUpgradeDescription() {
  return services::Lang::Str("resurrect_effect", {EffectText::RuneNumber(restoreHealth, restoreHealth + runicBonus)});
}

}  // namespace effects
