#include "world/core/Constants.h"

#include <nlohmann/json.hpp>

#include "engine/ContentFolder.h"
#include "engine/Log.h"

namespace world {

namespace {
struct Urls {
  std::string application, website, privacyPolicy;
};

Urls loadUrls() {
  Urls urls;
  auto text = engine::ContentFolder::readText("config.json");
  if (!text) return urls;
  auto config = nlohmann::json::parse(*text, nullptr, false);
  if (config.is_discarded() || !config.contains("urls") || !config["urls"].is_object()) {
    engine::Log::error("config.json: no \"urls\" object");
    return urls;
  }
  const auto& u = config["urls"];
  urls.application = u.value("application", "");
  urls.website = u.value("website", "");
  urls.privacyPolicy = u.value("privacyPolicy", "");
  return urls;
}

const Urls& urls() {
  static const Urls loaded = loadUrls();
  return loaded;
}
}  // namespace

const std::string& Constants::APPLICATION_URL() { return urls().application; }
const std::string& Constants::WEBSITE_URL() { return urls().website; }
const std::string& Constants::PRIVACY_POLICY_URL() { return urls().privacyPolicy; }

}  // namespace world
