#include "services/save/CachedSave.h"

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace services {

namespace {
unsigned generation = 0;
}

void forgetLoadedSaves() { ++generation; }
unsigned loadedSavesGeneration() { return generation; }

bool savepolicy::setAside(const std::filesystem::path& file, const std::string& why) {
  auto aside = engine::SafeFile::moveAside(file);
  if (aside) {
    engine::Log::error("The save file " + file.string() + " cannot be read (" + why +
                       "); it is kept as " + aside->string() + " and the game goes on from new");
    return true;
  }
  engine::Log::error("The save file " + file.string() + " cannot be read (" + why +
                     ") nor moved aside; it is left untouched and nothing is saved there " +
                     "until the next launch");
  return false;
}

void savepolicy::reportWriteFailure(const std::filesystem::path& file, const std::string& why) {
  engine::Log::error("Cannot save " + file.string() + ": " + why);
}

}  // namespace services
