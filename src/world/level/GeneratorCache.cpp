/*
 * Looks a template up by address and makes its generator on first request; a null result is
 * remembered too.
 */
#include "world/level/GeneratorCache.h"

namespace world {

Generator* GeneratorCache::Of(const std::shared_ptr<const engine::Template>& prefab) {
  if (!prefab) return nullptr;
  auto it = made_.find(prefab.get());
  if (it == made_.end()) it = made_.emplace(prefab.get(), Made{prefab, Generator::FromTemplate(*prefab)}).first;
  return it->second.generator.get();
}

}  // namespace world
