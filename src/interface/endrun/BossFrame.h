#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

// A beaten boss's portrait in the end-of-run summaries.
class BossFrame : public engine::Component {
 public:
  engine::ObjectRef bossImage;  // its own image when unset

  void SetBoss(const std::string& bossId);

  static void describeFields(engine::Fields<BossFrame>& f) { f.add("bossImage", &BossFrame::bossImage); }
};

}  // namespace interface
