/*
 * Sets up a BoxChecker over boxes with chosen prices, owners and earlier offers, and checks which
 * box the popup proposes. The table cases save the diamonds first, then call Check, which writes
 * the ownership and seen marks, wakes the checker and runs one frame; the popup and the
 * preferences are read after that. One test closes the popup in both ways, and the last loads the
 * "Home" scene to find the checker already in place there.
 */
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "interface/GameComponents.h"
#include "interface/MenuManager.h"
#include "interface/boxes/BoxChecker.h"
#include "interface/boxes/BoxPrice.h"
#include "interface/boxes/YouCanBuyBoxPopupMenu.h"
#include "services/PreferencesHelper.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/CachedSave.h"
#include "services/save/SaveHelper.h"
#include "support/TempDataFolder.h"

namespace {

using interface::YouCanBuyBoxPopupMenu;
using services::PreferencesHelper;

// A box for sale as a case describes it. The flags default to false, so {"Village", 100, true} is
// an owned box and {"Village", 100, false, true} one that was already offered.
struct Offer {
  std::string boxId;
  int price;
  bool owned = false;
  bool seen = false;
};

struct CheckerCase {
  const char* what;
  int diamonds;
  std::vector<Offer> offers;
  std::string popupFor;  // "" when none opens
};

class BoxCheckerTest : public ::testing::Test {
 protected:
  BoxCheckerTest() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Camera::setScreenSize(540, 960);
    // Saves still in memory from an earlier test would otherwise be read in place of this test's
    // empty folder.
    services::forgetLoadedSaves();
    engine::Object::create("EventSystem")->addComponent<engine::ui::EventSystem>();
    menus = engine::Object::create("MenuManager")->addComponent<interface::MenuManager>();
    // This manager is created by hand rather than loaded with a scene, so it has to be told which
    // template the popup is made from.
    menus->YouCanBuyBoxPopupMenu = "Base/Home/YouCanBuyBoxPopupMenu";
  }
  // Runs before the members are destroyed, so the saves are forgotten while the temporary folder
  // is still there.
  ~BoxCheckerTest() override { services::forgetLoadedSaves(); }

  void Check(const std::vector<Offer>& offers) {
    engine::Object* o = engine::Object::create("BoxChecker");
    // The checker stays inactive while its list is filled; woken earlier, it could look at a list
    // with no boxes or only some of them.
    o->setActive(false);
    auto* checker = o->addComponent<interface::BoxChecker>();
    for (const Offer& offer : offers) {
      engine::Object* child = engine::Object::create(offer.boxId, o);
      auto* price = child->addComponent<interface::BoxPrice>();
      price->boxId = offer.boxId;
      price->price = offer.price;
      price->boxImage = "box_" + offer.boxId;
      checker->boxPrices.push_back({offer.boxId, child});
      // Ownership and earlier offers go into the saves and preferences, not into the checker, so
      // they must be written before it is woken.
      if (offer.owned) services::BoxesSaveHelper::Unlock(offer.boxId);
      if (offer.seen) PreferencesHelper::SaveBuyBoxPopupIsDisplayed(offer.boxId);
    }
    o->setActive(true);
    runtime.step(1.0 / 60);
  }

  // The order of these members matters: the folder exists before the runtime and outlives it, and
  // the harness needs the runtime it refers to.
  testsupport::TempDataFolder data;
  engine::Runtime runtime;
  engine::ui::UiHarness harness{runtime};
  interface::MenuManager* menus = nullptr;
};

class OfferTable : public BoxCheckerTest, public ::testing::WithParamInterface<CheckerCase> {};

// The list order decides, not the price: with 150 diamonds Village at 100 wins over Mine at 120,
// while with 110 a Village at 120 is passed over for Mine at 100.
TEST_P(OfferTable, TheFirstAffordableLockedBoxIsOfferedOnce) {
  const CheckerCase& c = GetParam();
  services::SaveHelper::AddDiamonds(c.diamonds);
  Check(c.offers);
  EXPECT_EQ(YouCanBuyBoxPopupMenu::IsOpen(), !c.popupFor.empty()) << c.what;
  // With no popup expected there is no instance to look into.
  if (c.popupFor.empty()) return;
  EXPECT_TRUE(PreferencesHelper::BuyBoxPopupWasSeen(c.popupFor)) << c.what;
  // The seen mark tells which box was recorded, the picture which one the player is shown; both
  // must be the same box.
  auto* image = YouCanBuyBoxPopupMenu::instance->boxImage.get()->getComponent<engine::ui::Image>();
  EXPECT_EQ(image->sprite, "box_" + c.popupFor) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferTable,
    ::testing::Values(
        CheckerCase{"enough for the first", 150, {{"Village", 100}, {"Mine", 120}}, "Village"},
        CheckerCase{"too few for any", 99, {{"Village", 100}, {"Mine", 120}}, ""},
        CheckerCase{"the first is owned", 150, {{"Village", 100, true}, {"Mine", 120}}, "Mine"},
        CheckerCase{"the first is too dear", 110, {{"Village", 120}, {"Mine", 100}}, "Mine"},
        // The first affordable box was offered already: a later one is not, though never offered.
        CheckerCase{"the first was offered", 150, {{"Village", 100, false, true}, {"Mine", 120}}, ""}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(BoxCheckerTest, ThePopupClosesByItsButtonOrTheBackKey) {
  services::SaveHelper::AddDiamonds(500);
  Check({{"Village", 100}});
  ASSERT_TRUE(YouCanBuyBoxPopupMenu::IsOpen());
  YouCanBuyBoxPopupMenu::instance->CloseClicked();
  EXPECT_FALSE(menus->MenuOpen());
  // Opened directly this time, because the checker does not offer the same box twice.
  YouCanBuyBoxPopupMenu::Open();
  harness.pressBack();
  EXPECT_FALSE(menus->MenuOpen());
}

// The home screen holds the checker, over the prices of the boxes for sale.
TEST_F(BoxCheckerTest, TheHomeScreenOffersTheVillageOnceTheDiamondsPayForIt) {
  // Exactly the price of the Village box, so this also covers the limit where the balance just
  // suffices.
  services::SaveHelper::AddDiamonds(150);
  runtime.requestScene("Home");
  harness.step(3);
  ASSERT_TRUE(YouCanBuyBoxPopupMenu::IsOpen());
  EXPECT_TRUE(PreferencesHelper::BuyBoxPopupWasSeen("Village"));
}

}  // namespace
