#include "turn/TurnComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/ServicesComponents.h"
#include "turn/GameController.h"
#include "turn/TurnContext.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "turn/characters/PNJ.h"
#include "turn/characters/ProfileCharacterFlipper.h"
#include "turn/characters/Speaker.h"
#include "turn/characters/TurnCounter.h"
#include "turn/characters/Walker.h"
#include "world/health/HealthHooks.h"

namespace turn {

void registerTurnComponents() {
  services::registerServicesComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Character>("Character");
  registry.add<Hero>("Hero");
  registry.add<PNJ>("PNJ");
  registry.add<CharactersManager>("CharactersManager");
  registry.add<TurnCounter>("TurnCounter");
  registry.add<GameController>("GameController");
  registry.add<Walker>("Walker");
  registry.add<Speaker>("Speaker");
  registry.add<ProfileCharacterFlipper>("ProfileCharacterFlipper");

  world::HealthHooks::instance().heroTookDamage = [](world::InGameEntity&) {
    auto& context = TurnContext::instance();
    if (context.ControllerExists()) context.DisplayTutorial("HealthAndMana");
  };
}

}  // namespace turn
