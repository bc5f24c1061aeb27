/*
 * Reads and replaces whole files with POSIX calls, turning failures into FileError. A write goes
 * to a ".tmp" neighbour that takes the target's name only once complete, so removeStaleTemporary,
 * meant to run before new writes, has just that one name to look for. moveAside reports failure by
 * an empty result instead of throwing.
 */
#include "engine/platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>


namespace engine {

namespace {

// Reads errno, so call it straight after the call that failed.
std::string describe(const std::filesystem::path& file, const std::string& what) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

// Closes the descriptor whatever happens.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Gives up ownership: the destructor then closes nothing.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// write() may take only part: of 10 bytes it may take 4, and the next round offers the other 6. An
// interrupted call is repeated, while a result of 0 counts as failure so the loop cannot spin
// forever.
void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileError(describe(file, "Cannot write"));
    done += static_cast<std::size_t>(n);
  }
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

}  // namespace

std::vector<std::uint8_t> SafeFile::readAll(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw FileError("Cannot read " + file.string() + ": " + ec.message());
  // Checked before the buffer is allocated.
  if (size > maxBytes) throw OversizedFileError("The file " + file.string() + " is too large");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError(describe(file, "Cannot open"));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a file that shrank after it was measured.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
    throw FileError("Cannot read the whole of " + file.string());
  return bytes;
}

void SafeFile::writeAtomically(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = temporaryOf(file);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) throw FileError(describe(temporary, "Cannot create"));
  try {
    writeAll(fd.get(), bytes, temporary);
    // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
    // bytes never reached the disk.
    if (::fsync(fd.get()) != 0) throw FileError(describe(temporary, "Cannot flush"));
    // Closing can still report a write error, so it is checked before the rename. release() comes
    // first so the descriptor is not closed a second time.
    if (::close(fd.release()) != 0) throw FileError(describe(temporary, "Cannot close"));
    if (::rename(temporary.c_str(), file.c_str()) != 0)
      throw FileError(describe(file, "Cannot replace"));
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

void SafeFile::removeStaleTemporary(const std::filesystem::path& file) {
  const std::filesystem::path temporary = temporaryOf(file);
  std::error_code ec;
  // The status is taken without following links, so a link or a folder of that name stays. Errors
  // are ignored: a leftover does no harm, as the next write truncates it.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ec)))
    std::filesystem::remove(temporary, ec);
}

// Tries up to 1000 names, from ".damaged" to ".damaged.999", and takes the first free one.
std::optional<std::filesystem::path> SafeFile::moveAside(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    if (attempt > 0) aside += "." + std::to_string(attempt);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    // link + unlink never replaces a file that appeared meanwhile.
    if (::link(file.c_str(), aside.c_str()) != 0) {
      // Another file took the name after the check, so try the next.
      if (errno == EEXIST) continue;
      // Other failures, such as a file system without hard links, fall back to a rename.
      std::filesystem::rename(file, aside, ec);
      if (ec) return std::nullopt;
      return aside;
    }
    ::unlink(file.c_str());
    return aside;
  }
  return std::nullopt;
}

}  // namespace engine
