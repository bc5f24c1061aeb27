/*
 * Fills what the defeat and victory screens have in common from the run held by the
 * GameController. FillRun ends the hero's turn and strips the board, then sets out the hero's
 * figure, loot, score and beaten bosses, using AddToRow for the rows and SetText for the labels.
 * The diamonds text and the bonus are left to each screen, which calls SetDiamondsText and
 * OfferBonus itself.
 */
#include "interface/endrun/EndGameSummary.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/objects/Resources.h"
#include "engine/time/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/LootElement.h"
#include "interface/WidgetRefs.h"
#include "interface/endrun/BossFrame.h"
#include "interface/endrun/EndGameRewardedAdButton.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "services/Lang.h"
#include "turn/GameController.h"
#include "turn/characters/Hero.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/Entity.h"
#include "world/level/LevelManager.h"

namespace interface {

namespace {

// Loot with this id is left out of the inventory row.
constexpr const char* kNoSummaryLoot = "base_DefaultSocle";

bool Holds(const world::Square& square, const world::Entity* killer) {
  for (world::InGameEntity* occupant : {square.Element(), square.Character(), square.Loot(), square.Surface(),
                                        square.Depositable()})
    if (killer && occupant == killer) return true;
  return false;
}

void StripBoard(world::GridWorld& grid, const world::InGameEntity* hero, const world::Entity* killer) {
  for (world::Square* square : grid.Squares()) {
    // The hero must not be null here, or squares without a character would be skipped instead of
    // cleared; FillRun makes sure of it.
    if (!square || square->Character() == hero) continue;
    // Tested before Holds, which would match a killing character too and leave the rest of his
    // square in place.
    if (killer && square->Character() == killer) square->ClearExceptCharacter();
    else if (!Holds(*square, killer)) square->Clear();
  }
}

void SetText(const engine::ObjectRef& ref, const std::string& text) {
  if (auto* label = componentOf<engine::ui::Text>(ref)) label->text = text;
}

std::string Upper(std::string text) {
  // The unsigned char matters: toupper is undefined for negative values other than EOF, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Adds one widget to a row and lets fill set it up at once, so fill may capture locals by
// reference. A missing row is passed over in silence; an empty path or a template that doesn't
// load is logged.
template <class Widget, class Fill>
void AddToRow(const engine::ObjectRef& row, const std::string& path, engine::Vec3 scale, Fill fill) {
  engine::Object* parent = row.get();
  auto widget = parent && !path.empty() ? engine::Resources::loadTemplate(path) : nullptr;
  if (!widget) {
    if (parent) engine::Log::error("The end-of-run screen has no template \"" + path + "\" for its row");
    return;
  }
  engine::Object* created = widget->instantiate(parent);
  created->localScale = scale;
  if (auto* component = created->getComponent<Widget>()) fill(*component);
}

}  // namespace

void EndGameSummary::FillRun(const world::EntitySimpleStruct* killer) {
  auto* controller = turn::GameController::instance();
  world::InGameEntity* hero = controller ? controller->Hero() : nullptr;
  // Without a run it returns before anything on the board or the screen is touched.
  if (!controller || !hero) {
    engine::Log::error("The end-of-run screen has no run to sum up");
    return;
  }
  controller->SetIsHeroTurn(false);
  // A killer without a living entity counts as none, and only the hero's square is then spared.
  if (world::GridWorld* grid = controller->MainGrid()) StripBoard(*grid, hero, killer ? killer->entity.get() : nullptr);
  if (engine::Object* place = heroSpritePosition.get()) {
    PlaceFigure(*hero->object(), *place);
    hero->object()->setActive(true);
  }
  for (loot::Loot* loot : loot::LootHelper::Loots(hero)) {
    if (!loot || (loot->entity() && loot->entity()->Id() == kNoSummaryLoot)) continue;
    AddToRow<LootElement>(inventory, lootElement, {0.7f, 0.7f, 1}, [loot](LootElement& e) { e.SetLoot(*loot); });
  }
  if (auto* heroComponent = hero->object()->getComponent<turn::Hero>())
    SetText(score, std::to_string(heroComponent->GetScore()));
  const world::LevelManager* levels = controller->LevelManager();
  const int beaten = levels ? levels->NumBoss() : 0;
  // 0 and 1 take the singular text, 2 and up the plural one.
  SetText(defeatedBossText, Upper(services::Lang::Str(beaten > 1 ? "defeated_boss_num_s" : "defeated_boss_num",
                                                      {std::to_string(beaten)})));
  if (!levels) return;
  const auto& ids = levels->BossIds();
  // Bounded by the count and by the list of ids, so a shorter list is never read past its end.
  for (int i = 0; i < beaten && i < static_cast<int>(ids.size()); ++i)
    AddToRow<BossFrame>(bosses, bossFrame, {1, 1, 1}, [&](BossFrame& frame) { frame.SetBoss(ids[i]); });
}

void EndGameSummary::PlaceFigure(engine::Object& figure, const engine::Object& place) {
  const engine::ui::Canvas* canvas = engine::ui::Canvas::of(place);
  const engine::Camera* camera = engine::Camera::main();
  // Without a canvas or a camera there is nothing to convert with, so the placeholder's own
  // position is used as it is.
  if (!canvas || !camera) {
    figure.setWorldPosition(place.worldPosition());
    return;
  }
  engine::Vec3 world = canvas->toWorld(engine::ui::RectTransform::rectOf(place).center(), *camera);
  // Only x and y follow the placeholder; the figure keeps its depth.
  world.z = figure.worldPosition().z;
  figure.setWorldPosition(world);
}

void EndGameSummary::SetDiamondsText(const std::string& text) { SetText(diamondsText, WithDiamondGlyph(text)); }

void EndGameSummary::OfferBonus(int value, IVideoWatchedListener* listener) {
  // Stored even when there is no button, since the screens pay from this field in VideoWatched.
  videoWatchedValue = value;
  if (auto* button = componentOf<EndGameRewardedAdButton>(endGameRewardedAdButton)) button->SetValue(listener, value);
}

// The upper bound of range is excluded, hence the + 1. DrawBonus(2, 5) draws 2 to 5 and gives 10,
// 15, 20 or 25.
int EndGameSummary::DrawBonus(int least, int most) { return 5 * engine::Random::shared().range(least, most + 1); }

std::string EndGameSummary::WithDiamondGlyph(std::string text) {
  // The leading space is part of the match, so "12 [diamond_logo]" becomes "12<sprite index=0>"
  // with no gap.
  const std::string logo = " [diamond_logo]";
  // The search goes on from the replaced spot; the glyph doesn't contain the mark, so the loop
  // ends.
  for (auto at = text.find(logo); at != std::string::npos; at = text.find(logo, at))
    text.replace(at, logo.size(), "<sprite index=0>");
  return text;
}

}  // namespace interface
