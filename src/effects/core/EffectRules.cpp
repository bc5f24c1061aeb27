/*
 * Answers the questions effects share: who carries the object, which entities sit above it,
 * whether the hero's board is concerned, and who pays for a use. The functions keep no state of
 * their own and work from the object passed in, its parents and the game's shared instances.
 * Missing components and null squares lead to a null, false or empty result, or to nothing being
 * done, so callers need not test for them first.
 */
#include "effects/core/EffectRules.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "engine/sound/SoundLibrary.h"
#include "loot/Item.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "loot/Spell.h"
#include "loot/SpellCasterRole.h"
#include "loot/Upgradable.h"
#include "loot/carriers/ItemCarrier.h"
#include "turn/ai/WeightedActionList.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

world::InGameEntity* EffectRules::Owner(const engine::Object& object) {
  loot::Loot* loot = loot::LootOf(&object);
  return loot ? loot->Owner() : nullptr;
}

world::InGameEntity* EffectRules::OwnerOrSelf(const engine::Object& object) { return loot::LootHelper::RealActor(&object); }

// The chain is gathered before the first event goes out, so a handler that moves the object to
// another parent does not change who is asked. Every entity receives the same `args`, including
// whatever an earlier one wrote into it.
int EffectRules::FireUpwards(engine::Object& object, const std::string& eventId, world::EventArgs* args) {
  int answered = 0;
  for (world::Entity* entity : EntitiesUpwards(object))
    if (entity->DispatchEvent(eventId, args)) ++answered;
  return answered;
}

std::vector<world::Entity*> EffectRules::EntitiesUpwards(engine::Object& object) {
  std::vector<world::Entity*> entities;
  for (engine::Object* o = &object; o; o = o->parent()) {
    // An inactive object is passed over but the climb goes on, since a parent can be active while
    // its child is not.
    if (!o->activeInHierarchy()) continue;
    if (auto* entity = o->getComponent<world::Entity>()) entities.push_back(entity);
  }
  return entities;
}

// The upper bound of the draw is exclusive: with percent 30 the draws 0 to 29 succeed and 30 to 99
// fail.
bool EffectRules::Chance(int percent) { return engine::Random::shared().range(0, 100) < percent; }

bool EffectRules::IsOnHeroBoard(const world::Square* square) {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  world::Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  // The test for a grid comes before the comparison because two squares without a grid would
  // otherwise count as being on the same board.
  return square && heroSquare && square->Grid() && square->Grid() == heroSquare->Grid();
}

void EffectRules::PlaySoundOnHeroBoard(const engine::ClipRef& clip, const world::Square* square) {
  if (clip && IsOnHeroBoard(square)) world::GameContext::instance().PlaySingle(clip);
}

void EffectRules::PlayRandomizedOnHeroBoard(const engine::ClipRef& clip, const world::Square* square) {
  if (clip && IsOnHeroBoard(square)) world::GameContext::instance().PlayRandomizedSingle(clip);
}

bool EffectRules::IsOwnInstance(const engine::Object& object, world::InstanceIdArg id) {
  return id.id == object.instanceId();
}

// The constant false lets a handler return this call directly and leave the event unanswered for
// others. Without a list the action is dropped.
bool EffectRules::Propose(turn::WeightedActionList* list, int priority, std::function<bool()> action) {
  if (list) list->Add(turn::WeightedAction{priority, std::move(action)});
  return false;
}

// The action runs later, when the actor, the square or the object may have been destroyed, so it
// holds handles and tests all three before use. The instance id it sends is what IsOwnInstance
// compares on the receiving side.
std::function<bool()> EffectRules::DeferredSelection(world::InGameEntity* actor, world::Square* square,
                                                    std::string selectionEventId, engine::Object& object) {
  return [actor = engine::Handle<world::InGameEntity>(actor), square = engine::Handle<world::Square>(square),
          eventId = std::move(selectionEventId), self = engine::Handle<engine::Object>(&object)] {
    if (!actor || !square || !self) return false;
    return actor->FireEvent(eventId, world::EventArgs(square.get(), world::InstanceIdArg{self->instanceId()}));
  };
}

// An object without an Upgradable gives an empty list, which makes RuneNames false for every
// parameter.
std::vector<std::string> EffectRules::RuneParameters(const engine::Object& object) {
  auto* upgradable = object.getComponent<loot::Upgradable>();
  return upgradable ? upgradable->Parameters() : std::vector<std::string>{};
}

bool EffectRules::RuneNames(const engine::Object& object, const std::string& parameter) {
  auto names = RuneParameters(object);
  return std::find(names.begin(), names.end(), parameter) != names.end();
}

// The item must sit on the object itself, while its carrier is looked up through the parents;
// PaySpell follows the same pattern.
void EffectRules::ConsumeItem(engine::Object& object) {
  auto* item = object.getComponent<loot::Item>();
  auto* carrier = item ? object.getComponentInParent<loot::ItemCarrier>() : nullptr;
  if (carrier) carrier->ItemUsed(item);
}

void EffectRules::PaySpell(engine::Object& object) {
  auto* spell = object.getComponent<loot::Spell>();
  auto* caster = spell ? object.getComponentInParent<loot::SpellCasterRole>() : nullptr;
  if (caster) caster->SpellUsed(spell);
}

}  // namespace effects
