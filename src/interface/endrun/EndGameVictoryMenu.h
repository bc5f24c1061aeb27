#pragma once
#include "interface/IVideoWatchedListener.h"
#include "interface/Menu.h"
#include "interface/endrun/EndGameSummary.h"

namespace interface {

// The run summed up after the last boss: the hero, the loot, the score, the bosses beaten,
// the diamonds found and those of the award chest, and a video for a bonus.
class EndGameVictoryMenu : public Menu<EndGameVictoryMenu>, public EndGameSummary, public IVideoWatchedListener {
 public:
  static constexpr const char* kTypeName = "EndGameVictoryMenu";

  static void Show();
  static void Hide() { Close(); }
  void VideoWatched() override;
  void OnBackPressed() override {}

  static void describeFields(engine::Fields<EndGameVictoryMenu>& f) {
    describeMenuFields(f);
    EndGameSummary::describe(f);
  }

 private:
  void Fill();
};

}  // namespace interface
