/*
 * Enters the loot components in the shared registry under their names and connects the loot code
 * to the turn code. The turn components come first, then the loot kinds, what sits on loots, the
 * droppers, modifiers, inventories and scene components. At the end it installs the hero's and the
 * PNJ's loot choice and the counter of runic points, which the turn code reaches through hooks.
 * Call it before the hero is to pick up loot, since his hooks are set here.
 */
#include "loot/LootComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "loot/Amulet.h"
#include "loot/DropSounds.h"
#include "loot/RuneData.h"
#include "loot/droppers/AwardChest.h"
#include "loot/droppers/DecreaseGreenChestRemaining.h"
#include "loot/droppers/GreenChestLootDropper.h"
#include "loot/droppers/RandomLootDropper.h"
#include "loot/droppers/RandomMultiLootDropper.h"
#include "loot/droppers/SpecialLootSpawner.h"
#include "loot/droppers/SpecificLootCreator.h"
#include "loot/droppers/SpecificLootDropper.h"
#include "loot/droppers/SpecificMultiLootDropper.h"
#include "loot/Collectible.h"
#include "loot/DeactivateHeart.h"
#include "loot/HeroLootChoice.h"
#include "loot/ImprovableCharacter.h"
#include "loot/PNJLootChoice.h"
#include "loot/Item.h"
#include "loot/LootCollector.h"
#include "loot/LootManager.h"
#include "loot/LootNotEquippable.h"
#include "loot/LuckyCharm.h"
#include "loot/Mask.h"
#include "loot/OffHandItem.h"
#include "loot/RarityColor.h"
#include "loot/Ring.h"
#include "loot/Rune.h"
#include "loot/Socle.h"
#include "loot/SpecialDescription.h"
#include "loot/Spell.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/RingCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "loot/costs/UseActionPoints.h"
#include "loot/costs/UseItem.h"
#include "loot/costs/UseMana.h"
#include "loot/modifiers/ActionPointsPerTurnIncreaser.h"
#include "loot/modifiers/ActiveNearElements.h"
#include "loot/modifiers/AttackBonus.h"
#include "loot/modifiers/AttackBonusAgainstBoss.h"
#include "loot/modifiers/AttackBonusWhenInjured.h"
#include "loot/modifiers/DamageMultiplier.h"
#include "loot/modifiers/HealthMaxIncreaser.h"
#include "loot/modifiers/IgnoreSurface.h"
#include "loot/modifiers/LootsMaxDecreaser.h"
#include "loot/modifiers/LootsMaxIncreaser.h"
#include "loot/modifiers/MagicalAttackBonus.h"
#include "loot/modifiers/ManaMaxIncreaser.h"
#include "loot/modifiers/MeleeDamageMalus.h"
#include "loot/modifiers/PowerOfTrees.h"
#include "loot/modifiers/RangedAttackBonus.h"
#include "loot/modifiers/SpellCostModifier.h"
#include "loot/modifiers/WeaponAccuracyDecreaser.h"
#include "loot/modifiers/WeaponAccuracyIncreaser.h"
#include "loot/projectiles/ProjectileSender.h"
#include "loot/selection/LineSelector.h"
#include "loot/selection/RandomCharacterSquareSelector.h"
#include "loot/selection/UniqueSquareSelector.h"
#include "loot/spells/SpellCaster.h"
#include "loot/weapons/AddSpecialAction.h"
#include "loot/weapons/AdjacentEffectRange.h"
#include "loot/weapons/ThrowableWeapon.h"
#include "turn/GameController.h"
#include "turn/TurnComponents.h"

