#pragma once
#include <filesystem>
#include <string>

#include "engine/DataFolder.h"

namespace services {

// Every save class reads its file again at its next use, as at a new launch.
void forgetLoadedSaves();
unsigned loadedSavesGeneration();

// What the save classes share about a damaged or unwritable file.
namespace savepolicy {
// Logs the damage and moves the file aside; false when it could not be moved (the content then
// stays in memory only, so that nothing writes over it).
bool setAside(const std::filesystem::path& file, const std::string& why);
// The game goes on with the change in memory.
void reportWriteFailure(const std::filesystem::path& file, const std::string& why);
}  // namespace savepolicy

// One save file and the content loaded from it. The file is read at the first use (a missing
// file is the default content), and written whole after every change. A file that cannot be
// read is moved aside and the game goes on from the default content. The cache belongs to the
// data folder it was read from: pointing the game at another folder reads that one.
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

  // Writes the content whole; call it after changing content().
  void save() {
    if (!writable_) return;
    try {
      write_(content_, loadedFrom_);
    } catch (const std::exception& error) {
      savepolicy::reportWriteFailure(loadedFrom_, error.what());
    }
  }

 private:
  void load(const std::filesystem::path& file) {
    content_ = Content{};
    writable_ = true;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
      try {
        content_ = read_(file);
      } catch (const std::exception& error) {
        content_ = Content{};
        writable_ = savepolicy::setAside(file, error.what());
      }
    }
    loaded_ = true;
    loadedFrom_ = file;
    generation_ = loadedSavesGeneration();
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
