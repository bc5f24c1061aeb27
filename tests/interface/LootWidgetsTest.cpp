// The loot widgets of the pack: the loot button and the detail panel, filled from loot built
// here.
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/GameComponents.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "loot/Item.h"
#include "loot/LootStatistics.h"
#include "loot/RarityColor.h"
#include "loot/Spell.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "services/Lang.h"
#include "support/MakeLoot.h"
#include "support/ScopedEnvironment.h"
#include "world/board/InGameEntity.h"

namespace {

using interface::LootDetails;
using world::RarityLevel;

// A blow of fixed damage; runes raise it.
struct Blade : world::GameComponent, loot::DamageStatistics {
  // The damage types, separated by commas. A test may change them before the panel reads them, to
  // get another damage icon.
  std::string types = "Physical";
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  std::string DisplayDamages() const override { return "2-4"; }
  std::string DamageTypes() const override { return types; }
  // The damage after one more rune, which a preview shows in place of the "2-4" above.
  std::string RunicUpgradeDescription() override { return "3-5"; }
};

// A sender of projectiles.
struct Sling : world::GameComponent, loot::ProjectileStatistics {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  int Accuracy() const override { return 98; }
  // The accuracy after the rune, not the amount added: a preview shows 103, not 98 + 103.
  int AccuracyRuneBonus() const override { return 103; }
};

// Runs without a game scene: just a canvas, the detail panel and loot put together by hand. The
// environment comes first among the members, so English is in force before the runtime exists and
// until after it is gone.
class LootWidgetsTest : public ::testing::Test {
 protected:
  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  engine::Runtime runtime;
  LootDetails* details = nullptr;
  loot::RarityColor* colours = nullptr;

  LootWidgetsTest() {
    interface::registerGameComponents();
    // Upgrades name the components they raise by string, so "Blade" and "Sling" are the names the
    // tests use for them.
    engine::ComponentRegistry::instance().add<Blade>("Blade");
    engine::ComponentRegistry::instance().add<Sling>("Sling");
    engine::ContentFolder::set({});
    // Forgets texts loaded by an earlier test, perhaps in another language, so that they are
    // loaded anew under this locale.
    services::Lang::Unload();
    engine::Camera::setScreenSize(540, 960);
    // Exists before the panel, with a colour of its own, so that a test can recognise it in the
    // rarity text.
    colours = engine::Object::create("Colours")->addComponent<loot::RarityColor>();
    colours->rarityUnusualColor = {0, 0, 1, 1};
    auto* canvas = engine::Object::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto panel = engine::Resources::loadTemplate("Base/Interface/LootDetails");
    // If the template cannot be loaded, details stays null. That is why each test checks it first.
    if (panel) details = panel->instantiate(canvas)->getComponent<LootDetails>();
  }
  // Runs before the environment is restored, so no English texts are left for a test with another
  // locale.
  ~LootWidgetsTest() override { services::Lang::Unload(); }

  template <class Kind>
  Kind* Make(const std::string& id, RarityLevel rarity = RarityLevel::RARE) {
    return testsupport::MakeLoot<Kind>(id, rarity);
  }
  // Runes raise the named components at each of `levels` levels; `applied` have been used.
  static void Levels(loot::Loot* loot, int levels, const std::string& raised, int applied) {
    // The level shown is one above the runes used, and the maximum one above the number of levels.
    // Levels(weapon, 3, "Weapon", 1) reads as level 2 of at most 4.
    auto* upgradable = loot->object()->addComponent<loot::Upgradable>();
    for (int i = 0; i < levels; ++i) upgradable->upgradeLevels.push_back({{raised}, {}});
    upgradable->currentLevel = applied;
  }

