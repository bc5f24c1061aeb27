#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"

namespace world {
class GameComponent;
}

namespace loot {

// One runic level: the components of the loot the rune raises and the texts they read.
struct UpgradeComponents {
  std::vector<std::string> componentIds;
  std::vector<std::string> parameters;
};
void from_json(const nlohmann::json& j, UpgradeComponents& level);

// The runic level of a loot: the listed levels, then an optional endless tail. It receives no
// events; a rune raises it through Upgrade.
class Upgradable : public engine::Component {
 public:
  std::vector<UpgradeComponents> upgradeLevels;
  std::vector<std::string> infiniteUpgradableComponents;
  std::vector<std::string> infiniteUpgradableParameters;
  // Runes applied so far; the level shown is one more.
  int currentLevel = 0;

  int CurrentLevel() const { return currentLevel + 1; }
  bool IsUpgradable() const;
  // -1 when there is no maximum.
  int LevelMax() const;
  // The components the next rune raises, in order; a name listed twice gives its component twice.
  std::vector<world::GameComponent*> UpgradableGameComponents() const;
  std::vector<std::string> Parameters() const;
  // Applies one rune; with animation, "RuneUsed" plays over the owner.
  void Upgrade(bool animation);

  static void describeFields(engine::Fields<Upgradable>& f) {
    f.add("upgradeLevels", &Upgradable::upgradeLevels)
        .add("infiniteUpgradableComponents", &Upgradable::infiniteUpgradableComponents)
        .add("infiniteUpgradableParameters", &Upgradable::infiniteUpgradableParameters)
        .add("currentLevel", &Upgradable::currentLevel);
  }

 private:
  bool InListedLevels() const { return currentLevel >= 0 && currentLevel < static_cast<int>(upgradeLevels.size()); }
  const std::vector<std::string>* NextComponentIds() const;
  void PlayRuneAnimation() const;
};

}  // namespace loot
