#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace interface {

// The hero's coins in the widget's own text. Coins exist only with the box "Money": without
// it the counter hides itself for good.
class CoinsText : public engine::Component {
 public:
  void Refresh();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool shown_ = true;
  std::vector<engine::ScopedConnection<>> connections_;
};

}  // namespace interface
