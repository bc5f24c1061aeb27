/*
 * Gives the heart-blocking effect its line of text, looked up by key.
 */
#include "loot/DeactivateHeart.h"

#include "services/Lang.h"

namespace loot {

std::string DeactivateHeart::EffectDescription() { return services::Lang::Str("ignore_heart_effect"); }

}  // namespace loot
