#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "interface/boxes/BoxesScene.h"
#include "interface/boxes/HeroesAvailableData.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/DiscoveredEntitySaveHelper.h"

namespace {

using services::BoxesSaveHelper;
using services::DiscoveredEntitySaveHelper;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

class BoxScreenTest : public boxestest::BoxesScene {
 protected:
  std::vector<std::string> ShownSections() {
    std::vector<std::string> shown;
    for (const char* section : {"HeroesIcons", "BossIcons", "CharactersIcons", "LootsIcons"})
      if (Shown(std::string("Content/") + section)) shown.push_back(section);
    return shown;
  }
  engine::ui::Image* IconOf(const std::string& section, const std::string& sprite) {
    for (auto* icon : Icons(section))
      if (icon->sprite == sprite) return icon;
    return nullptr;
  }
};

// A new installation: the free boxes have no padlock nor price, their screen says so, and what
// was met in play (the first hero, always) is drawn white, the rest black.
TEST_F(BoxScreenTest, AFreeBoxIsOnTheHouseAndShowsWhatWasMetInWhite) {
  Load();
  EXPECT_FALSE(harness.find("Boxes/BoxesCanvas/Tiles/Base/Padlock")->activeSelf());
  OpenBox("Base");
  EXPECT_EQ(TextOf("Purchase/Owned"), "This box is on the house!");
  EXPECT_FALSE(Shown("Purchase/Buy"));
  EXPECT_FALSE(Shown("Padlock"));
  EXPECT_EQ(TextOf("Title"), "Base");
  EXPECT_EQ(IconOf("HeroesIcons", "base_SimpleAdventurer")->color, kWhite);
  EXPECT_EQ(IconOf("CharactersIcons", "base_Merchant")->color, kBlack);
  EXPECT_EQ(TextOf("Content/HeroesTitle"), "\n1 hero");
  EXPECT_EQ(TextOf("Content/AdditionalContent"), "\nTHE FIRST STEPS OF THE CLIMB");
}

// The basic weapon every hero starts with is no content of a box.
TEST_F(BoxScreenTest, TheBasicWeaponIsNeverShown) {
  DiscoveredEntitySaveHelper::Discover("base_Dagger");
  Load();
  OpenBox("Base");
  const auto loots = engine::Resources::loadTemplates("Base/Loots");
  ASSERT_GT(loots.size(), 2u);
  EXPECT_EQ(Icons("LootsIcons").size(), loots.size() - 1);
  EXPECT_EQ(IconOf("LootsIcons", "base_BasicWeapon"), nullptr);
  EXPECT_EQ(IconOf("LootsIcons", "base_Dagger")->color, kWhite);
  EXPECT_EQ(TextOf("Content/LootsTitle"), "\n" + std::to_string(loots.size() - 1) + " loots");
}

// Shown again while open, even in the middle of its closing, the screen holds one box's content.
TEST_F(BoxScreenTest, ShowingTheScreenAgainReplacesItsContent) {
  Load();
  OpenBox("Forest");
  interface::BoxMenu::instance->CloseMenu();
  interface::BoxMenu::Show(*Tile("Money"), "box_Money");
  harness.step(static_cast<int>(interface::BoxMenu::kCloseSeconds * 60) + 2);
  ASSERT_TRUE(interface::BoxMenu::IsOpen());
  EXPECT_EQ(Icons("BossIcons").size(), 0u);
  EXPECT_EQ(Icons("LootsIcons").size(), engine::Resources::loadTemplates("Money/Loots").size());
}

TEST_F(BoxScreenTest, ABoxOfLootOnlyShowsTheLootSectionAlone) {
  Load();
  OpenBox("Money");
  EXPECT_EQ(ShownSections(), (std::vector<std::string>{"LootsIcons"}));
  EXPECT_FALSE(Shown("Content/HeroesTitle"));
  EXPECT_FALSE(Shown("Content/CharactersTitle"));
  EXPECT_TRUE(Shown("Content/LootsTitle"));
}

// Bosses are told apart by their Boss component, and section titles take the plural.
TEST_F(BoxScreenTest, BossesHaveASectionOfTheirOwn) {
  Load();
  OpenBox("Forest");
  const auto bosses = Icons("BossIcons");
  EXPECT_EQ(bosses.size(), 2u);
  EXPECT_EQ(TextOf("Content/BossTitle"), "\n2 bosses");
  EXPECT_NE(IconOf("BossIcons", "forest_BossTroll"), nullptr);
  EXPECT_EQ(IconOf("CharactersIcons", "forest_BossTroll"), nullptr);
}

// A locked box keeps what it holds black even where it was met, and offers its price.
TEST_F(BoxScreenTest, ALockedBoxShowsItsPriceAndOnlySilhouettes) {
  DiscoveredEntitySaveHelper::Discover("village_Guard");
  Load();
  EXPECT_EQ(Tile("Village")->priceText.get()->getComponent<engine::ui::Text>()->text, "150 <sprite index=\"0\"/>");
  OpenBox("Village");
  EXPECT_EQ(TextOf("Purchase/Buy/Text"), "Buy (150<sprite index=\"0\"/>)");
  EXPECT_TRUE(Shown("Purchase/Buy"));
  EXPECT_TRUE(Shown("Padlock"));
  EXPECT_FALSE(Shown("Purchase/Owned"));
  for (auto* icon : Icons("CharactersIcons")) EXPECT_EQ(icon->color, kBlack) << icon->sprite;
}

// The mine lies beyond the village: until the village is bought, the mine says so in place of
// its buy button.
TEST_F(BoxScreenTest, ABoxWhoseConditionFailsSaysWhatUnlocksItInsteadOfItsPrice) {
  for (bool villageOwned : {false, true}) {
    if (villageOwned) BoxesSaveHelper::Unlock("Village");
    Load();
    OpenBox("Mine");
    EXPECT_EQ(Shown("Purchase/Buy"), villageOwned);
    EXPECT_EQ(Shown("Purchase/Owned"), !villageOwned);
    if (!villageOwned) {
      EXPECT_EQ(TextOf("Purchase/Owned"), "Buy the Village box first: the mine lies beyond it.");
    }
    interface::BoxMenu::Hide();
  }
}

// A hero the list names but the pack lacks is said once and left out; the others stay.
TEST(HeroesAvailableDataTest, AListedHeroWithoutATemplateIsSaidOnceAndLeftOut) {
  interface::registerGameComponents();
  engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/boxes");
  engine::Resources::clearCache();
  engine::LogCapture log;
  for (int visit = 0; visit < 2; ++visit) {
    const auto heroes = interface::HeroesAvailableData::Load("Heroes");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->name(), "base_Hero");
  }
  int said = 0;
  for (const auto& record : log.records()) said += record.message.find("base_Missing") != std::string::npos;
  EXPECT_EQ(said, 1);
  engine::ContentFolder::set({});
  engine::Resources::clearCache();
}

}  // namespace
