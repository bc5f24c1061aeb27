#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/InsertionOrderedMap.h"
#include "engine/objects/Template.h"

namespace interface {

// The home scene's boss templates by boss id (the template's entity id), in the editor's
// order, and the choice of the next boss a hero meets.
class BossManager : public engine::Component {
 public:
  static inline BossManager* instance = nullptr;
  static constexpr const char* kFirstBoss = "forest_GoblinChief";

  std::vector<std::string> bossPrefabs;  // template paths
  engine::InsertionOrderedMap<std::shared_ptr<const engine::Template>> bossDictionary;

  // The template of the boss, or null.
  std::shared_ptr<const engine::Template> Boss(const std::string& bossId) const;
  // The sprite of the boss's Boss component; "" for an unknown boss.
  std::string BossSprite(const std::string& bossId) const;
  std::size_t BossCount() const { return bossDictionary.size(); }
  // Once the current hero met his saved next boss, saves a new one drawn among the
  // undefeated bosses whose condition holds (none: nothing changes).
  void CheckForNewBoss();

  static void describeFields(engine::Fields<BossManager>& f) { f.add("bossPrefabs", &BossManager::bossPrefabs); }

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace interface
