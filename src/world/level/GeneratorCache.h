#pragma once
#include <map>
#include <memory>

#include "engine/objects/Template.h"
#include "world/level/Generator.h"

namespace world {

// The generators of element templates, each made and bound from its record once for a whole
// run instead of once per stage. A generator keeps no state between placements, so one made
// for an earlier stage serves every later one. The template is kept alive with its generator,
// so its address cannot be taken by another template.
class GeneratorCache {
 public:
  // The template's generator; null when it has none.
  Generator* Of(const std::shared_ptr<const engine::Template>& prefab);

 private:
  struct Made {
    std::shared_ptr<const engine::Template> prefab;
    std::unique_ptr<Generator> generator;
  };
  std::map<const engine::Template*, Made> made_;
};

}  // namespace world
