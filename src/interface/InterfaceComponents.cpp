/*
 * Fills the component registry with the interface's classes, each under a text name, and makes the
 * menu screens known to MenuManager as well. registerInterfaceComponents is the entry point: it
 * registers the effects first, then the general widgets, then one group after another, some
 * through the helpers here and some through functions of other folders. Ordinary components go
 * straight to the registry, while stack screens are registered in both places under one name. No
 * screen is opened here.
 */
#include "interface/InterfaceComponents.h"

#include "effects/core/EffectComponents.h"
#include "engine/objects/ComponentRegistry.h"
#include "interface/AutoDestroyObject.h"
#include "interface/AutoDestroyParticles.h"
#include "interface/AutoHideParticles.h"
#include "interface/FireEventButton.h"
#include "interface/GameUIManager.h"
#include "interface/hud/HudComponents.h"
#include "interface/LootDetails.h"
#include "interface/LootElement.h"
#include "interface/LootIcon.h"
#include "interface/MenuManager.h"
#include "interface/SimplePopupMenu.h"
#include "interface/SpecialActionManager.h"
#include "interface/SpeechBubble.h"
#include "interface/boxes/BoxComponents.h"
#include "interface/home/BossManager.h"
#include "interface/home/BossShelf.h"
#include "interface/home/CreditsMenu.h"
#include "interface/home/CurrentHero.h"
#include "interface/home/HomeController.h"
#include "interface/home/OptionsMenu.h"
#include "interface/home/QuestDiamondsPopupMenu.h"
#include "interface/home/RateMenu.h"
#include "interface/inventory/EquipmentMenu.h"
#include "interface/inventory/ItemMenu.h"
#include "interface/endrun/BossFrame.h"
#include "interface/endrun/EndGameDefeatMenu.h"
#include "interface/endrun/EndGameRewardedAdButton.h"
#include "interface/endrun/EndGameVictoryMenu.h"
#include "interface/endrun/ReviveMenu.h"
#include "interface/endrun/ReviveRewardedAdButton.h"
#include "interface/inventory/PauseMenu.h"
#include "interface/inventory/SpellMenu.h"
#include "interface/loading/DontDestroyBeforeGame.h"
#include "interface/loading/LoadingGamePanel.h"
#include "interface/loading/LoadingScreenTip.h"
#include "interface/loading/SceneLoader.h"
#include "interface/TextInGame.h"
#include "interface/TextInGameManager.h"
#include "interface/ThinkBubble.h"
#include "interface/decisions/DecisionScreens.h"
#include "interface/heroes/HeroesComponents.h"
#include "interface/visuals/VisualComponents.h"

namespace interface {

namespace {

// Adds a screen class in both places where it has to be known. Screen must supply kTypeName: the
// same constant is the component name here and the name that Menu<T>::Open hands to
// MenuManager::CreateMenu, so a name that matches no template slot there makes opening fail with a
// logged error.
template <class Screen>
void registerScreen(engine::ComponentRegistry& registry) {
  registry.add<Screen>(Screen::kTypeName);
  MenuManager::registerScreen<Screen>();
}

// These four are stack screens whose names each have a slot in MenuManager's template table;
// another screen would need its slot there as well as its line here.
void registerInventoryScreens(engine::ComponentRegistry& registry) {
  registerScreen<ItemMenu>(registry);
  registerScreen<SpellMenu>(registry);
  registerScreen<EquipmentMenu>(registry);
  registerScreen<PauseMenu>(registry);
}

// Registered by name alone: none of these has a template slot in MenuManager, so registerScreen is
// not used for them.
void registerLoadingComponents(engine::ComponentRegistry& registry) {
  registry.add<LoadingGamePanel>("LoadingGamePanel");
  registry.add<LoadingScreenTip>("LoadingScreenTip");
  registry.add<DontDestroyBeforeGame>("DontDestroyBeforeGame");
  registry.add<SceneLoader>("SceneLoader");
}

// Mixes the two kinds: the first four are registered as plain components, the last four as stack
// screens.
void registerHomeComponents(engine::ComponentRegistry& registry) {
  registry.add<HomeController>("HomeController");
  registry.add<BossManager>("BossManager");
  registry.add<BossShelf>("BossShelf");
  registry.add<CurrentHero>("CurrentHero");
  registerScreen<OptionsMenu>(registry);
  registerScreen<CreditsMenu>(registry);
  registerScreen<RateMenu>(registry);
  registerScreen<QuestDiamondsPopupMenu>(registry);
}

// The two rewarded-ad buttons and BossFrame go to the registry alone, because they have no
// template slot of their own.
void registerEndOfRunScreens(engine::ComponentRegistry& registry) {
  registerScreen<ReviveMenu>(registry);
  registry.add<ReviveRewardedAdButton>("ReviveRewardedAdButton");
  registerScreen<EndGameDefeatMenu>(registry);
  registerScreen<EndGameVictoryMenu>(registry);
  registry.add<EndGameRewardedAdButton>("EndGameRewardedAdButton");
  registry.add<BossFrame>("BossFrame");
}

}  // namespace

void registerInterfaceComponents() {
  effects::registerEffectComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<SpeechBubble>("SpeechBubble");
  registry.add<AutoDestroyParticles>("AutoDestroyParticles");
  registry.add<AutoHideParticles>("AutoHideParticles");
  registry.add<TextInGame>("TextInGame");
  registry.add<TextInGameManager>("TextInGameManager");
  registry.add<ThinkBubble>("ThinkBubble");
  registry.add<AutoDestroyObject>("AutoDestroyObject");
  registry.add<LootIcon>("LootIcon");
  registry.add<LootDetails>("LootDetails");
  registry.add<LootElement>("LootElement");
  registry.add<GameUIManager>("GameUIManager");
  registry.add<FireEventButton>("FireEventButton");
  registry.add<SpecialActionManager1>("SpecialActionManager1");
  registry.add<SpecialActionManager2>("SpecialActionManager2");
  registry.add<MenuManager>("MenuManager");
  // The two steps of registerScreen written out, with the same effect.
  registry.add<SimplePopupMenu>(SimplePopupMenu::kTypeName);
  MenuManager::registerScreen<SimplePopupMenu>();
  registerInventoryScreens(registry);
  registerHudComponents();
  registerDecisionScreens();
  registerLoadingComponents(registry);
  registerHomeComponents(registry);
  registerBoxComponents();
  registerEndOfRunScreens(registry);
  registerVisualComponents();
  registerHeroesComponents();
}

}  // namespace interface
