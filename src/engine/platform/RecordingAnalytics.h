#pragma once
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

// An analytics sink for tests: keeps every event and installs itself while it lives.
class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string kind;  // "custom", "screen" or "signup"
    std::string name;
    AnalyticsData data;
  };

  RecordingAnalytics() { install(this); }
  ~RecordingAnalytics() override { install(nullptr); }

  void customEvent(const std::string& name, const AnalyticsData& data) override {
    events.push_back({"custom", name, data});
  }
  void screenVisit(const std::string& screenName) override { events.push_back({"screen", screenName, {}}); }
  void userSignup(const std::string& network) override { events.push_back({"signup", network, {}}); }

  std::vector<Event> events;
};

}  // namespace engine
