#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

// The tip of a loading panel: a random picture and its text, except that the first loading
// screens of an installation show the boss, action-point and green-chest tips, once each.
class LoadingScreenTip : public engine::Component {
 public:
  engine::ObjectRef text;  // an object with a Text
  engine::ObjectRef icon;  // an object with an Image
  std::vector<std::string> tipSprites;  // sprite ids, in the order of the tip texts

  int TipIndex() const { return tipIndex_; }

  static void describeFields(engine::Fields<LoadingScreenTip>& f) {
    f.add("text", &LoadingScreenTip::text).add("icon", &LoadingScreenTip::icon).add("tipSprites", &LoadingScreenTip::tipSprites);
  }

 protected:
  void start() override;

 private:
  int ChooseTip() const;
  void ShowTip(int index);

  int tipIndex_ = -1;
};

}  // namespace interface
