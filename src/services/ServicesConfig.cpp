/*
 * Reads services.json on the first Get and keeps the result until Reload. Every problem is handled
 * on its own: a bad value, section or file is logged and leaves its default, while the rest is
 * still read. Other code sees only a finished configuration and no parse errors.
 */
#include "services/ServicesConfig.h"

#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"

namespace services {

namespace {

std::optional<ServicesConfig> loaded;

void reportError(const std::string& what) {
  engine::Log::error("services.json: " + what + "; the default is used");
}

// The value under key when it has the expected type; an error and none when it has another.
template <class T>
std::optional<T> valueAt(const nlohmann::json& object, const std::string& key, const std::string& place) {
  // An absent key is no error and is not logged; only a value of the wrong type is. T must be bool
  // or std::string, as anything else would be tested as a string.
  auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  const bool expected = std::is_same_v<T, bool> ? found->is_boolean() : found->is_string();
  if (expected) return found->get<T>();
  reportError(place + "\"" + key + "\" is a " + found->type_name());
  return std::nullopt;
}

void readAds(const nlohmann::json& ads, ServicesConfig& config) {
  if (!ads.is_object()) return reportError("\"ads\" is not an object");
  config.adsGameId = valueAt<std::string>(ads, "gameId", "\"ads\".").value_or("");
  config.adsTestMode = valueAt<bool>(ads, "testMode", "\"ads\".").value_or(true);
}

void readIds(const nlohmann::json& ids, const std::string& table, ServicesConfig& config) {
  if (!ids.is_object()) return reportError("\"" + table + "\" is not an object");
  for (const auto& entry : ids.items()) {
    // A wrongly typed id is skipped and the others are kept, so Resolve later falls back to the
    // name for that entry.
    if (auto id = valueAt<std::string>(ids, entry.key(), "\"" + table + "\"."))
      config.serviceIds[entry.key()] = *id;
  }
}

ServicesConfig read() {
  ServicesConfig config;
  auto text = engine::ContentFolder::readText("services.json");
  // Without the file the defaults stand: no game id, test mode on and no service ids.
  if (!text) return config;
  // The last argument turns exceptions off: invalid JSON gives a discarded value, which is not an
  // object and is caught by the next test.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    reportError(root.is_discarded() ? "the file is not valid JSON" : "the file is not an object");
    return config;
  }
  if (auto ads = root.find("ads"); ads != root.end()) readAds(*ads, config);
  // Both tables fill the same map, so a name present in both ends with its leaderboards id.
  for (const char* table : {"achievements", "leaderboards"})
    if (auto ids = root.find(table); ids != root.end()) readIds(*ids, table, config);
  return config;
}

}  // namespace

const ServicesConfig& ServicesConfig::Get() {
  if (!loaded) loaded = read();
  return *loaded;
}

// Destroys the stored configuration, so references obtained from Get before this must not be used
// afterwards.
void ServicesConfig::Reload() { loaded.reset(); }

}  // namespace services
