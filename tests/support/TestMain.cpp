#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"

// Every test program writes its saves into a fresh folder of its own, never the player's.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto folder = std::filesystem::temp_directory_path() /
                ("upward-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(folder);
  engine::DataFolder::set(folder);
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return result;
}
