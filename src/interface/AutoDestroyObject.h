#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace interface {

// Destroys its object a while after it starts: bubbles and other short-lived pictures.
class AutoDestroyObject : public engine::Component {
 public:
  float time = 5;

  static void describeFields(engine::Fields<AutoDestroyObject>& f) { f.add("time", &AutoDestroyObject::time); }

 protected:
  void start() override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace interface
