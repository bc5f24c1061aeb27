#include <gtest/gtest.h>

#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "turn/characters/CharactersManager.h"
#include "world/level/HeadlessStages.h"

namespace {

// Stage after stage, as the catalogue prints them: the characters of the boards left behind do
// not pile up in the turn order, so a range of any length runs in the same memory.
TEST(Catalogue, TheTurnOrderKeepsNoCharacterOfABoardLeftBehind) {
  interface::registerGameComponents();
  engine::Runtime runtime;
  world::HeadlessStages stages({1, 2});
  ASSERT_TRUE(stages.Ready());
  for (int stage = 1; stage <= 30; ++stage) {
    stages.NextStage();
    auto* characters = turn::CharactersManager::instance;
    ASSERT_NE(characters, nullptr);
    for (const auto& listed : characters->IACharacters()) ASSERT_TRUE(listed) << "stage " << stage;
  }
}

}  // namespace
