/*
 * Lets a test read back the order in which components were woken, started, updated and destroyed:
 * every hook adds "label:hook" to a journal that several recorders may share.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace testsupport {

// A component that records its lifecycle calls into a shared journal.
class LifecycleRecorder : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const char* hook) {
    // With no journal set, the call is dropped.
    if (journal) journal->push_back(label + ":" + hook);
  }
};

}  // namespace testsupport
