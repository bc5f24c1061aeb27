/*
 * Looks a name up in the configured ids and falls back to the name itself.
 */
#include "services/GamesServiceIds.h"

#include <set>

#include "engine/base/Log.h"
#include "services/ServicesConfig.h"

namespace services {

std::string GamesServiceIds::Resolve(const std::string& name) {
  const auto& ids = ServicesConfig::Get().serviceIds;
  if (auto found = ids.find(name); found != ids.end()) return found->second;
  static std::set<std::string> reported;
  // insert reports true only the first time, so an unknown name is logged once per process however
  // often it is resolved.
  if (reported.insert(name).second)
    engine::Log::error("services.json gives no games-service id for \"" + name + "\"; it is sent as it is");
  return name;
}

}  // namespace services
