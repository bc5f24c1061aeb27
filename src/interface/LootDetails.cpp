/*
 * Fills the detail panel of one loot from the loot itself and the components on its object. Both
 * DisplayDescription overloads set the selected icon's background and then share
 * UpdateDescription, which writes the common texts and goes on to one Show method per statistic.
 * Widgets of a statistic the loot lacks are hidden or blanked, so the panel can be reused for one
 * loot after another. With preview set, statistics that the next rune raises appear in green with
 * their upgraded text, the others keep their present values, and the level counts one more.
 */
#include "interface/LootDetails.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/LootIcon.h"
#include "interface/WidgetRefs.h"
#include "loot/Loot.h"
#include "loot/LootStatistics.h"
#include "loot/RarityColor.h"
#include "loot/Spell.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "services/Lang.h"

namespace interface {

namespace {

// Sets the colour on every write, plain white unless told otherwise, so a label left green by a
// preview turns white again at the next ordinary write. A missing label is skipped.
void write(const engine::ObjectRef& ref, const std::string& value, engine::Color colour = LootDetails::kPlainColor) {
  auto* label = componentOf<engine::ui::Text>(ref);
  if (!label) return;
  label->text = value;
  label->color = colour;
}

// Whether the next rune raises this part of the loot.
bool raisedNext(const loot::Loot& loot, const void* part) {
  // Looks the part up by address among the components that Upgradable lists. Loot without
  // Upgradable, or a null part, counts as not raised, so callers may pass the result of a failed
  // cast.
  auto* upgradable = loot.object()->getComponent<loot::Upgradable>();
  if (!upgradable || !part) return false;
  const auto raised = upgradable->UpgradableGameComponents();
  return std::any_of(raised.begin(), raised.end(), [&](const world::GameComponent* c) { return c == part; });
}

// A statistic as it reads now, or in preview green as the next rune leaves it.
void writeStatistic(const engine::ObjectRef& label, bool preview, const std::string& now, const std::string& next) {
  if (preview) write(label, next, LootDetails::kPreviewColor);
  else write(label, now);
}

}  // namespace

std::string LootDetails::RarityKey(int rarity) {
  // An int from outside the enum also ends in the default branch, so a key is always returned.
  switch (static_cast<world::RarityLevel>(rarity)) {
    case world::RarityLevel::RARE: return "rare";
    case world::RarityLevel::EXTRAORDINARY: return "extraordinary";
    case world::RarityLevel::FABLED: return "fabled";
    case world::RarityLevel::RUNIC: return "runic";
    default: return "banal";
  }
}

LootIcon* LootDetails::SelectedIcon() const {
  return componentOf<LootIcon>(lootIconSelected);
}

void LootDetails::SetKindBackground(LootIcon& icon, const loot::Loot& loot) {
  const std::string kind = loot.Type();
  if (kind == "item") icon.SetBackgroundColor(kItemBackground);
  else if (kind == "spell") icon.SetBackgroundColor(kSpellBackground);
  else icon.SetDefaultBackgroundColor();
}

void LootDetails::DisplayDescription(loot::Loot& loot) {
  if (LootIcon* selected = SelectedIcon()) SetKindBackground(*selected, loot);
  UpdateDescription(loot, false);
}

void LootDetails::DisplayDescription(const LootIcon& icon, loot::Loot& loot, bool preview) {
  // Takes the colour the given icon has now instead of working it out from the loot's kind.
  if (LootIcon* selected = SelectedIcon()) selected->SetBackgroundColor(icon.BackgroundColor());
  UpdateDescription(loot, preview);
}

// Leaves the icon's background alone, since the DisplayDescription overloads set it; a direct
// caller keeps whatever colour was there. The icon, title and description are switched on last,
// after they have been filled.
void LootDetails::UpdateDescription(loot::Loot& loot, bool preview) {
  LootIcon* selected = SelectedIcon();
  if (selected) selected->SetIcon(loot.Icon());
  write(typeText, services::Lang::Str(loot.Type()));
  const world::RarityLevel rarity = loot.Rarity();
  const loot::RarityColor* colours = loot::RarityColor::instance;
  write(rarityText, services::Lang::Str(RarityKey(static_cast<int>(rarity))),
        colours ? colours->Color(rarity) : kPlainColor);
  write(titleText, loot.Title());
  write(descriptionText, preview ? loot.RunicDescription() : loot.Description());
  ShowStatistics(loot, preview);
  if (selected) selected->object()->setActive(true);
  show(titleText, true);
  show(descriptionText, true);
}

void LootDetails::ShowStatistics(loot::Loot& loot, bool preview) {
  ShowDamage(loot, preview);
  ShowAccuracy(loot, preview);
  ShowManaCost(loot, preview);
  ShowLevel(loot, preview);
}

void LootDetails::ShowDamage(loot::Loot& loot, bool preview) {
  auto* damage = loot.object()->getComponent<loot::DamageStatistics>();
  show(damagesText, damage != nullptr);
  show(damagesIcon, damage != nullptr);
  if (!damage) return;
  // raisedNext compares addresses with GameComponent pointers, and a DamageStatistics pointer to
  // the same object may hold a different address, hence the cast across. If it fails, raised is
  // false and component is not dereferenced.
  auto* component = dynamic_cast<world::GameComponent*>(damage);
  const bool raised = preview && raisedNext(loot, component);
  writeStatistic(damagesText, raised, damage->DisplayDamages(), raised ? component->RunicUpgradeDescription() : "");
  ShowDamageIcon(damage->DamageTypes());
}

// A weapon has its own accuracy and is tried first; other loot is asked for a ProjectileStatistics
// component. The weapon branch must show both widgets itself, because the loot displayed before
// may have hidden them.
void LootDetails::ShowAccuracy(loot::Loot& loot, bool preview) {
  if (auto* weapon = dynamic_cast<loot::Weapon*>(&loot)) {
    const bool raised = preview && raisedNext(loot, weapon);
    writeStatistic(accuracyText, raised, std::to_string(weapon->Accuracy()) + "%",
                   raised ? weapon->RunicUpgradeDescription() : "");
    show(accuracyText, true);
    show(accuracyIcon, true);
    return;
  }
  auto* sender = loot.object()->getComponent<loot::ProjectileStatistics>();
  show(accuracyText, sender != nullptr);
  show(accuracyIcon, sender != nullptr);
  if (!sender) return;
  const bool raised = preview && raisedNext(loot, dynamic_cast<world::GameComponent*>(sender));
  writeStatistic(accuracyText, raised, std::to_string(sender->Accuracy()) + "%",
                 std::to_string(sender->AccuracyRuneBonus()) + "%");
}

// For loot that is not a spell only the icon is hidden; the cost label is emptied instead.
void LootDetails::ShowManaCost(loot::Loot& loot, bool preview) {
  auto* spell = dynamic_cast<loot::Spell*>(&loot);
  show(manaIcon, spell != nullptr);
  if (!spell) {
    write(manaCost, "");
    return;
  }
  const bool raised = preview && raisedNext(loot, spell);
  writeStatistic(manaCost, raised, std::to_string(spell->ManaCost()), raised ? spell->RunicUpgradeDescription() : "");
}

void LootDetails::ShowLevel(loot::Loot& loot, bool preview) {
  auto* upgradable = loot.object()->getComponent<loot::Upgradable>();
  show(levelText, upgradable != nullptr);
  if (!upgradable) return;
  // A current level of 2 with a maximum of 5 reads "Lvl. 2 (max 5)", the bracket in smaller type,
  // and "Lvl. 3 (max 5)" in a preview. A negative maximum leaves the bracket out.
  std::string level = "Lvl. " + std::to_string(upgradable->CurrentLevel() + (preview ? 1 : 0));
  if (upgradable->LevelMax() >= 0) level += " <size=15>(max " + std::to_string(upgradable->LevelMax()) + ")</size>";
  write(levelText, level);
}

// Matches by substring, so a text naming both kinds selects the combined picture. A text naming
// neither leaves the sprite as it is.
void LootDetails::ShowDamageIcon(const std::string& damageTypes) {
  const bool physical = damageTypes.find("Physical") != std::string::npos;
  const bool magical = damageTypes.find("Magical") != std::string::npos;
  auto* picture = componentOf<engine::ui::Image>(damagesIcon);
  if (!picture || (!physical && !magical)) return;
  picture->sprite = physical && magical ? "PhysicalAndMagicalDamage" : physical ? "PhysicalDamage" : "MagicalDamage";
}

}  // namespace interface
