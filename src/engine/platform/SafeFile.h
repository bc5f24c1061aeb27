#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// A file of the data folder cannot be opened, read or written.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file far larger than any the game writes: what it holds is not ours, whatever it is.
class OversizedFileError : public FileError {
 public:
  using FileError::FileError;
};

// Whole-file access for the files the game keeps (saves, preferences). Errors throw FileError.
class SafeFile {
 public:
  // Larger files are not ours: reading them is refused (OversizedFileError) rather than
  // filling memory.
  static constexpr std::uintmax_t maxBytes = 64u << 20;

  static std::vector<std::uint8_t> readAll(const std::filesystem::path& file);
  // Writes the bytes to a temporary file in the same folder, flushes it to disk and renames
  // it over the target, so an interrupted save leaves the previous file whole.
  static void writeAtomically(const std::filesystem::path& file,
                              std::span<const std::uint8_t> bytes);
  // Removes the temporary file a write interrupted by a crash left beside the file.
  static void removeStaleTemporary(const std::filesystem::path& file);
  // Renames a damaged file to its name + ".damaged" (then ".damaged.1", ... so that no
  // earlier one is written over). The new path, or none when it could not be moved.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
};

}  // namespace engine
