#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/time/Routine.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"

namespace world {
class InGameEntity;
}

namespace turn {

// Base of the boss introductions, on the boss's object: when its stage's board is built the
// hero's turn is held and the music stops; a list of steps (a wait, then a bubble over the
// boss or one of its entourage and a sound) plays; then the boss music starts at once and the
// hero gets his turn. A boss stage whose boss has none starts the hero's action itself.
class BossIntroduction : public engine::Component {
 public:
  enum class Speaker { Boss, Entourage };
  struct Step {
    double waitSeconds = 0;
    Speaker speaker = Speaker::Boss;
    std::string bubble = "SpeakBubble";
    std::optional<std::string> icon;
    const engine::ClipRef* sound = nullptr;
  };

  // Whether a computer character of the current stage carries an introduction.
  static bool AnyOnBoard();

  // The stage began: the turn is held and the steps start.
  void Begin();

 protected:
  // The template id of the entourage member who speaks; none when only the boss does.
  virtual std::string EntourageId() const { return ""; }
  virtual std::vector<Step> Steps() const = 0;
  // The wait between the last step and the hand-back.
  virtual double FinalWaitSeconds() const = 0;

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine Play(world::InGameEntity* entourage);
  // A computer character of the entourage's id, drawn at random; none when there is none.
  world::InGameEntity* PickEntourage() const;
  void Show(const Step& step, world::InGameEntity* entourage);

  engine::ScopedConnection<> newLevel_;
};

}  // namespace turn
