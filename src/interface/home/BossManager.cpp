/*
 * Indexes the boss templates at awake and moves a hero on to his next boss. BossShelf reads this
 * index through instance, so it has to be filled before the shelf's start. The next boss lives in
 * the save and is replaced only once it appears among the hero's defeated bosses, so repeated
 * checks do not draw again.
 */
#include "interface/home/BossManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/time/Random.h"
#include "services/UnlockableCondition.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/NewBossSaveHelper.h"
#include "services/save/SaveHelper.h"

namespace interface {

namespace {

std::string bossIdOf(const engine::Template& boss) {
  auto id = boss.field("InGameEntity", "id");
  return id && id->is_string() ? id->get<std::string>() : "";
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A boss without a condition counts as locked, which keeps him out of the draw but not out of the
// dictionary.
bool unlocked(const engine::Template& boss) {
  auto condition = services::UnlockableCondition::Of(boss);
  if (!condition) {
    engine::Log::error("The boss " + bossIdOf(boss) + " has no UnlockableCondition; it is not offered");
    return false;
  }
  return condition->IsUnlocked();
}

}  // namespace

void BossManager::awake() {
  instance = this;
  for (const std::string& path : bossPrefabs) {
    auto boss = engine::Resources::loadTemplate(path);
    const std::string id = boss ? bossIdOf(*boss) : "";
    // A bad entry is skipped and the rest still load; an empty id would be useless as a key.
    if (id.empty()) {
      engine::Log::error("BossManager: " + path + " is no boss template with an entity id");
      continue;
    }
    // The first entry with an id wins. Five paths with one broken and one repeated give a
    // BossCount of 3.
    if (bossDictionary.contains(id)) {
      engine::Log::error("BossManager: the boss " + id + " is listed twice");
      continue;
    }
    bossDictionary.set(id, boss);
  }
}

void BossManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

std::shared_ptr<const engine::Template> BossManager::Boss(const std::string& bossId) const {
  const auto* found = bossDictionary.find(bossId);
  return found ? *found : nullptr;
}

std::string BossManager::BossSprite(const std::string& bossId) const {
  auto boss = Boss(bossId);
  // An unknown boss and a sprite field that is missing or not a string both end as an empty name.
  auto sprite = boss ? boss->field("Boss", "sprite") : std::nullopt;
  return sprite && sprite->is_string() ? sprite->get<std::string>() : "";
}

void BossManager::CheckForNewBoss() {
  const std::string heroId = services::SaveHelper::CurrentHeroId();
  const std::vector<std::string> defeated = services::DefeatedBossSaveHelper(heroId).DefeatedBoss();
  const std::string next = services::NewBossSaveHelper::NewBoss(heroId);
  // Stops when the hero has as many defeats as there are bosses, or has not yet beaten his saved
  // one. With 4 bosses and 2 defeated, a draw follows only if the saved next boss is one of those
  // 2.
  if (defeated.size() >= bossDictionary.size() || !contains(defeated, next)) return;
  std::vector<std::string> candidates;
  for (const auto& [id, boss] : bossDictionary)
    if (!contains(defeated, id) && unlocked(*boss)) candidates.push_back(id);
  // With nothing to draw from, the save keeps the defeated boss, which BossShelf takes as its cue
  // to show a message.
  if (candidates.empty()) return;
  // The result indexes candidates directly, so the upper bound must be exclusive: for 3
  // candidates, range(0, 3) has to yield 0, 1 or 2.
  const int drawn = engine::Random::shared().range(0, static_cast<int>(candidates.size()));
  services::NewBossSaveHelper::SetNewBoss(heroId, candidates[drawn]);
}

}  // namespace interface
