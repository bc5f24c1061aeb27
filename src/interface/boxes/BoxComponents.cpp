/*
 * Enters the box components in the component registry by name and gives the two box screens their
 * openers in MenuManager, so that both can be opened by type name alone.
 */
#include "interface/boxes/BoxComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Runtime.h"
#include "interface/MenuManager.h"
#include "interface/boxes/Box.h"
#include "interface/boxes/BoxChecker.h"
#include "interface/boxes/BoxMenu.h"
#include "interface/boxes/BoxPrice.h"
#include "interface/boxes/BoxesController.h"
#include "interface/boxes/HeroesAvailableData.h"
#include "interface/boxes/RevealAchievement.h"
#include "interface/boxes/YouCanBuyBoxPopupMenu.h"

namespace interface {

namespace {

// For tools: the box screen of the scene's first tile.
void showFirstBox() {
  for (engine::Object* root : engine::Runtime::current().roots())
    if (Box* box = root->getComponentInChildren<Box>()) {
      box->ShowBox();
      return;
    }
  // Without a tile in the scene the screen still opens, but no box is passed to it.
  BoxMenu::Open();
}

}  // namespace

void registerBoxComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<BoxPrice>("BoxPrice");
  registry.add<Box>("Box");
  registry.add<RevealAchievement>("RevealAchievement");
  registry.add<BoxesController>("BoxesController");
  registry.add<BoxChecker>("BoxChecker");
  registry.add<HeroesAvailableData>("HeroesAvailableData");
  registry.add<BoxMenu>(BoxMenu::kTypeName);
  // BoxMenu::Show needs a tile, which a caller by name cannot give, so the opener looks one up.
  MenuManager::registerScreen(BoxMenu::kTypeName, showFirstBox);
  registry.add<YouCanBuyBoxPopupMenu>(YouCanBuyBoxPopupMenu::kTypeName);
  // This popup's Show takes a price, so opening by name goes through Open and passes none.
  MenuManager::registerScreen(YouCanBuyBoxPopupMenu::kTypeName, [] { YouCanBuyBoxPopupMenu::Open(); });
}

}  // namespace interface
