#pragma once
#include <filesystem>

#include "services/save/SaveData.h"

namespace services {

// The main save file: one SaveData record in the binary object format.
class SaveDataCodec {
 public:
  // Replaces the file whole; throws SaveFileError.
  static void Write(const SaveData& data, const std::filesystem::path& file);
  // Throws SaveFormatError (also when the file holds something else) or SaveFileError.
  static SaveData Read(const std::filesystem::path& file);
};

}  // namespace services
