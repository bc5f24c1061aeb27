#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"

namespace interface {

// Shows the short texts that rise over the board: damage, healing, mana, misses, notices.
class TextInGameManager : public engine::Component {
 public:
  static inline TextInGameManager* instance = nullptr;

  std::string floatingText;  // the template of one floating text (a TextInGame)

  void DisplayMessage(const std::string& message, engine::Vec3 position, engine::Color colour, float scale);

  static void describeFields(engine::Fields<TextInGameManager>& f) {
    f.add("floatingText", &TextInGameManager::floatingText);
  }

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace interface
