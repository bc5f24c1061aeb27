/*
 * Ties the coin and loot effect classes to the engine's component registry by string name. The
 * registry is one shared instance, so a single call serves the whole program.
 */
#include "effects/economy/EconomyComponents.h"

#include "effects/economy/ChangeCharacterWeapon.h"
#include "effects/economy/CreateLoot.h"
#include "effects/economy/GainCoins.h"
#include "effects/economy/GetLoot.h"
#include "effects/economy/LoseAllCoins.h"
#include "effects/economy/Merchant.h"
#include "effects/economy/TriggerOneEventPerCoin.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

// A new effect of this kind needs its own line here and its header included above.
void registerEconomyComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<GainCoins>("GainCoins");
  registry.add<LoseAllCoins>("LoseAllCoins");
  registry.add<GetLoot>("GetLoot");
  registry.add<CreateLoot>("CreateLoot");
  registry.add<ChangeCharacterWeapon>("ChangeCharacterWeapon");
  registry.add<Merchant>("Merchant");
  registry.add<TriggerOneEventPerCoin>("TriggerOneEventPerCoin");
}

}  // namespace effects
