#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace turn {

// The component of every computer-controlled character: whom it treats as a friend, how
// aggressive and how rare it is.
class PNJ : public world::GameComponent {
 public:
  std::vector<std::string> friendlyTypes;
  int aggressivity = 50;
  int pnjRarity = 0;

  const std::vector<std::string>& FriendlyTypes() const { return friendlyTypes; }
  int Aggressivity() const { return aggressivity; }
  int PNJRarity() const { return pnjRarity; }
  void ClearFriendlyTypes() { friendlyTypes.clear(); }

  // A friend by template id or as an ally. Between two computer characters, when this one
  // has allies, the other's own view counts too: it is a friend when the other counts this
  // one as a friend by type or as an ally.
  bool IsFriend(const world::InGameEntity* other) const;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // The actor tried to move into this character: it strikes ("MeleeAttack" on the actor) or
  // gives up the move; a component of this character answering "OnInteraction" takes it.
  bool Interaction(world::InGameEntity* actor);
  // A loot under the character: taken when there is room, else weighed when it may choose.
  void OnLoot(engine::Object* loot, bool mayChoose);
  // At the start of each of its turns: the loot on one square of its footprint, drawn at random.
  void PickUpLoot();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("friendlyTypes", &PNJ::friendlyTypes).add("aggressivity", &PNJ::aggressivity).add("pnjRarity", &PNJ::pnjRarity);
  }

 private:
  bool FriendByOwnView(const world::InGameEntity* other) const;
  bool ActorAttacks(const world::InGameEntity& actor) const;
  // A float drawn from 0 to 200 below aggressivity / divisor.
  bool ChanceOfAggressivity(float divisor) const;
};

}  // namespace turn
