#pragma once
#include <string>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"

namespace testsupport {

// A runtime with the content folder pointed at a small pack of its own.
class RegistryPack {
 public:
  explicit RegistryPack(const std::string& pack = "registry/pack") {
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/" + pack);
    engine::Resources::clearCache();
  }
  ~RegistryPack() {
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
  }
  engine::Runtime runtime;
};

}  // namespace testsupport
