/*
 * Holds the preferences as one JSON object in a store shared by the whole process. Each get or set
 * goes through values(), which loads the file when none is loaded or the data folder has changed;
 * each set then writes the whole object back. Loading tells apart a file that cannot be opened,
 * which is retried and not written to, from one with unusable content, which is moved aside. No
 * lock guards the store.
 */
#include "engine/platform/Preferences.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

using nlohmann::json;

// The state of one loading; load() replaces it whole, so a new folder or a retry starts with
// nothing from the last one.
struct Store {
  json values = json::object();
  std::filesystem::path loadedFrom;
  bool loaded = false;
  // False when a save could destroy a file that was not read; set() then changes only memory.
  bool writable = true;
};

Store store;

std::filesystem::path file() { return DataFolder::file("preferences.json"); }

bool moveAside(const std::filesystem::path& path) {
  auto aside = SafeFile::moveAside(path);
  if (!aside) return false;
  Log::error("The preferences file " + path.string() + " cannot be read; it is kept as " +
             aside->string() + " and the preferences start from new");
  return true;
}

// What the store could not read, said once however often it is tried again.
std::string saidFailure;

// The file could not be opened or read: it is left alone, never written over, and tried again
// at the next use.
void unreadable(const std::filesystem::path& path, const std::string& why) {
  // In a usable folder this leaves loaded false, so the next values() call loads again and drops
  // what was set meanwhile.
  store.loaded = !DataFolder::usable();  // a folder that cannot be used was said once
  store.writable = false;
  if (store.loaded || why == saidFailure) return;
  saidFailure = why;
  Log::error("The preferences file " + path.string() + " cannot be read (" + why +
             "); it is left as it is and read again at its next use");
}

// Once the file is out of the way, the store stays writable and the next set() creates a new one.
// If it cannot be moved, writing stops so that its content survives.
void damaged(const std::filesystem::path& path) {
  if (moveAside(path)) return;
  Log::error("The preferences file " + path.string() +
             " cannot be read nor moved aside; changes are kept until the game ends");
  store.writable = false;
}

void load(const std::filesystem::path& path) {
  // saidFailure lives outside the store, so this reset does not make a retry log the same failure
  // again.
  store = Store{};
  store.loadedFrom = path;
  SafeFile::removeStaleTemporary(path);
  std::error_code ec;
  const bool present = std::filesystem::exists(path, ec);
  if (ec) return unreadable(path, ec.message());
  // Set before the content is read, so a damaged file is not parsed again at each use;
  // unreadable() may undo it.
  store.loaded = true;
  if (!present) return saidFailure.clear();
  std::vector<std::uint8_t> bytes;
  try {
    bytes = SafeFile::readAll(path);
  } catch (const OversizedFileError&) {
    return damaged(path);
  } catch (const FileError& e) {
    return unreadable(path, e.what());
  }
  saidFailure.clear();
  // With exceptions off, bad JSON gives a discarded value. Valid JSON that is not an object, such
  // as [1, 2], counts as damaged too, since keys could not be looked up in it.
  json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object())
    store.values = std::move(parsed);
  else
    damaged(path);
}

// The path is worked out at each call, which is how a change of data folder is noticed. The
// reference holds the current store's values, which the next load replaces.
json& values() {
  auto path = file();
  if (!store.loaded || path != store.loadedFrom) load(path);
  return store.values;
}

void save() {
  if (!store.writable || !DataFolder::usable()) return;
  const auto& path = store.loadedFrom;
  // Invalid UTF-8 in a string is replaced; by default dump() would throw an error that the handler
  // below does not catch.
  std::string text = store.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  try {
    SafeFile::writeAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const FileError& e) {
    Log::error(std::string("Cannot save the preferences: ") + e.what());
  }
}

// The pointer leads into the store, so use it before the next set or load.
const json* find(const std::string& key) {
  auto& all = values();
  auto it = all.find(key);
  return it == all.end() ? nullptr : &*it;
}

// values() must load first: save() writes the whole object, and the file's other keys have to be
// in it.
void set(const std::string& key, json value) {
  values()[key] = std::move(value);
  save();
}

}  // namespace

bool Preferences::hasKey(const std::string& key) { return find(key) != nullptr; }

int Preferences::getInt(const std::string& key, int fallback) {
  const json* value = find(key);
  if (!value || !value->is_number_integer()) return fallback;
  // The parser stores non-negative numbers as unsigned, so they are compared as such. Read as
  // signed, 18446744073709551615 would become -1 and pass the range check; here it gives the
  // fallback, as 3000000000 does.
  if (value->is_number_unsigned())
    return value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
               ? static_cast<int>(value->get<std::uint64_t>())
               : fallback;
  auto number = value->get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
             ? static_cast<int>(number)
             : fallback;
}

// A stored integer gives the fallback, with no conversion. Whole floats still survive a save,
// because 2.0 is written as "2.0" and parsed as a float.
float Preferences::getFloat(const std::string& key, float fallback) {
  const json* value = find(key);
  return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) {
  const json* value = find(key);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::setInt(const std::string& key, int value) { set(key, value); }
void Preferences::setFloat(const std::string& key, float value) { set(key, value); }
void Preferences::setString(const std::string& key, const std::string& value) { set(key, value); }

// Changes that could not be written are lost at the next use, when load() replaces the store.
void Preferences::reload() { store.loaded = false; }

}  // namespace engine
