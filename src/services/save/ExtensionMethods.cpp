/*
 * Parses one record graph at a time, holding the lock until the reader has returned its root.
 */
#include "services/save/ExtensionMethods.h"

#include <mutex>

namespace services {

NrbfRoot ExtensionMethods::DeserializeAnyVersion(std::span<const std::uint8_t> bytes) {
  static std::mutex readLock;
  std::lock_guard<std::mutex> lock(readLock);
  return NrbfReader(bytes).readRoot();
}

}  // namespace services