namespace loot {

void registerLootComponents() {
  turn::registerTurnComponents();  // and everything it builds on
  // The text beside each type is the name that nameOf gives back, so it is more than a label: code
  // that compares names stops matching when one changes.
  auto& registry = engine::ComponentRegistry::instance();
  // kinds
  registry.add<Amulet>("Amulet");
  registry.add<LuckyCharm>("LuckyCharm");
  registry.add<Mask>("Mask");
  registry.add<OffHandItem>("OffHandItem");
  registry.add<Ring>("Ring");
  registry.add<Socle>("Socle");
  // The item carrier takes this kind, and runes as well, through LootCarrierHelper.
  registry.add<Item>("Item");
  // "Weapon" and "Spell" are compared by name in Loot.cpp, which leaves these two out of the runic
  // description. Change the names in both places together.
  registry.add<Weapon>("Weapon");
  registry.add<Spell>("Spell");
  // LootCollector recognises coins, hearts, mana, diamonds and runes by component type, each with
  // its own flag, and not by the names given here.
  registry.add<Coin>("Coin");
  registry.add<Heart>("Heart");
  registry.add<Mana>("Mana");
  registry.add<Diamond>("Diamond");
  registry.add<Rune>("Rune");
  // on loots
  registry.add<Upgradable>("Upgradable");
  // HeroLootChoice looks for this on held loots to learn which of them must be thrown before a new
  // one fits.
  registry.add<LootNotEquippable>("LootNotEquippable");
  // The same text is also the id of the event the component answers, but the two are separate
  // strings: renaming one does not rename the other.
  registry.add<DeactivateHeart>("DeactivateHeart");
  registry.add<SpecialDescription>("SpecialDescription");
  registry.add<AdjacentEffectRange>("AdjacentEffectRange");
  registry.add<ThrowableWeapon>("ThrowableWeapon");
  // aimed actions
  registry.add<UniqueSquareSelector>("UniqueSquareSelector");
  registry.add<LineSelector>("LineSelector");
  registry.add<RandomCharacterSquareSelector>("RandomCharacterSquareSelector");
  registry.add<AddSpecialAction>("AddSpecialAction");
  registry.add<ProjectileSender>("ProjectileSender");
  // costs and mana
  registry.add<SpellCaster>("SpellCaster");
  registry.add<UseActionPoints>("UseActionPoints");
  registry.add<UseItem>("UseItem");
  registry.add<UseMana>("UseMana");
  registry.add<DropSpecialSound>("DropSpecialSound");
  // LootCollector plays this clip in place of "PickupLoot" when one is set.
  registry.add<PickupSpecialSound>("PickupSpecialSound");
  // droppers
  registry.add<RandomLootDropper>("RandomLootDropper");
  registry.add<RandomMultiLootDropper>("RandomMultiLootDropper");
  registry.add<GreenChestLootDropper>("GreenChestLootDropper");
  registry.add<SpecificLootDropper>("SpecificLootDropper");
  registry.add<SpecificMultiLootDropper>("SpecificMultiLootDropper");
  registry.add<SpecificLootCreator>("SpecificLootCreator");
  registry.add<SpecialLootSpawner>("SpecialLootSpawner");
  registry.add<AwardChest>("AwardChest");
  registry.add<DecreaseGreenChestRemaining>("DecreaseGreenChestRemaining");
  // stat modifiers
  registry.add<ActionPointsPerTurnIncreaser>("ActionPointsPerTurnIncreaser");
  // A modifier on an equippable loot hears its holder's events through the loot's kind, which
  // passes them on. One without such a kind beside it gets nothing by that road.
  registry.add<HealthMaxIncreaser>("HealthMaxIncreaser");
  registry.add<ManaMaxIncreaser>("ManaMaxIncreaser");
  registry.add<SpellCostModifier>("SpellCostModifier");
  registry.add<WeaponAccuracyIncreaser>("WeaponAccuracyIncreaser");
  registry.add<WeaponAccuracyDecreaser>("WeaponAccuracyDecreaser");
  registry.add<LootsMaxIncreaser>("LootsMaxIncreaser");
  registry.add<LootsMaxDecreaser>("LootsMaxDecreaser");
  registry.add<AttackBonus>("AttackBonus");
  registry.add<AttackBonusAgainstBoss>("AttackBonusAgainstBoss");
  registry.add<MagicalAttackBonus>("MagicalAttackBonus");
  registry.add<RangedAttackBonus>("RangedAttackBonus");
  registry.add<MeleeDamageMalus>("MeleeDamageMalus");
  registry.add<AttackBonusWhenInjured>("AttackBonusWhenInjured");
  registry.add<PowerOfTrees>("PowerOfTrees");
  registry.add<DamageMultiplier>("DamageMultiplier");
  registry.add<IgnoreSurface>("IgnoreSurface");
  registry.add<ActiveNearElements>("ActiveNearElements");
  // inventories
  registry.add<WeaponCarrier>("WeaponCarrier");
  // Carriers are found by their LootType text and not by these names, so "Ring" is what ties a
  // ring to its carrier, whatever the carrier is registered as.
  registry.add<SocleCarrier>("SocleCarrier");
  registry.add<AmuletCarrier>("AmuletCarrier");
  registry.add<MaskCarrier>("MaskCarrier");
  registry.add<OffHandItemCarrier>("OffHandItemCarrier");
  registry.add<RingCarrier>("RingCarrier");
  registry.add<LuckyCharmCarrier>("LuckyCharmCarrier");
  registry.add<ItemCarrier>("ItemCarrier");
  registry.add<SpellCarrier>("SpellCarrier");
  // Its flags and list of kinds are described as fields, so the defaults in the class are starting
  // values that data can replace for a character.
  registry.add<LootCollector>("LootCollector");
  // It works through the components beside it: without a collector, carriers, health or a caster
  // on the same object, the matching change is passed over.
  registry.add<ImprovableCharacter>("ImprovableCharacter");
  // scene
  registry.add<LootManager>("LootManager");
  // ImprovableCharacter reaches the manager through its static instance; while there is none,
  // characters get no new loot and the power goes to health or mana.
  registry.add<RarityColor>("RarityColor");

  // Sets three static function pointers, so a repeated call only writes the same values again.
  HeroLootChoice::Install();
  PNJLootChoice::Install();
  // Kills of hostile characters count towards the next rune.
  turn::GameController::addRunicPoints = RuneData::AddRunicPoints;
}

}  // namespace loot
