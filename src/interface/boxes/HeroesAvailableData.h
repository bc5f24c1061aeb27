#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Template.h"

namespace interface {

// The heroes of the game, as the paths of their templates: an authored asset the collections
// read to tell heroes from the other characters.
class HeroesAvailableData : public engine::Component {
 public:
  std::vector<std::string> heroesAvailable;

  const std::vector<std::string>& HeroesAvailable() const { return heroesAvailable; }

  // The hero templates the asset at `assetPath` lists, those the pack holds: a listed hero
  // without a template is said once per launch and left out.
  static std::vector<std::shared_ptr<const engine::Template>> Load(const std::string& assetPath);

  static void describeFields(engine::Fields<HeroesAvailableData>& f) {
    f.add("heroesAvailable", &HeroesAvailableData::heroesAvailable);
  }
};

}  // namespace interface
