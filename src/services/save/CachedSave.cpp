/*
 * Keeps the process-wide state that cached saves share: a generation number that tells a cache
 * whether it was loaded before the last forget, and the read failure last logged for a file. The
 * policy functions turn trouble with a file into log lines, and the result of setAside tells the
 * caller whether the path may be written again.
 */
#include "services/save/CachedSave.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"

namespace services {

namespace {
unsigned generation = 0;
std::map<std::filesystem::path, std::string> readFailures;
}  // namespace

// Nothing is reloaded here: a cache loaded at generation 3 finds 4 at its next content() and reads
// its file then.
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

void savepolicy::reportReadFailure(const std::filesystem::path& file, const std::string& why) {
  std::string& said = readFailures[file];
  // Only a changed reason is logged again for the same file.
  if (said == why) return;
  said = why;
  engine::Log::error("The save file " + file.string() + " cannot be read (" + why +
                     "); it is left as it is, nothing is saved over it, and it is read again " +
                     "at its next use");
}

// Once the entry is gone, the same failure is logged anew if it comes back.
void savepolicy::forgetReadFailure(const std::filesystem::path& file) { readFailures.erase(file); }

void savepolicy::reportWriteFailure(const std::filesystem::path& file, const std::string& why) {
  engine::Log::error("Cannot save " + file.string() + ": " + why);
}

}  // namespace services
