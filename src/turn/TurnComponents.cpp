/*
 * Makes the turn layer's components available by name and routes two health events into turn code.
 * registerTurnComponents runs the services layer's registration first, then adds its own classes
 * and the traits, and finally sets two callbacks on the shared HealthHooks instance. Those
 * callbacks run later, when health changes, and reach the current run through TurnContext.
 */
#include "turn/TurnComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "services/ServicesComponents.h"
#include "turn/GameController.h"
#include "turn/TurnContext.h"
#include "turn/ai/BoredGoal.h"
#include "turn/ai/Brain.h"
#include "turn/ai/DropLootGoal.h"
#include "turn/ai/GoToGoal.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/ai/Revenge.h"
#include "turn/intros/GoblinChiefIntro.h"
#include "turn/intros/MadWizardIntro.h"
#include "turn/intros/RaccusBrexIntro.h"
#include "turn/characters/Boss.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "turn/characters/PNJ.h"
#include "turn/characters/ProfileCharacterFlipper.h"
#include "turn/characters/RaccusBrex.h"
#include "turn/characters/Speaker.h"
#include "turn/characters/TurnCounter.h"
#include "turn/characters/Vision.h"
#include "turn/characters/Walker.h"
#include "turn/spawners/CharacterHideout.h"
#include "turn/spawners/CharacterInvasion.h"
#include "turn/spawners/CharacterNest.h"
#include "turn/spawners/DevastatingSpawn.h"
#include "turn/traits/TraitComponents.h"
#include "world/health/HealthHooks.h"

namespace turn {

void registerTurnComponents() {
  services::registerServicesComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  // The string is the key that templates use to name the class, so changing one here breaks every
  // template that still holds the old name.
  registry.add<Character>("Character");
  registry.add<Hero>("Hero");
  registry.add<PNJ>("PNJ");
  registry.add<Boss>("Boss");
  registry.add<RaccusBrex>("RaccusBrex");
  registry.add<GoblinChiefIntro>("GoblinChiefIntro");
  registry.add<MadWizardIntro>("MadWizardIntro");
  registry.add<RaccusBrexIntro>("RaccusBrexIntro");
  registry.add<CharactersManager>("CharactersManager");
  registry.add<TurnCounter>("TurnCounter");
  registry.add<GameController>("GameController");
  registry.add<Walker>("Walker");
  registry.add<Vision>("Vision");
  registry.add<Brain>("Brain");
  registry.add<BoredGoal>("BoredGoal");
  registry.add<DropLootGoal>("DropLootGoal");
  registry.add<GoToGoal>("GoToGoal");
  registry.add<KillSomethingGoal>("KillSomethingGoal");
  registry.add<Speaker>("Speaker");
  registry.add<ProfileCharacterFlipper>("ProfileCharacterFlipper");
  registry.add<CharacterNest>("CharacterNest");
  registry.add<CharacterInvasion>("CharacterInvasion");
  registry.add<CharacterHideout>("CharacterHideout");
  registry.add<DevastatingSpawn>("DevastatingSpawn");
  registerTraitComponents();

  world::HealthHooks::instance().survivedBlowFrom = TargetAttacker;
  // The context is looked up at each call instead of being captured here, so the callback follows
  // whichever controller or test context is installed when the hero is hurt.
  world::HealthHooks::instance().heroTookDamage = [](world::InGameEntity&) {
    auto& context = TurnContext::instance();
    // The base context passes prompts to the tutorial service even when there is no controller, so
    // without this check damage outside a run could bring up the prompt.
    if (context.ControllerExists()) context.DisplayTutorial("HealthAndMana");
  };
}

}  // namespace turn
