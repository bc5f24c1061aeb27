/*
 * Describes a scene for BossIntroduction in which the boss alone speaks, so unlike an intro with
 * companions it overrides no EntourageId.
 */
#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "turn/BossIntroduction.h"

namespace turn {

// The boss hums three times over its mana.
class RaccusBrexIntro : public BossIntroduction {
 public:
  engine::ClipRef bossSound1;
  engine::ClipRef bossSound2;
  engine::ClipRef bossSound3;
  std::string manaIcon;

  static void describeFields(engine::Fields<RaccusBrexIntro>& f) {
    f.add("bossSound1", &RaccusBrexIntro::bossSound1)
        .add("bossSound2", &RaccusBrexIntro::bossSound2)
        .add("bossSound3", &RaccusBrexIntro::bossSound3)
        .add("manaIcon", &RaccusBrexIntro::manaIcon);
  }

 protected:
  std::vector<Step> Steps() const override {
    // The three steps share one icon and differ in their sounds. They hold the addresses of the
    // sound members, so the intro must outlive the list.
    return {{4, Speaker::Boss, "SpeakBubble", manaIcon, &bossSound1},
            {1, Speaker::Boss, "SpeakBubble", manaIcon, &bossSound2},
            {1, Speaker::Boss, "SpeakBubble", manaIcon, &bossSound3}};
  }
  double FinalWaitSeconds() const override { return 1.75; }
};

}  // namespace turn
