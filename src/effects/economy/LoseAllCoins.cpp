/*
 * Reads the coin count of the owner's Character and fires "LoseCoins" for that whole amount. An
 * owner without a Character gives false, while an empty purse still fires the event with 0 and
 * gives true.
 */
#include "effects/economy/LoseAllCoins.h"

#include "effects/core/EffectRules.h"
#include "services/Lang.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool LoseAllCoins::ApplyEffect(const std::string&, world::EventArgs*) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  auto* character = owner ? owner->object()->getComponent<turn::Character>() : nullptr;
  if (!character) return false;
  owner->FireEvent("LoseCoins", world::EventArgs(character->Coins()));
  return true;
}

std::string LoseAllCoins::EffectDescription() { return services::Lang::Str("lose_all_coins_effect"); }

}  // namespace effects
