#pragma once
#include <string>
#include <vector>

namespace services {

// The entities the player has met, in "/kr_desv_lsave.dat"; the first hero and the default
// socle count as discovered without it.
class DiscoveredEntitySaveHelper {
 public:
  static inline const std::vector<std::string> revealedEntities = {"base_SimpleAdventurer",
                                                                   "base_DefaultSocle"};

  // Writes only when the entity was not discovered yet.
  static void Discover(const std::string& entityId);
  // A built-in entity answers at once, without reading the file.
  static bool IsDiscovered(const std::string& entityId);
};

}  // namespace services
