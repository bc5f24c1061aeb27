/*
 * Records the source of each harmful "TakeDamage" as a handle, once per source and in order of
 * first blow. "OnNewLevel" sweeps out the handles that have become empty.
 */
#include "turn/traits/DamageSourcesMemorizer.h"

#include <algorithm>

#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace turn {

bool DamageSourcesMemorizer::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "TakeDamage") Remember(args);
  else if (eventId == "OnNewLevel") ForgetTheGone();
  return false;
}

bool DamageSourcesMemorizer::IsMemorized(const world::InGameEntity* source) const {
  // A null source is refused first, as it would match any emptied handle.
  return source && std::any_of(damageSources_.begin(), damageSources_.end(),
                               [source](const auto& known) { return known.get() == source; });
}

std::vector<world::InGameEntity*> DamageSourcesMemorizer::DamageSources() const {
  std::vector<world::InGameEntity*> sources;
  // Handles emptied since the last sweep come out as null entries.
  for (const auto& known : damageSources_) sources.push_back(known.get());
  return sources;
}

void DamageSourcesMemorizer::Remember(world::EventArgs* args) {
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  if (!damage || damage->Amount() <= 0 || !damage->Source() || IsMemorized(damage->Source())) return;
  damageSources_.emplace_back(damage->Source());
}

void DamageSourcesMemorizer::ForgetTheGone() {
  // Going backwards, an erase shifts only entries already checked. The test precedes the
  // decrement, so the unsigned index ends cleanly at 0.
  for (auto i = damageSources_.size(); i-- > 0;)
    if (!damageSources_[i]) damageSources_.erase(damageSources_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace turn
