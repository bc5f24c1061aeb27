#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Signal.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace engine {
class TextRenderer;
}

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// Every board object that takes turns: the hero and the computer characters. It keeps the
// action points, coins and allies, turns the four directional actions into interactions
// with the neighbouring squares, shows a computer character's health and hands a dead one to
// the characters' manager.
class Character : public world::GameComponent, public world::CharacterRole {
 public:
  static constexpr double kCleanAlliesDelay = 3.0;

  bool isHuman = true;
  bool isCreature = false;
  std::string portrait;
  int threatValue = 1;
  int actionPointsPerTurn = 1;

  int ActionPoints() const { return actionPoints_; }
  int Coins() const { return coins_; }
  bool IsHuman() const { return isHuman; }
  bool IsCreature() const { return isCreature; }
  const std::string& Portrait() const { return portrait; }
  int ThreatValue() const { return threatValue; }
  const std::vector<engine::Handle<world::InGameEntity>>& Allies() const { return allies_; }
  engine::TextRenderer* GetPNJHealthText() const { return healthText_.get(); }

  // The base points per turn as changed by the "ActionPointsPerTurnValue" query.
  int ActionPointsPerTurn();
  // Gains never raise the points above 5; spending and losing have no lower bound.
  void GainActionPoints(int number);
  void UseActionPoints(int number);
  bool RemoveActionPoints(int number);

  bool Action(world::Square* square);
  void CheckCharacterSquare();
  void AddAlly(world::InGameEntity* other);
  void CleanAllies();

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("isHuman", &Character::isHuman)
        .add("isCreature", &Character::isCreature)
        .add("portrait", &Character::portrait)
        .add("threatValue", &Character::threatValue)
        .add("actionPointsPerTurn", &Character::actionPointsPerTurn);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool DirectionalAction(const std::string& eventId);
  void UpdateUI();
  void ShowHealth(int health);
  void ShowAllyHeartIfHeroIsAlly();
  world::InGameEntity* Self() const;
  engine::Routine CleanAlliesLater();

  int actionPoints_ = 0;
  int coins_ = 0;
  engine::Handle<engine::TextRenderer> healthText_;
  std::vector<engine::Handle<world::InGameEntity>> allies_;
  std::vector<engine::Handle<world::Square>> theSquares_;
  engine::ConnectionId newLevelConnection_ = 0;
};

}  // namespace turn
