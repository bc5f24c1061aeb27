#pragma once
#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

class Effect;

// What the vital effects share: handing a number upwards, the little shows that follow, and
// the proposals of a computer character that heals when it misses health.
class VitalRules {
 public:
  // Fires the event with the value on every entity upwards; one copy of the particles at the
  // object's position for each entity that answered. The number of answers.
  static int FireUpwards(engine::Object& object, const std::string& eventId, int value,
                         const std::string& particlesPrefab);

  // The same; when any answered, the effect's item is used up and its spell paid.
  static bool FireUpwardsAndPay(Effect& effect, const std::string& eventId, int value,
                                const std::string& particlesPrefab);

  // A copy of the template at the position, under nothing; nothing for no template.
  static void Emit(const std::string& prefab, engine::Object& at, float height = 0);
  // The named animation one unit above the object, under the owner of its loot, only on the
  // hero's board; nothing when the object is no loot or lies about.
  static void PlayAboveOwner(engine::Object& object, const std::string& animationId);
  // The named animation at the entity's position, only on the hero's board.
  static void PlayAt(world::InGameEntity& entity, const std::string& animationId);
  // A copy of the template at the entity's position, under it, only on the hero's board.
  static void PlayUnder(world::InGameEntity& entity, const std::string& prefab);

  // A proposal of priority 100, on a draw between the health there is and the health that is
  // missing: the more is missing, the likelier. None without health on the object or above.
  static bool ProposeByMissingHealth(engine::Object& object, turn::WeightedActionList* list,
                                     std::function<bool()> action);
  // The same between the mana there is and the mana missing, with a spell caster above.
  static bool ProposeByMissingMana(engine::Object& object, turn::WeightedActionList* list,
                                   std::function<bool()> action);
  // A proposal whenever the object or one above it has health.
  static bool ProposeWithHealth(engine::Object& object, turn::WeightedActionList* list, int priority,
                                std::function<bool()> action);

  static constexpr int kMissingPriority = 100;

 private:
  static bool ProposeByMissing(int current, int max, turn::WeightedActionList* list, std::function<bool()> action);
};

}  // namespace effects
