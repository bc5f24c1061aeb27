#pragma once
#include <string>
#include <vector>

#include "engine/objects/ObjectRef.h"
#include "world/core/EntitySimpleStruct.h"

namespace interface {

// What the defeat and victory screens share: the run summed up on their template's places.
struct EndGameSummary {
  engine::ObjectRef heroSpritePosition, inventory, score, bosses, defeatedBossText, diamondsText,
      endGameRewardedAdButton;
  std::string lootElement, bossFrame;  // template paths
  int videoWatchedValue = 0;

  template <class S>
  static void describe(engine::Fields<S>& f) {
    f.add("heroSpritePosition", &S::heroSpritePosition)
        .add("inventory", &S::inventory)
        .add("lootElement", &S::lootElement)
        .add("score", &S::score)
        .add("bosses", &S::bosses)
        .add("defeatedBossText", &S::defeatedBossText)
        .add("bossFrame", &S::bossFrame)
        .add("diamondsText", &S::diamondsText)
        .add("endGameRewardedAdButton", &S::endGameRewardedAdButton);
  }

  // The hero's figure, loot, score and beaten bosses; the board keeps only the hero and the
  // killer (none on a victory), the killer's squares untouched but for a killing character's.
  void FillRun(const world::EntitySimpleStruct* killer);
  void SetDiamondsText(const std::string& text);
  // Remembers the video's bonus and shows it on the video button.
  void OfferBonus(int value, class IVideoWatchedListener* listener);

  // The bonus of the end-of-run video: 5 times a draw from the bounds, both included.
  static int DrawBonus(int least, int most);
  // " [diamond_logo]" becomes the diamond glyph.
  static std::string WithDiamondGlyph(std::string text);
  // Moves a board figure onto the middle of an interface placeholder, as the camera sees it.
  static void PlaceFigure(engine::Object& figure, const engine::Object& place);
};

}  // namespace interface
