#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int32_t>;
using AnalyticsData = std::map<std::string, AnalyticsValue>;

// Where analytics events go; fire and forget.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void customEvent(const std::string& name, const AnalyticsData& data) = 0;
  virtual void screenVisit(const std::string& screenName) = 0;
  virtual void userSignup(const std::string& network) = 0;

  // The sink the game sends to: the local one unless another is installed.
  static Analytics& current();
  // Null restores the local one. The caller keeps the sink alive while it is installed.
  static void install(Analytics* analytics);
};

// Appends each event as one line of JSON to "analytics.jsonl" in the data folder:
// {"event":"endGame","data":{"hero_id":"...","num_stage":3}}, {"screen":"Boxes"},
// {"signup":"local"}. A line that cannot be written is logged and dropped.
class LocalAnalytics : public Analytics {
 public:
  void customEvent(const std::string& name, const AnalyticsData& data) override;
  void screenVisit(const std::string& screenName) override;
  void userSignup(const std::string& network) override;
};

}  // namespace engine
