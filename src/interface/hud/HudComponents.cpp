/*
 * Registers the widget types of the heads-up display with the engine's component registry, each
 * under a text name equal to its class name. A new widget needs both its header above and a line
 * here.
 */
#include "interface/hud/HudComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "interface/hud/ActionPointsCircle.h"
#include "interface/hud/ActionPointsCircleSprite.h"
#include "interface/hud/AspectRatioManager.h"
#include "interface/hud/Banner.h"
#include "interface/hud/BossDistanceRichText.h"
#include "interface/hud/CoinsText.h"
#include "interface/hud/Description.h"
#include "interface/hud/DiamondsText.h"
#include "interface/hud/HealthBar.h"
#include "interface/hud/HeroBestScore.h"
#include "interface/hud/HeroPortrait.h"
#include "interface/hud/HeroScore.h"
#include "interface/hud/HeroSpecialSkills.h"
#include "interface/hud/LootCountText.h"
#include "interface/hud/ManaBar.h"
#include "interface/hud/ProgressBar.h"
#include "interface/hud/SeedText.h"
#include "interface/hud/VersionText.h"

namespace interface {

// The shared bases are left out because they cannot be created on their own: LootCountText has a
// pure virtual FindCarrier, and PointsBar a protected constructor. Their concrete children stand
// in the list instead.
void registerHudComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<ActionPointsCircle>("ActionPointsCircle");
  registry.add<ActionPointsCircleSprite>("ActionPointsCircleSprite");
  registry.add<AspectRatioManager>("AspectRatioManager");
  registry.add<Banner>("Banner");
  registry.add<BossDistanceRichText>("BossDistanceRichText");
  registry.add<CoinsText>("CoinsText");
  registry.add<Description>("Description");
  registry.add<DiamondsText>("DiamondsText");
  registry.add<HealthBar>("HealthBar");
  registry.add<HeroBestScore>("HeroBestScore");
  registry.add<HeroPortrait>("HeroPortrait");
  registry.add<HeroScore>("HeroScore");
  registry.add<HeroSpecialSkills>("HeroSpecialSkills");
  // This one and SpellsNumberText are both declared in LootCountText.h, so neither has a header of
  // its own name.
  registry.add<ItemsNumberText>("ItemsNumberText");
  registry.add<ManaBar>("ManaBar");
  registry.add<ProgressBar>("ProgressBar");
  registry.add<SeedText>("SeedText");
  registry.add<SpellsNumberText>("SpellsNumberText");
  registry.add<VersionText>("VersionText");
}

}  // namespace interface
