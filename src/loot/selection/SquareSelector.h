#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "loot/selection/SquareSelectorCondition.h"
#include "turn/SquareSelection.h"
#include "world/core/EventListenerGameComponent.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace loot {

// Turns one of its listened events into the choice of a target square. For the hero the
// choice is interactive: the selector takes the board's touches until the selection bar
// confirms or cancels. Computer characters are offered the same action through their
// proposal events. The choice is delivered as events on the owner carrying the instance id
// of this selector's object, so that only the components of this object act on it.
class SquareSelector : public world::EventListenerGameComponent, public turn::SquareSelection {
 public:
  SquareSelectorConditionRef squareSelectorCondition;
  std::string squareSelectedEvent = "NameSquareSelected";

  const loot::SquareSelectorCondition* Condition() const { return squareSelectorCondition.get(); }
  const std::string& SquareSelectedEvent() const { return squareSelectedEvent; }

  std::string EffectDescription() override;
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  // Starts the selection; true only when it delivered something at once.
  virtual bool SquareSelection() = 0;
  // The squares of the actor's board that pass the condition, in board order.
  virtual std::vector<world::Square*> SelectableSquares() = 0;
  virtual void AttackAction(turn::WeightedActionList&, world::InGameEntity* /*attacker*/,
                            world::InGameEntity* /*target*/) {}
  virtual void BoringAction(turn::WeightedActionList&, world::InGameEntity* /*actor*/) {}

  // Who acts: this object's entity, or the owner of the loot it is when it stands nowhere.
  world::InGameEntity* Actor() const;
  // Who hears the delivered choice: the loot's owner, else this object's own entity.
  world::InGameEntity* EventOwner() const;
  bool Passes(world::InGameEntity* actor, world::Square* square) const;
  std::vector<world::Square*> PassingSquares(world::InGameEntity* actor) const;
  bool IsActive() const;

  // The squares a bored computer character may aim at: passing ones, without his friends,
  // nor humans when his kill goal spares them.
  static std::vector<world::Square*> BoringTargets(world::InGameEntity* actor, const loot::SquareSelectorCondition& c);
  // A float drawn from 0 to `range`, both included, at most the PNJ's aggressivity / 10.
  static bool AggressiveDraw(world::InGameEntity* actor, float range);
  // Gives the square's ground sprite, or every sprite under it, the material of that id.
  static void Mark(world::Square* square, const std::string& material, bool everySprite);

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    world::EventListenerGameComponent::describeFields(f);
    f.add("squareSelectorCondition", &SquareSelector::squareSelectorCondition)
        .add("squareSelectedEvent", &SquareSelector::squareSelectedEvent);
  }

 protected:
  void onDisable() override;
  world::InstanceIdArg OwnInstance() const { return {object()->instanceId()}; }
  // This selector takes the board's touches; one still under way is cancelled first.
  void BecomeActive();
  void StopBeingActive();
  // Every sprite of every square of the selection gets its look back.
  void RestoreBoard();
  void ShowBar(const std::string& key);

  engine::Handle<world::Square> squareSelected_;
  std::vector<engine::Handle<world::Square>> squares_;
  std::vector<world::Square*> selectableSquares_;
};

}  // namespace loot
