#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"

namespace interface {

// The home screen's shelf: the bosses the current hero defeated, oldest first, then the one he
// meets next, revealed one after the other. Layout n - 1 holds the slots for n bosses, each
// with a child "BossSprite" holding an image.
class BossShelf : public engine::Component {
 public:
  static constexpr float kRevealStep = 0.1f;
  static constexpr float kLastRevealStep = 0.3f;

  std::vector<engine::ObjectRef> bossPositions;
  engine::ClipRef bossSound;
  engine::ClipRef lastBossSound;
  engine::ObjectRef bossMessage;  // an object with a Text
  std::vector<std::string> bossIds;

  // The bosses shown, read by the play button.
  const std::vector<std::string>& BossIds() const { return bossIds; }
  // The layout shown; -1 for none.
  int LayoutIndex() const { return layoutIndex_; }

  static void describeFields(engine::Fields<BossShelf>& f) {
    f.add("bossPositions", &BossShelf::bossPositions)
        .add("bossSound", &BossShelf::bossSound)
        .add("lastBossSound", &BossShelf::lastBossSound)
        .add("bossMessage", &BossShelf::bossMessage);
  }

 protected:
  void start() override;

 private:
  void FillBossIds();
  void ShowMessage(const std::string& key);
  std::vector<engine::Object*> LayoutSlots();
  engine::Routine Reveal(std::vector<engine::Handle<engine::Object>> slots);

  int layoutIndex_ = -1;
};

}  // namespace interface
