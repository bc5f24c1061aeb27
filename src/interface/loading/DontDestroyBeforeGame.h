#pragma once
#include <set>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace interface {

// A home object kept across scene changes until a run's scene is about to switch in. One copy
// per name: a copy made while an earlier one lives destroys itself at creation.
class DontDestroyBeforeGame : public engine::Component {
 public:
  static inline std::set<std::string> instances;

  static void describeFields(engine::Fields<DontDestroyBeforeGame>&) {}

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OnGameSceneLoaded();

  bool kept_ = false;
  bool subscribed_ = false;
  engine::ConnectionId connection_ = 0;
};

}  // namespace interface
