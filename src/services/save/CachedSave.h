#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"

namespace services {

// Every save class reads its file again at its next use, as at a new launch.
void forgetLoadedSaves();
unsigned loadedSavesGeneration();

// What the save classes share about a damaged or unwritable file.
namespace savepolicy {
// Logs the damage and moves the file aside; false when it could not be moved (the content then
// stays in memory only, so that nothing writes over it).
bool setAside(const std::filesystem::path& file, const std::string& why);
// The file is left where it is and read again at the next use. Said once per file and failure,
// however often the file is tried.
void reportReadFailure(const std::filesystem::path& file, const std::string& why);
void forgetReadFailure(const std::filesystem::path& file);
// The game goes on with the change in memory.
void reportWriteFailure(const std::filesystem::path& file, const std::string& why);
}  // namespace savepolicy

// One save file and the content loaded from it. The file is read at the first use (a missing
// file is the default content), and written whole after every change. A file whose content
// does not parse is moved aside and the game goes on from the default content; a file that
// cannot be opened or read is left alone, nothing is written over it, and the next use reads
// it again. A temporary file a crash left behind is removed at the first use. The cache
// belongs to the data folder it was read from: pointing the game at another folder reads that
// one.
template <class Content>
class CachedSave {
 public:
  using Reader = Content (*)(const std::filesystem::path&);
  using Writer = void (*)(const Content&, const std::filesystem::path&);

  CachedSave(std::string fileName, Reader read, Writer write)
      : fileName_(std::move(fileName)), read_(read), write_(write) {}

  Content& content() {
    auto file = engine::DataFolder::file(fileName_);
    if (!loaded_ || generation_ != loadedSavesGeneration() || file != loadedFrom_) load(file);
    return content_;
  }

  // Writes the content whole; call it after changing content(). False when the change stays
  // in memory only although the file should hold it (a failed write, a file not to be written
  // over); a data folder that cannot be used at all keeps the whole session in memory.
  bool save() {
    if (!engine::DataFolder::usable()) return true;  // the folder's trouble was said
    if (!writable_) return false;
    try {
      write_(content_, loadedFrom_);
      return true;
    } catch (const std::exception& error) {
      savepolicy::reportWriteFailure(loadedFrom_, error.what());
      return false;
    }
  }

 private:
  void load(const std::filesystem::path& file) {
    content_ = Content{};
    loadedFrom_ = file;
    engine::SafeFile::removeStaleTemporary(file);
    std::error_code ec;
    const bool present = std::filesystem::exists(file, ec);
    if (ec) return unreadable(file, ec.message());
    writable_ = true;
    if (present) {
      try {
        content_ = read_(file);
      } catch (const engine::OversizedFileError& error) {
        damaged(file, error.what());
      } catch (const engine::FileError& error) {
        return unreadable(file, error.what());
      } catch (const std::exception& error) {
        damaged(file, error.what());
      }
    }
    loaded_ = true;
    generation_ = loadedSavesGeneration();
    savepolicy::forgetReadFailure(file);
  }

  // The bytes are not a save: they are kept aside and the game goes on from new.
  void damaged(const std::filesystem::path& file, const std::string& why) {
    content_ = Content{};
    writable_ = savepolicy::setAside(file, why);
  }

  // The file could not be read at all (not there for us right now): it is left as it is, never
  // written over, and read again at the next use.
  void unreadable(const std::filesystem::path& file, const std::string& why) {
    content_ = Content{};
    writable_ = false;
    loaded_ = !engine::DataFolder::usable();  // a folder that cannot be used was said once
    if (!loaded_) savepolicy::reportReadFailure(file, why);
  }

  std::string fileName_;
  Reader read_;
  Writer write_;
  Content content_{};
  bool loaded_ = false;
  bool writable_ = true;
  std::filesystem::path loadedFrom_;
  unsigned generation_ = 0;
};

}  // namespace services
