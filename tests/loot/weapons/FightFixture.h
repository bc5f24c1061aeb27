/*
 * Gives the combat tests a board of characters whose weapons deal a fixed amount, so that a health
 * value can be worked out by hand. Hero() and Monster() place characters with health and sight,
 * and Arm() then builds a weapon node and hands it to the character's carrier. An attack reaches
 * Blow as an "AttackEffect" event on that node, and the damage goes through DamageObject. What the
 * player would hear or see ends up in fight.sounds and texts, while the weapon's script writes to
 * the shared journal.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "loot/LootComponents.h"
#include "loot/LootManager.h"
#include "loot/Weapon.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/weapons/AdjacentEffectRange.h"
#include "turn/characters/Vision.h"
#include "turn/TurnFixture.h"
#include "world/health/DamageObject.h"
#include "world/health/HealthHooks.h"

namespace fighttest {

using turntest::Journal;

// Strikes for a fixed amount on "AttackEffect", as a weapon's damage effect does.
struct Blow : world::GameComponent {
  int amount = 1;
  // Argument 0 is the attacker and argument 1 the one struck. Any other event is declined with
  // false, so the blow lands once per "AttackEffect".
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (eventId != "AttackEffect" || !args) return false;
    auto* weapon = object()->getComponent<world::InGameEntity>();
    world::DamageObject::Create(args->get<world::InGameEntity>(0), amount, "Physical", weapon)
        ->ApplyDamage(args->get<world::InGameEntity>(1));
    return true;
  }
};

// The run as the weapons hear it: the sounds played.
struct FightGame : turntest::FakeGameContext {
  Journal sounds;
  void PlayGameSound(const std::string& id) override { sounds.push_back(id); }
};

struct FloatingText {
  std::string text;
  world::Rgba32 colour;
  float scale = 0;
};

// Characters on a fixture board, armed with weapons whose blow is a fixed amount.
class FightTest : public turntest::TurnTest {
 protected:
  FightGame fight;
  // Declared after fight because it refers to it: members are destroyed in reverse order, so the
  // scope ends while fight still exists.
  world::ScopedGameContext scopedFight{fight};
  std::vector<FloatingText> texts;

  loot::LootManager* loots = nullptr;

  FightTest() {
    loot::registerLootComponents();
    // What a weapon carrier equips when it loses its weapon.
    loots = engine::Object::create("Loots")->addComponent<loot::LootManager>();
    loots->prefabsById["base_BasicWeapon"] = engine::Template::parse(R"({"name": "base_BasicWeapon", "components": [
        {"type": "InGameEntity", "id": "base_BasicWeapon"}, {"type": "Weapon", "rarity": "UNAVAILABLE"},
        {"type": "AdjacentEffectRange"}]})",
                                                                     "base_BasicWeapon.json");
    // The hook belongs to a singleton and captures this fixture, which is why the destructor has
    // to clear it. The position is dropped; text, colour and scale are kept in the order shown.
    world::HealthHooks::instance().showFloatingText = [this](const std::string& text, engine::Vec3, world::Rgba32 c,
                                                             float scale) { texts.push_back({text, c, scale}); };
  }
  ~FightTest() override { world::HealthHooks::instance().showFloatingText = nullptr; }

  world::InGameEntity* Hero(world::GridWorld* grid, int col, int row, int health = 3) {
    auto* hero = HeroAt(grid, col, row, 3, health);
    fight.hero = hero;
    HealthOf(hero)->InitHealth();
    hero->object()->addComponent<turn::Vision>();
    return hero;
  }
  world::InGameEntity* Monster(world::GridWorld* grid, int col, int row, int health = 3) {
    auto* monster = Computer(grid, col, row, {"forest_Goblin", 1, health});
    HealthOf(monster)->InitHealth();
    monster->object()->addComponent<turn::Vision>();
    return monster;
  }

  // A weapon whose events a script records under `label`, held by the character.
  loot::Weapon* Arm(world::InGameEntity* holder, int accuracy = 100, int blow = 1, const std::string& label = "weapon",
                    const std::string& id = "forest_Axe") {
    auto* node = engine::Object::create(id);
    node->addComponent<world::InGameEntity>()->id = id;
    node->addComponent<engine::SpriteRenderer>()->sprite = id;
    auto* weapon = node->addComponent<loot::Weapon>();
    weapon->accuracy = accuracy;
    // Matters to throwing: a weapon of rarity UNAVAILABLE, like the base_BasicWeapon above, is
    // refused by CanThrow.
    weapon->rarity = world::RarityLevel::BANAL;
    node->addComponent<loot::AdjacentEffectRange>();
    node->addComponent<Blow>()->amount = blow;
    auto* script = node->addComponent<turntest::Script>();
    script->label = label;
    script->journal = &journal;
    auto* carrier = holder->object()->getComponent<loot::WeaponCarrier>();
    // A carrier that is already there is reused, so a character never gets a second one from here.
    if (!carrier) carrier = holder->object()->addComponent<loot::WeaponCarrier>();
    carrier->PickUpLoot(weapon);
    return weapon;
  }

  static int Health(world::InGameEntity* e) { return HealthOf(e)->Health(); }
  // The character needs a WeaponCarrier already, since it is used unchecked. Null means that he
  // holds no loot, more than one, or a single loot that is no weapon.
  static loot::Weapon* Held(world::InGameEntity* e) {
    auto loots = e->object()->getComponent<loot::WeaponCarrier>()->Loots();
    return loots.size() == 1 ? dynamic_cast<loot::Weapon*>(loots.front()) : nullptr;
  }
};

}  // namespace fighttest
