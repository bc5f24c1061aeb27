/*
 * Hands out the installed analytics sink or a local one, which turns each event into a JSON object
 * and appends it as a line to a file, opened anew for every event.
 */
#include "engine/platform/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

Analytics* installed = nullptr;

void append(const nlohmann::json& line) {
  if (!DataFolder::usable()) return;  // said once by the folder
  const auto file = DataFolder::file("/analytics.jsonl");
  std::ofstream out(file, std::ios::app);
  out << line.dump() << '\n';
  if (!out) Log::warning("An analytics event could not be written to " + file.string());
}

}  // namespace

Analytics& Analytics::current() {
  static LocalAnalytics local;
  return installed ? *installed : local;
}

void Analytics::install(Analytics* analytics) { installed = analytics; }

void LocalAnalytics::customEvent(const std::string& name, const AnalyticsData& data) {
  // Made an object explicitly, so an event without data is written with {} rather than null.
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : data)
    std::visit([&, key = key](const auto& v) { values[key] = v; }, value);
  // The JSON library reads a braced list of pairs that start with strings as an object.
  append({{"event", name}, {"data", values}});
}

void LocalAnalytics::screenVisit(const std::string& screenName) { append({{"screen", screenName}}); }

void LocalAnalytics::userSignup(const std::string& network) { append({{"signup", network}}); }

}  // namespace engine
