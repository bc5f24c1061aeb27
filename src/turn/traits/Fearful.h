#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// A character that runs from what it fears when it sees it: to the nearest way out over the
// top of the stage, or to a world's exit. It cries out the first time only.
class Fearful : public world::GameComponent {
 public:
  bool isAfraidOfCreatures = false;
  bool isAfraidOfHumans = true;
  engine::ClipRef sound;

  bool HasMadeSound() const { return hasMadeSound_; }
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<Fearful>& f) {
    f.add("isAfraidOfCreatures", &Fearful::isAfraidOfCreatures)
        .add("isAfraidOfHumans", &Fearful::isAfraidOfHumans)
        .add("sound", &Fearful::sound);
  }

 private:
  void LookAround();
  bool IsFrightening(world::InGameEntity& other) const;
  void Flee(world::InGameEntity& actor);
  void CryOut(world::InGameEntity& actor);
  static world::Square* NearestWayUp(const world::InGameEntity& actor);
  static world::Square* AnyExit(const world::InGameEntity& actor);

  bool hasMadeSound_ = false;
};

}  // namespace turn
