#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace interface {

// The hero's portrait as the widget's image: when a hero is created, and at first activation
// when `startEnabled`.
class HeroPortrait : public engine::Component {
 public:
  bool startEnabled = false;

  void Refresh();

  static void describeFields(engine::Fields<HeroPortrait>& f) { f.add("startEnabled", &HeroPortrait::startEnabled); }

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override { connection_.reset(); }

 private:
  engine::ScopedConnection<> connection_;
};

}  // namespace interface
