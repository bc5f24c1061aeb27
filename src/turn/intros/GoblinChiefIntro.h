/*
 * Describes a two-line exchange as data for BossIntroduction: who accompanies the boss, the
 * ordered steps and the closing wait.
 */
#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "turn/BossIntroduction.h"

namespace turn {

// A goblin of the chief's band wonders, then the chief answers.
class GoblinChiefIntro : public BossIntroduction {
 public:
  engine::ClipRef bossSound;
  engine::ClipRef goblinSound;
  std::string bossBubbleIcon;

  static void describeFields(engine::Fields<GoblinChiefIntro>& f) {
    f.add("bossSound", &GoblinChiefIntro::bossSound)
        .add("goblinSound", &GoblinChiefIntro::goblinSound)
        .add("bossBubbleIcon", &GoblinChiefIntro::bossBubbleIcon);
  }

 protected:
  std::string EntourageId() const override { return "forest_Goblin"; }
  std::vector<Step> Steps() const override {
    // The steps point at this object's sound fields, so the list must not be used after the intro
    // is gone. The goblin's question has no icon of its own, hence the nullopt.
    return {{4.3, Speaker::Entourage, "SpeakBubbleQuestion", std::nullopt, &goblinSound},
            {4, Speaker::Boss, "SpeakBubble", bossBubbleIcon, &bossSound}};
  }
  double FinalWaitSeconds() const override { return 2; }
};

}  // namespace turn
