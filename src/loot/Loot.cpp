/*
 * Finds the loot on an object or a square and builds the texts the screens show. Both descriptions
 * collect a text from the game components of the object and share JoinOrNoEffect; the runic one
 * asks the Upgradable component which of them the next rune raises.
 */
#include "loot/Loot.h"

#include <algorithm>
#include <array>

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "loot/Upgradable.h"
#include "services/Lang.h"
#include "engine/base/TextCase.h"
#include "world/board/InGameEntity.h"

namespace loot {

namespace {

// The screens preview damage, accuracy and mana cost by themselves.
bool PreviewedByTheScreens(const world::GameComponent& component) {
  // These are registry names, so a component registered under another name must be renamed here
  // too, or its text shows up in the runic description.
  static const std::array<std::string, 3> skipped{"Weapon", "RandomDamage", "Spell"};
  const std::string name = engine::ComponentRegistry::instance().nameOf(component);
  return std::find(skipped.begin(), skipped.end(), name) != skipped.end();
}

std::string JoinOrNoEffect(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    // Empty texts are skipped before the line break is added: "a", "" and "b" give two lines with
    // no gap.
    if (text.empty()) continue;
    if (!joined.empty()) joined += "\n";
    joined += text;
  }
  return joined.empty() ? services::Lang::Str("no_effect") : joined;
}

}  // namespace

// The search is for the base class, so it finds a loot of whatever kind.
Loot* LootOf(const engine::Object* object) { return object ? object->getComponent<Loot>() : nullptr; }

Loot* LootOn(const world::Square& square) {
  world::InGameEntity* lying = square.Loot();
  return lying ? LootOf(lying->object()) : nullptr;
}

world::InGameEntity* Loot::Entity() const { return object()->getComponent<world::InGameEntity>(); }

std::string Loot::Icon() const {
  if (!specialIcon.empty()) return specialIcon;
  auto* sprite = object()->getComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sprite : std::string();
}

std::string Loot::Title() const {
  world::InGameEntity* entity = Entity();
  // An entity with the id "FireRing" looks up "firering_title".
  return services::Lang::Str(engine::lowerCaseAscii(entity ? entity->Id() : "") + "_title");
}

std::string Loot::Description() const {
  std::vector<std::string> texts;
  // The loot component is a game component itself, so its own text is among them.
  for (auto* component : object()->getComponents<world::GameComponent>()) texts.push_back(component->EffectDescription());
  return JoinOrNoEffect(texts);
}

std::string Loot::RunicDescription() const {
  auto* upgradable = object()->getComponent<Upgradable>();
  // A loot that cannot be upgraded reads as it does now, including the components skipped below.
  if (!upgradable) return Description();
  const auto raised = upgradable->UpgradableGameComponents();
  std::vector<std::string> texts;
  for (auto* component : object()->getComponents<world::GameComponent>()) {
    if (PreviewedByTheScreens(*component)) continue;
    // A component the next rune raises gives its upgraded text; the others keep their present one.
    const bool raisedNext = std::find(raised.begin(), raised.end(), component) != raised.end();
    texts.push_back(raisedNext ? component->RunicUpgradeDescription() : component->EffectDescription());
  }
  return JoinOrNoEffect(texts);
}

}  // namespace loot
