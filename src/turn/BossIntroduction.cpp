#include "turn/BossIntroduction.h"

#include "turn/characters/CharactersManager.h"
#include "world/board/InGameEntity.h"

namespace turn {

bool BossIntroduction::AnyOnBoard() {
  auto* characters = CharactersManager::instance;
  if (!characters) return false;
  for (const auto& character : characters->IACharacters())
    if (character && character->object()->getComponent<BossIntroduction>()) return true;
  return false;
}

}  // namespace turn
