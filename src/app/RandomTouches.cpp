#include "app/RandomTouches.h"

#include "engine/time/Random.h"
#include "loot/LootScreens.h"
#include "turn/GameController.h"
#include "world/board/InGameEntity.h"

namespace app {

void RandomTouches::beginRun() {
  // The take tray the interface will show: the bot keeps its buttons to press them.
  takeButtons_.clear();
  loot::LootScreens::AddTakeAction = [this](const loot::TakeAction& action) { takeButtons_.push_back(action.loot); };
  loot::LootScreens::RemoveTakeActions = [this](const std::string&) { takeButtons_.clear(); };
}

bool RandomTouches::pressButton() {
  std::erase_if(takeButtons_, [](const auto& loot) { return !loot.get(); });
  if (takeButtons_.empty() || engine::Random::shared().range(0, 3) != 0) return false;
  engine::Object* loot = takeButtons_.front().get();
  turn::GameController::instance()->Hero()->FireEvent("DisplayLootChoice", world::EventArgs(loot));
  return true;
}

std::string RandomTouches::touch(world::InGameEntity& hero) {
  engine::RandomSource& random = engine::Random::shared();
  engine::Vec3 target = hero.object()->worldPosition();
  if (random.range(0, 10) == 0) {
    // Anywhere on the board, as a careless finger would.
    target.x += random.range(-3.0f, 3.0f);
    target.y += random.range(-4.0f, 4.0f);
  } else {
    // One square away: up more often, since the way is up.
    static const float offsets[][2] = {{0, 1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const auto& o = offsets[random.range(0, 5)];
    target.x += o[0];
    target.y += o[1];
  }
  return tapBoard(hero, target);
}

}  // namespace app
