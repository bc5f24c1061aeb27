#pragma once
#include <functional>
#include <string>
#include <vector>

#include "world/core/EventArgs.h"

namespace engine {
class Object;
struct ClipRef;
}  // namespace engine
namespace turn {
class WeightedActionList;
}
namespace world {
class Entity;
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// The rules every effect family follows, for effects on any base.
class EffectRules {
 public:
  // The character carrying the loot on the object; none for no loot or a loot lying about.
  static world::InGameEntity* Owner(const engine::Object& object);
  // The owner, else the object's own entity.
  static world::InGameEntity* OwnerOrSelf(const engine::Object& object);

  // Fires the event on the entity of the object and of each active object above it; the
  // number of entities that answered (none stops the others).
  static int FireUpwards(engine::Object& object, const std::string& eventId, world::EventArgs* args);
  // The entities of the object and of each active object above it, nearest first.
  static std::vector<world::Entity*> EntitiesUpwards(engine::Object& object);

  // A draw from 0 to 99 below percent: 100 always succeeds, 0 never.
  static bool Chance(int percent);

  // Whether the square lies on the board the hero stands on (nothing is heard or shown from
  // a parallel world he is not in).
  static bool IsOnHeroBoard(const world::Square* square);
  static void PlaySoundOnHeroBoard(const engine::ClipRef& clip, const world::Square* square);
  // The same at a pitch drawn from the sound manager's range.
  static void PlayRandomizedOnHeroBoard(const engine::ClipRef& clip, const world::Square* square);

  // Whether a deferred action's instance id is the object's own.
  static bool IsOwnInstance(const engine::Object& object, world::InstanceIdArg id);

  // Adds a proposal for a computer character; a proposal never answers the event.
  static bool Propose(turn::WeightedActionList* list, int priority, std::function<bool()> action);
  // The deferred action of a proposal that needs a square: it fires the actor's finished
  // selection event with the square and the object's own instance id, so that only this
  // object's effect answers. False when the actor, the square or the object is gone by then.
  static std::function<bool()> DeferredSelection(world::InGameEntity* actor, world::Square* square,
                                                 std::string selectionEventId, engine::Object& object);

  // The parameter names of the rune level the object's loot is about to reach.
  static std::vector<std::string> RuneParameters(const engine::Object& object);
  static bool RuneNames(const engine::Object& object, const std::string& parameter);

  // The item carrier above consumes the item on the object; the spell caster above pays the
  // spell on it. Nothing happens when either is missing.
  static void ConsumeItem(engine::Object& object);
  static void PaySpell(engine::Object& object);
};

}  // namespace effects
