#pragma once
#include <string>

namespace engine {
class Object;
}

namespace loot {

class LootCarrier;

class LootCarrierHelper {
 public:
  // The first carrier of the object whose type, in lower case, is the kind; a rune goes to
  // the item carrier. Null when there is none.
  static LootCarrier* LootCarrierByType(const engine::Object* object, const std::string& kind);
};

}  // namespace loot
