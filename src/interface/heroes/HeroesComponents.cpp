#include "interface/heroes/HeroesComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "interface/MenuManager.h"
#include "interface/heroes/CollectionController.h"
#include "interface/heroes/HeroFigure.h"
#include "interface/heroes/HeroMenu.h"

namespace interface {

namespace {

// For tools: the screen of the hero marked as current, as his figure's touch opens it.
void showCurrentHero() {
  if (!CollectionController::instance) return;
  if (HeroFigure* figure = CollectionController::instance->heroFigureSelected.get()) figure->Clicked();
}

}  // namespace

void registerHeroesComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<HeroFigure>("HeroFigure");
  registry.add<CollectionController>("CollectionController");
  registry.add<HeroMenu>(HeroMenu::kTypeName);
  MenuManager::registerScreen(HeroMenu::kTypeName, showCurrentHero);
}

}  // namespace interface
