#pragma once
#include <memory>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"
#include "world/core/GameComponent.h"

namespace world {

class DamageObject;

// The health of a board object. The maximum is always the answer of the "HealthMaxValue"
// query on the base; death comes in two steps ("BeforeDeath", then "Death" if nothing
// restored the health) so that a resurrecting effect can still undo it.
class IsAlive : public GameComponent {
 public:
  static constexpr double kFlashSeconds = 0.15;

  int healthPointsMax = 3;
  int heroHealthPointsMax = 3;
  int realHealthPointsMax = 0;
  int healthPoints = 3;

  int Health() const { return healthPoints; }
  // Asks the object's components; lowers the health to the result when it is above it.
  int HealthMax();

  bool OnEvent(const std::string& eventId, EventArgs* args) override;

  void InitHealth();
  void TakeDamage(const std::shared_ptr<DamageObject>& damage);
  bool RestoreHealth(int percent);
  bool RestoreHealthPoints(int points);
  bool IncreaseHealthMax(int points);
  void AddHealthMax(int number);

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("healthPointsMax", &IsAlive::healthPointsMax)
        .add("heroHealthPointsMax", &IsAlive::heroHealthPointsMax)
        .add("healthPoints", &IsAlive::healthPoints);
  }

 private:
  bool Restore(int gain, int max, int old);
  void FireHealthPointsChange();
  void FireHealthPointsChange(int max);
  void ShowNumber(int value, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  void Tint(engine::Color colour, bool withHead);
  engine::Routine Flash();

  // "Death" was fired: while the health stays at 0 the object is dead.
  bool deathAnnounced_ = false;
};

}  // namespace world
