#pragma once
#include <stdexcept>

#include "engine/platform/SafeFile.h"

namespace services {

// The bytes of a save file do not follow its layout (truncated, malformed, wrong root).
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A save file cannot be opened, read or written.
using SaveFileError = engine::FileError;

}  // namespace services
