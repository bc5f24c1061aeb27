#pragma once
#include "engine/objects/ObjectRef.h"
#include "interface/IVideoWatchedListener.h"
#include "interface/Menu.h"
#include "interface/endrun/EndGameSummary.h"

namespace interface {

// The run summed up after a death: the hero and his killer, the loot, the score, the bosses
// beaten, the diamonds found, and a video for a bonus. The back key does nothing here.
class EndGameDefeatMenu : public Menu<EndGameDefeatMenu>, public EndGameSummary, public IVideoWatchedListener {
 public:
  static constexpr const char* kTypeName = "EndGameDefeatMenu";

  engine::ObjectRef killerSpritePosition, questionMark;

  static void Show(const world::EntitySimpleStruct& killer);
  // By its name alone: a killer nobody knows.
  static void Show() { Show(world::EntitySimpleStruct{}); }
  static void Hide() { Close(); }
  void VideoWatched() override;
  void OnBackPressed() override {}

  static void describeFields(engine::Fields<EndGameDefeatMenu>& f) {
    describeMenuFields(f);
    EndGameSummary::describe(f);
    f.add("killerSpritePosition", &EndGameDefeatMenu::killerSpritePosition)
        .add("questionMark", &EndGameDefeatMenu::questionMark);
  }

 private:
  void Fill(const world::EntitySimpleStruct& killer);
  void ShowKiller(const world::EntitySimpleStruct& killer);
};

}  // namespace interface
