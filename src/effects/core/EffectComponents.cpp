/*
 * Fills the engine's component registry with the effect classes. The loot layer and the states go
 * in first, then the classes of this folder under their own names, then one call per effect
 * family.
 */
#include "effects/core/EffectComponents.h"

#include "effects/combat/CombatComponents.h"
#include "effects/core/InteractOnlyIfEnemyAdjacent.h"
#include "effects/core/RandomEffect.h"
#include "effects/core/StopTriggerEffectWhenOnlyCharacter.h"
#include "effects/core/TriggerEventLimitedEachTurn.h"
#include "effects/economy/EconomyComponents.h"
#include "effects/progress/ProgressComponents.h"
#include "effects/elements/ElementComponents.h"
#include "effects/relays/RelaysComponents.h"
#include "effects/states/StateComponents.h"
#include "effects/summons/SummonsComponents.h"
#include "effects/vital/VitalComponents.h"
#include "engine/objects/ComponentRegistry.h"
#include "loot/LootComponents.h"

namespace effects {

void registerEffectComponents() {
  loot::registerLootComponents();  // and everything it builds on
  registerStateComponents();
  auto& registry = engine::ComponentRegistry::instance();
  // The string is more than a label: ReportArgumentError prints it and RandomEffect compares it
  // with the entries of its `effects` list, so a renamed class name here breaks content that still
  // uses the old one.
  registry.add<RandomEffect>("RandomEffect");
  registry.add<TriggerEventLimitedEachTurn>("TriggerEventLimitedEachTurn");
  registry.add<StopTriggerEffectWhenOnlyCharacter>("StopTriggerEffectWhenOnlyCharacter");
  registry.add<InteractOnlyIfEnemyAdjacent>("InteractOnlyIfEnemyAdjacent");
  registerCombatComponents();
  registerVitalComponents();
  registerElementComponents();
  registerEconomyComponents();
  registerProgressComponents();
  registerSummonsComponents();
  registerRelaysComponents();
}

}  // namespace effects
