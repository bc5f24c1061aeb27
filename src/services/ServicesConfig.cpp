#include "services/ServicesConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/ContentFolder.h"
#include "engine/Log.h"

namespace services {

namespace {

std::optional<ServicesConfig> loaded;

ServicesConfig read() {
  ServicesConfig config;
  auto text = engine::ContentFolder::readText("services.json");
  if (!text) return config;
  try {
    const auto root = nlohmann::json::parse(*text);
    if (auto ads = root.find("ads"); ads != root.end()) {
      config.adsGameId = ads->value("gameId", std::string());
      config.adsTestMode = ads->value("testMode", true);
    }
    for (const char* table : {"achievements", "leaderboards"})
      if (auto ids = root.find(table); ids != root.end())
        for (const auto& [name, id] : ids->items()) config.serviceIds[name] = id.get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    engine::Log::error(std::string("services.json: ") + e.what());
  }
  return config;
}

}  // namespace

const ServicesConfig& ServicesConfig::Get() {
  if (!loaded) loaded = read();
  return *loaded;
}

void ServicesConfig::Reload() { loaded.reset(); }

}  // namespace services
