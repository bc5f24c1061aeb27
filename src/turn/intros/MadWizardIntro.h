/*
 * Describes a three-line scene as data for BossIntroduction, with a separate sound and icon for
 * each line, filled in through describeFields.
 */
#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "turn/BossIntroduction.h"

namespace turn {

// A guard warns, then the wizard speaks twice.
class MadWizardIntro : public BossIntroduction {
 public:
  engine::ClipRef guardSound;
  std::string guardIcon;
  engine::ClipRef bossFirstSound;
  std::string bossFirstIcon;
  engine::ClipRef bossSecondSound;
  std::string bossSecondIcon;

  static void describeFields(engine::Fields<MadWizardIntro>& f) {
    f.add("guardSound", &MadWizardIntro::guardSound)
        .add("guardIcon", &MadWizardIntro::guardIcon)
        .add("bossFirstSound", &MadWizardIntro::bossFirstSound)
        .add("bossFirstIcon", &MadWizardIntro::bossFirstIcon)
        .add("bossSecondSound", &MadWizardIntro::bossSecondSound)
        .add("bossSecondIcon", &MadWizardIntro::bossSecondIcon);
  }

 protected:
  // The id that goes with the Entourage speaker of the first step; the other two steps belong to
  // the boss.
  std::string EntourageId() const override { return "village_Guard"; }
  std::vector<Step> Steps() const override {
    // List order is speaking order. Each step holds the address of a sound member, so the intro
    // must outlive the list, and each icon has to stay paired with its own sound.
    return {{4, Speaker::Entourage, "SpeakBubble", guardIcon, &guardSound},
            {1, Speaker::Boss, "SpeakBubble", bossFirstIcon, &bossFirstSound},
            {4.75, Speaker::Boss, "SpeakBubble", bossSecondIcon, &bossSecondSound}};
  }
  double FinalWaitSeconds() const override { return 2.25; }
};

}  // namespace turn