  engine::ui::Text* Label(const std::string& path) const {
    // The path starts at the panel and must lead to an object with a text.
    return details->object()->findByPath(path)->getComponent<engine::ui::Text>();
  }
  std::string TextOf(const std::string& path) const { return Label(path)->text; }
  // Green marks a value that the preview has changed, compared exactly with the panel's own
  // colour.
  bool Green(const std::string& path) const { return Label(path)->color == LootDetails::kPreviewColor; }
  // Asks the object itself only; whether its parents are active makes no difference.
  bool Shown(const std::string& path) const { return details->object()->findByPath(path)->activeSelf(); }
  std::string DamageSprite() const {
    return details->object()->findByPath("Stats/DamagesIcon")->getComponent<engine::ui::Image>()->sprite;
  }
  interface::LootIcon* Selected() const {
    return details->object()->findByPath("IconSlot/Icon")->getComponent<interface::LootIcon>();
  }
};

// One rune takes the weapon's accuracy from 90 to 95 and its level from 2 to 3, and the maximum
// stays at 4. The damage comes from another component, which this rune does not name, so it keeps
// its value and its colour.
TEST_F(LootWidgetsTest, AWeaponShowsItsAccuracyDamageAndLevelAndTheRunePreviewRaisesWhatTheRuneRaises) {
  ASSERT_NE(details, nullptr);
  auto* weapon = Make<loot::Weapon>("base_Dagger");
  weapon->accuracy = 90;
  weapon->object()->addComponent<Blade>();
  Levels(weapon, 3, "Weapon", 1);
  details->DisplayDescription(*weapon);
  EXPECT_EQ(TextOf("Title"), "Dagger");
  EXPECT_EQ(TextOf("Type"), "weapon");
  EXPECT_EQ(TextOf("Rarity"), "rare");
  EXPECT_EQ(Label("Rarity")->color, colours->rarityUnusualColor);
  EXPECT_EQ(TextOf("Stats/Accuracy"), "90%");
  EXPECT_EQ(TextOf("Stats/Damages"), "2-4");
  EXPECT_EQ(DamageSprite(), "PhysicalDamage");
  EXPECT_EQ(TextOf("Level"), "Lvl. 2 <size=15>(max 4)</size>");
  EXPECT_FALSE(Shown("Stats/ManaIcon"));
  EXPECT_EQ(TextOf("Stats/ManaCost"), "");
  EXPECT_EQ(Selected()->Icon()->sprite, "base_Dagger");
  EXPECT_EQ(Selected()->BackgroundColor(), Selected()->object()->getComponent<engine::ui::Image>()->color);

  // The same loot shown as it would be after one more rune; the loot itself is not upgraded.
  details->UpdateDescription(*weapon, true);
  EXPECT_EQ(TextOf("Stats/Accuracy"), "95%");
  EXPECT_TRUE(Green("Stats/Accuracy"));
  EXPECT_EQ(TextOf("Stats/Damages"), "2-4");  // the rune raises the weapon, not its blade
  EXPECT_FALSE(Green("Stats/Damages"));
  EXPECT_EQ(TextOf("Level"), "Lvl. 3 <size=15>(max 4)</size>");
}

TEST_F(LootWidgetsTest, ARaisedBladeShowsItsNextDamageInGreenAndAnEndlessLootItsLevelAlone) {
  ASSERT_NE(details, nullptr);
  auto* weapon = Make<loot::Weapon>("base_Dagger");
  weapon->object()->addComponent<Blade>();
  auto* upgradable = weapon->object()->addComponent<loot::Upgradable>();
  // Raised without end, so there is no maximum to show and the "(max ...)" part is dropped. With
  // no rune used the loot is at level 1, and the preview shows 2. The accuracy belongs to the
  // weapon, which is not named here, so it remains at 100% and is not green.
  upgradable->infiniteUpgradableComponents = {"Blade"};
  details->UpdateDescription(*weapon, true);
  EXPECT_EQ(TextOf("Stats/Damages"), "3-5");
  EXPECT_TRUE(Green("Stats/Damages"));
  EXPECT_EQ(TextOf("Stats/Accuracy"), "100%");
  EXPECT_FALSE(Green("Stats/Accuracy"));
  EXPECT_EQ(TextOf("Level"), "Lvl. 2");
}

// The spell has neither a damage nor a projectile component and nothing to upgrade it, so those
// parts of the panel are hidden instead of being left with old values.
TEST_F(LootWidgetsTest, ASpellShowsItsManaCostAndNoDamageAccuracyOrLevel) {
  ASSERT_NE(details, nullptr);
  auto* spell = Make<loot::Spell>("base_SparkSpell", RarityLevel::EXTRAORDINARY);
  spell->manaCost = 3;
  details->DisplayDescription(*spell);
  EXPECT_EQ(TextOf("Stats/ManaCost"), "3");
  EXPECT_FALSE(Green("Stats/ManaCost"));
  EXPECT_TRUE(Shown("Stats/ManaIcon"));
  EXPECT_FALSE(Shown("Stats/Damages"));
  EXPECT_FALSE(Shown("Stats/Accuracy"));
  EXPECT_FALSE(Shown("Level"));
  EXPECT_EQ(Selected()->BackgroundColor(), LootDetails::kSpellBackground);

  // Upgrades are added only after the first display, and the next update picks them up. Here the
  // rune lowers the number: the cost goes from 3 to 2, and a lower cost is green as well.
  Levels(spell, 2, "Spell", 0);
  details->UpdateDescription(*spell, true);
  EXPECT_EQ(TextOf("Stats/ManaCost"), "2");
  EXPECT_TRUE(Green("Stats/ManaCost"));
}

// Items have no accuracy of their own; it comes from the component that sends the projectiles. The
// preview goes from 98% to 103% and is not cut off at 100%.
TEST_F(LootWidgetsTest, AnItemThatSendsProjectilesPreviewsItsUncappedAccuracy) {
  ASSERT_NE(details, nullptr);
  auto* item = Make<loot::Item>("base_HealingPotion");
  item->object()->addComponent<Sling>();
  Levels(item, 1, "Sling", 0);
  details->DisplayDescription(*item);
  EXPECT_EQ(TextOf("Stats/Accuracy"), "98%");
  EXPECT_EQ(Selected()->BackgroundColor(), LootDetails::kItemBackground);
  details->UpdateDescription(*item, true);
  EXPECT_EQ(TextOf("Stats/Accuracy"), "103%");
  EXPECT_TRUE(Green("Stats/Accuracy"));
}

TEST_F(LootWidgetsTest, RarityTextsAndDamageIcons) {
  ASSERT_NE(details, nullptr);
  // The first three levels share one text. All cases go through the same panel, so each display
  // must replace the text of the one before.
  const std::vector<std::pair<RarityLevel, std::string>> rarities{{RarityLevel::COLLECTIBLE, "common"},
                                                                  {RarityLevel::UNAVAILABLE, "common"},
                                                                  {RarityLevel::BANAL, "common"},
                                                                  {RarityLevel::FABLED, "fabled"},
                                                                  {RarityLevel::RUNIC, "runic"}};
  for (const auto& [rarity, text] : rarities) {
    details->DisplayDescription(*Make<loot::Item>("base_HealingPotion", rarity));
    EXPECT_EQ(TextOf("Rarity"), text) << static_cast<int>(rarity);
  }
  // The order matters for the last case. Fire has no icon of its own, so the panel keeps the one
  // from the case before, which is Physical. Placed after Magical, it would show MagicalDamage
  // instead.
  const std::vector<std::pair<std::string, std::string>> icons{{"Physical,Magical", "PhysicalAndMagicalDamage"},
                                                               {"Magical", "MagicalDamage"},
                                                               {"Physical", "PhysicalDamage"},
                                                               {"Fire", "PhysicalDamage"}};  // unchanged
  for (const auto& [types, sprite] : icons) {
    // A new weapon for each case, so that only one Blade is ever on it.
    auto* weapon = Make<loot::Weapon>("base_Dagger");
    weapon->object()->addComponent<Blade>()->types = types;
    details->DisplayDescription(*weapon);
    EXPECT_EQ(DamageSprite(), sprite) << types;
  }
}

TEST_F(LootWidgetsTest, ALootIconEmptiesCopiesAndHides) {
  ASSERT_NE(details, nullptr);
  interface::LootIcon* icon = Selected();
  // The look of the empty icon is noted before anything is set, as it is what clearing must bring
  // back.
  const std::string empty = icon->Icon()->sprite;
  const engine::Color emptyColour = icon->Icon()->color;
  icon->SetIcon("base_Dagger");
  icon->SetText("Lvl. 2");
  icon->SetActionIcon("HandTake");
  icon->SetBackgroundColor({1, 0, 0, 1});
  // A real picture is drawn in plain white, so the tint of the empty icon does not colour it.
  EXPECT_EQ(icon->Icon()->color, (engine::Color{1, 1, 1, 1}));

  auto* canvas = engine::Object::create("Other");
  canvas->addComponent<engine::ui::Canvas>();
  auto* copy = engine::Resources::loadTemplate("Base/Interface/LootIcon")->instantiate(canvas)->getComponent<interface::LootIcon>();
  // Takes over the picture, the action picture, the text and the background, as checked below. The
  // copy then stands alone: clearing the first icon is not meant to be seen in it.
  copy->Copy(*icon);
  EXPECT_EQ(copy->Icon()->sprite, "base_Dagger");
  EXPECT_EQ(copy->ActionIcon()->sprite, "HandTake");
  EXPECT_EQ(copy->TextValue(), "Lvl. 2");
  EXPECT_EQ(copy->BackgroundColor(), (engine::Color{1, 0, 0, 1}));

  icon->SetActionIcon(std::nullopt);
  EXPECT_EQ(icon->ActionIcon()->color.a, 0) << "no verb picture draws no box";
  // Clearing the picture brings back the empty look, tint included, and also removes the text.
  icon->SetIcon(std::nullopt);
  EXPECT_EQ(icon->Icon()->sprite, empty);
  EXPECT_EQ(icon->Icon()->color, emptyColour);
  EXPECT_EQ(icon->TextValue(), "");
  // Hiding switches off the picture and the label but leaves the object active, so its components
  // are still there to be shown again.
  copy->Display(false);
  EXPECT_FALSE(copy->Icon()->enabled());
  EXPECT_FALSE(copy->Label()->enabled());
  EXPECT_TRUE(copy->object()->activeSelf());
}

}  // namespace
