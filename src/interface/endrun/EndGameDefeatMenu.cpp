/*
 * Sums up a lost run. Show opens the screen, and Fill lays out the run, the killer, the diamonds
 * and the video bonus; the video button then reports back to VideoWatched, which pays the amount
 * that OfferBonus stored.
 */
#include "interface/endrun/EndGameDefeatMenu.h"

#include "engine/ui/Image.h"
#include "interface/WidgetRefs.h"
#include "services/Lang.h"
#include "services/save/SaveHelper.h"
#include "turn/GameController.h"
#include "world/core/Entity.h"
#include "world/level/LevelManager.h"

namespace interface {

namespace {
constexpr engine::Vec3 kKillerScale{0.6f, 0.6f, 1};
}

void EndGameDefeatMenu::Show(const world::EntitySimpleStruct& killer) {
  Open();
  if (instance) instance->Fill(killer);
}

void EndGameDefeatMenu::Fill(const world::EntitySimpleStruct& killer) {
  FillRun(&killer);
  ShowKiller(killer);
  auto* controller = turn::GameController::instance();
  const int picked = controller ? controller->DiamondsPicked() : 0;
  SetDiamondsText(services::Lang::Str("diamonds_sentence", {std::to_string(picked)}));
  const int stage = controller ? controller->StageNumber() : 0;
  const bool bossBeaten = controller && controller->LevelManager() && controller->LevelManager()->NumBoss() > 0;
  // Before stage 5 the bonus is a flat 5. From there DrawBonus(1, 5) gives 5 to 25 in steps of 5,
  // and a beaten boss lifts the least draw to 2, so 10 to 25.
  OfferBonus(stage < 5 ? 5 : DrawBonus(bossBeaten ? 2 : 1, 5), this);
}

void EndGameDefeatMenu::ShowKiller(const world::EntitySimpleStruct& killer) {
  world::Entity* figure = killer.entity.get();
  // The Storm is shown by its picture even when it has a figure.
  if (figure && killer.entityId != "Storm") {
    show(questionMark, false);
    figure->object()->localScale = kKillerScale;
    if (engine::Object* place = killerSpritePosition.get()) PlaceFigure(*figure->object(), *place);
    figure->object()->setActive(true);
    return;
  }
  // With neither figure nor picture, the question mark stays as the template has it.
  if (!killer.image) return;
  if (auto* picture = componentOf<engine::ui::Image>(questionMark)) picture->sprite = *killer.image;
  show(questionMark, true);
}

void EndGameDefeatMenu::VideoWatched() { services::SaveHelper::AddDiamonds(videoWatchedValue); }

}  // namespace interface
