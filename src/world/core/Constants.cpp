/*
 * Serves the configured URLs from the content pack's config.json. The accessors go through urls(),
 * which loads a pack's file on first use and afterwards answers from a cache keyed by the pack's
 * path, so switching packs switches the URLs.
 */
#include "world/core/Constants.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"

namespace world {

namespace {
struct Urls {
  std::string application, website, privacyPolicy;
};

// One URL of the "urls" object; a value that is not a text is an authoring error and the URL
// stays empty.
std::string urlAt(const nlohmann::json& urls, const char* key) {
  auto found = urls.find(key);
  if (found == urls.end()) return "";
  if (found->is_string()) return found->get<std::string>();
  engine::Log::error(std::string("config.json: \"urls\".\"") + key + "\" is not a text (" +
                     found->type_name() + "); the URL is left empty");
  return "";
}

Urls loadUrls() {
  Urls urls;
  auto text = engine::ContentFolder::readText("config.json");
  if (!text) return urls;
  auto config = nlohmann::json::parse(*text, nullptr, false);
  // Parsing runs with exceptions off, so malformed text arrives here as a discarded value and is
  // logged like a missing object.
  if (config.is_discarded() || !config.is_object() || !config.contains("urls") ||
      !config["urls"].is_object()) {
    engine::Log::error("config.json: no \"urls\" object");
    return urls;
  }
  const auto& u = config["urls"];
  urls.application = urlAt(u, "application");
  urls.website = urlAt(u, "website");
  urls.privacyPolicy = urlAt(u, "privacyPolicy");
  return urls;
}

// Read once per content pack.
const Urls& urls() {
  // Map nodes don't move when another pack is added, so references handed out earlier stay valid.
  static std::map<std::filesystem::path, Urls> byPack;
  auto [entry, fresh] = byPack.try_emplace(engine::ContentFolder::path());
  // A failed load is cached too: its URLs stay empty and the file is not tried again.
  if (fresh) entry->second = loadUrls();
  return entry->second;
}
}  // namespace

const std::string& Constants::APPLICATION_URL() { return urls().application; }
const std::string& Constants::WEBSITE_URL() { return urls().website; }
const std::string& Constants::PRIVACY_POLICY_URL() { return urls().privacyPolicy; }

}  // namespace world
