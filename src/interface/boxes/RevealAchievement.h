#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// An achievement a box tile makes visible on the games service once the box is bought.
class RevealAchievement : public engine::Component {
 public:
  std::string achievementId;

  void Reveal() const;

  static void describeFields(engine::Fields<RevealAchievement>& f) {
    f.add("achievementId", &RevealAchievement::achievementId);
  }
};

}  // namespace interface
