#pragma once
#include <cstdint>
#include <span>

#include "services/save/NrbfReader.h"

namespace services {

class ExtensionMethods {
 public:
  // Reads the one record graph of a list file or main save file. Reads take one process-wide
  // lock for the whole parse. Throws SaveFormatError.
  static NrbfRoot DeserializeAnyVersion(std::span<const std::uint8_t> bytes);
};

}  // namespace services
