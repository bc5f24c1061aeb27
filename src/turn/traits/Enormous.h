#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace turn {

// A character larger than one square: it walks through what it can destroy and crushes the
// elements under it wherever a move ends. It cannot follow the hero onto the next stage.
class Enormous : public world::GameComponent, public world::EnormousRole {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<Enormous>&) {}

 private:
  void CrushWhatIsUnder();
};

}  // namespace turn
