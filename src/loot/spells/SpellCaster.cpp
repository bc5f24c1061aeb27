/*
 * Keeps a character's mana and answers the events that spend, restore or enlarge it. Casting takes
 * two steps: CastSpell checks the cost and triggers the spell, while SpellUsed takes the mana.
 * Changes end in ReportMana, which announces the current value and maximum through ManaChange.
 */
#include "loot/spells/SpellCaster.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "loot/Spell.h"
#include "world/board/InGameEntity.h"
#include "world/core/IntObject.h"
#include "world/health/HealthHooks.h"
#include "world/registry/SpeechBubbleManager.h"

namespace loot {

namespace {

const engine::Color kSpellBubble{155 / 255.0f, 22 / 255.0f, 144 / 255.0f, 1};
constexpr world::Rgba32 kManaGain{174, 74, 196, 255};

}  // namespace

// The base manaMax can be altered by whatever answers the query. Despite being const, the call
// also trims mana to the result, so call it before reading or comparing mana.
int SpellCaster::ManaMax() const {
  auto* self = object()->getComponent<world::Entity>();
  const int max = self ? world::QueryValue(self, "ManaMaxValue", manaMax) : manaMax;
  mana = std::min(mana, max);
  return max;
}

bool SpellCaster::OnEvent(const std::string& eventId, world::EventArgs* args) {
  auto integer = [args] { return args ? args->integer(0).value_or(0) : 0; };
  if (eventId == "CastSpell") return CastSpell(args ? args->get<Spell>(0) : nullptr);
  // Returns false whether or not a point was gained, unlike the two restore events, which return
  // true when mana was below the maximum.
  if (eventId == "PickUpMana") {
    RestoreManaPoints(1);
    return false;
  }
  if (eventId == "RestoreMana") return RestoreMana(integer());
  if (eventId == "RestoreManaPoints") return RestoreManaPoints(integer());
  if (eventId == "IncreaseManaMaxValue") {
    IncreaseManaMax(integer());
    return true;
  }
  // An Unequip whose second argument is false ends here without a report; one with fewer than two
  // arguments still reports.
  if (eventId == "Unequip" && args && args->size() >= 2 && args->boolean(1) == false) return false;
  if (eventId == "PreSpawn" || eventId == "Unequip" || eventId == "UpdateUI") ReportMana();
  return false;
}

bool SpellCaster::CastSpell(Spell* spell) {
  // Only a check: the cost is not deducted here, so a spell whose effect fails costs nothing by
  // this call.
  if (!spell || mana < spell->ManaCost()) return false;
  world::EventArgs none;
  return spell->OnEvent("SpellEffect", &none);
}

void SpellCaster::SpellUsed(Spell* spell) {
  if (!spell) return;
  mana = std::max(0, mana - spell->ManaCost());
  auto* self = object()->getComponent<world::InGameEntity>();
  if (auto* bubbles = world::SpeechBubbleManager::instance)
    bubbles->DisplayBubble("SpeakBubble", self, kSpellBubble, spell->Icon());
  ReportMana();
  if (auto* entity = spell->object()->getComponent<world::Entity>()) entity->FireEvent("SpellUsed");
}

bool SpellCaster::RestoreManaPoints(int points) {
  const int max = ManaMax();
  const bool below = mana < max;
  if (below) {
    const int before = mana;
    // Both bounds are needed, as points may be negative. With 5 of 10, adding 8 stops at 10 and
    // shows a gain of 5.
    mana = std::clamp(mana + points, 0, max);
    if (mana > before) ShowGain(mana - before);
  }
  ReportMana();
  return below;
}

bool SpellCaster::RestoreMana(int percent) {
  const int max = ManaMax();
  const bool below = mana < max;
  if (below) {
    // The share is of the maximum and is cut to a whole number, but is at least 1: with a maximum
    // of 10, 25 percent gives 2 and 5 percent gives 1.
    const int gain = std::max(1, static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(max)));
    const int before = mana;
    mana = std::min(max, mana + gain);
    ShowGain(mana - before);
  }
  ReportMana();
  return below;
}

void SpellCaster::IncreaseManaMax(int n) {
  const int oldMax = ManaMax();
  manaMax = std::max(0, manaMax + n);
  // On a raise the mana keeps its share, rounded down: 5 of 10 becomes 7 of 14. The product is
  // computed as long long so that it cannot overflow an int.
  const int newMax = ManaMax();
  // With no maximum before there is no share to keep: the mana stays, within the new one.
  if (oldMax > 0) mana = static_cast<int>(static_cast<long long>(mana) * newMax / oldMax);
  mana = std::clamp(mana, 0, newMax);
  ReportMana();
}

void SpellCaster::ReportMana() {
  if (auto* self = object()->getComponent<world::Entity>()) {
    // Fetched in its own statement because ManaMax may trim mana, and the event must carry the
    // trimmed value.
    const int max = ManaMax();
    self->FireEvent("ManaChange", world::EventArgs(mana, max));
  }
}

void SpellCaster::ShowGain(int gain) {
  auto& show = world::HealthHooks::instance().showFloatingText;
  // The text hook may be unset, and a gain of zero shows nothing.
  if (show && gain > 0) show("+" + std::to_string(gain), object()->worldPosition(), kManaGain, 1.0f);
}

}  // namespace loot
