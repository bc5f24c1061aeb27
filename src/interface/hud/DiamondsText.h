#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace interface {

// The saved diamond balance in the widget's own text, from its creation on.
class DiamondsText : public engine::Component {
 public:
  void Refresh();

 protected:
  void awake() override { Refresh(); }
  void onEnable() override;
  void onDisable() override { connection_.reset(); }

 private:
  engine::ScopedConnection<> connection_;
};

}  // namespace interface
