#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/platform/DataFolder.h"

namespace testsupport {

// A data folder of one test's own, removed when the test ends.
class TempDataFolder {
 public:
  TempDataFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("upward-case-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::DataFolder::set(path_);
  }
  ~TempDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
