/*
 * Keeps the preferences as one JSON object in memory, backed by a file in the data folder. Every
 * read and write goes through values(), which loads the file on first use or when its path has
 * changed. Each set saves the whole object at once. Getters return the fallback when a key is
 * absent or holds another type.
 */
#include "engine/Preferences.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

using nlohmann::json;

struct Store {
  json values = json::object();
  std::filesystem::path loadedFrom;
  bool loaded = false;
  bool writable = true;
};

Store store;

std::filesystem::path file() { return DataFolder::file("preferences.json"); }

// Keeps a damaged file under a name no earlier one has.
bool moveAside(const std::filesystem::path& path) {
  // The names tried are ".damaged", then ".damaged.1" up to ".damaged.999". The check matters
  // because rename would silently replace an existing file; a name that cannot be checked counts
  // as taken.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    if (attempt > 0) aside += "." + std::to_string(attempt);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) return false;
    Log::error("The preferences file " + path.string() + " cannot be read; it is kept as " +
               aside.string() + " and the preferences start from new");
    return true;
  }
  return false;
}

void load(const std::filesystem::path& path) {
  store = Store{};
  // Set before reading, so a missing or damaged file is not tried again on each access.
  store.loaded = true;
  store.loadedFrom = path;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, bad text gives a discarded value. Valid JSON that is not an object is
  // refused too, as lookups go by key.
  json parsed = json::parse(text.str(), nullptr, false);
  if (in && !parsed.is_discarded() && parsed.is_object()) {
    store.values = std::move(parsed);
    return;
  }
  if (!moveAside(path)) {
    Log::error("The preferences file " + path.string() +
               " cannot be read nor moved aside; changes are kept until the game ends");
    // Keeps save from overwriting the file that could not be moved; setters then change memory
    // only.
    store.writable = false;
  }
}

json& values() {
  auto path = file();
  if (!store.loaded || path != store.loadedFrom) load(path);
  return store.values;
}

// A temporary file renamed over the old one: an interrupted write keeps the previous file.
void save() {
  if (!store.writable) return;
  const auto& path = store.loadedFrom;
  // Invalid UTF-8 in a string is replaced, where the default handler would throw.
  std::string text = store.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  // write may take only part of the text or be interrupted by a signal, so the loop goes on from
  // what is done.
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a power loss could leave the new name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    Log::error("Cannot save the preferences to " + path.string() + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
  }
}

// The pointer leads into the store, so use it before the next set or load.
const json* find(const std::string& key) {
  auto& all = values();
  auto it = all.find(key);
  return it == all.end() ? nullptr : &*it;
}

void set(const std::string& key, json value) {
  values()[key] = std::move(value);
  save();
}

}  // namespace

bool Preferences::hasKey(const std::string& key) { return find(key) != nullptr; }

int Preferences::getInt(const std::string& key, int fallback) {
  const json* value = find(key);
  if (!value || !value->is_number_integer()) return fallback;
  // The parser stores non-negative integers as unsigned, so they get their own range check:
  // 3000000000 exceeds the int maximum and gives the fallback.
  if (value->is_number_unsigned())
    return value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
               ? static_cast<int>(value->get<std::uint64_t>())
               : fallback;
  auto number = value->get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
             ? static_cast<int>(number)
             : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) {
  const json* value = find(key);
  // A whole number set as a float is written as 2.0 and so reads back as a float; a value stored
  // as an integer gives the fallback.
  return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) {
  const json* value = find(key);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::setInt(const std::string& key, int value) { set(key, value); }
void Preferences::setFloat(const std::string& key, float value) { set(key, value); }
void Preferences::setString(const std::string& key, const std::string& value) { set(key, value); }

// The file is read at the next access, which also drops values that could not be saved.
void Preferences::reload() { store.loaded = false; }

}  // namespace engine
