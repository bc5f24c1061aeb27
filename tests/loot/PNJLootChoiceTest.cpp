/*
 * Checks when a computer character takes the loot on its square. With room in the carrier it takes
 * the loot at its turn start. With a full carrier it draws between the two loots at turn start,
 * and keeps its own when it merely walks onto one.
 */
#include "loot/LootCollector.h"
#include "loot/Weapon.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "support/ScriptedRandom.h"
#include "turn/characters/PNJ.h"

#include "LootFixture.h"

namespace loottest {
namespace {

// A computer character with a collector and a one-weapon carrier, on the board.
class PNJLootChoiceTest : public LootTest {
 protected:
  world::InGameEntity* goblin = nullptr;
  loot::WeaponCarrier* weapons = nullptr;

  PNJLootChoiceTest() { Goblin(1, 1); }
  // Points both members at the new goblin; earlier ones stay on the board, so each call needs a
  // free square.
  void Goblin(int col, int row) {
    goblin = CharacterAt("goblin", col, row);
    goblin->object()->addComponent<turn::PNJ>();
    goblin->object()->addComponent<loot::LootCollector>();
    weapons = Give<loot::WeaponCarrier>(goblin);
  }
};

TEST_F(PNJLootChoiceTest, AtItsTurnStartAComputerCharacterTakesTheLootUnderItWhenThereIsRoom) {
  loot::Weapon* club = Lying<loot::Weapon>("base_Club", 1, 1);
  goblin->FireEvent("TurnStart");
  EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{club});
  EXPECT_EQ(club->Owner(), goblin);
  EXPECT_EQ(At(1, 1)->Loot(), nullptr);
}

TEST_F(PNJLootChoiceTest, AFullCarrierWeighsTheLootAtTurnStartButNotWhenOnlyWalkingOntoIt) {
  const struct {
    const char* name;
    float choice;  // drawn over the two loots' worth
    // A draw of 0 falls on the worth of the loot already carried, and 1e9 lies beyond both worths
    // together, which picks the new one.
    bool swaps;
  } cases[] = {{"keeps its own", 0.0f, false}, {"takes the new one", 1e9f, true}};
  int col = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The increment comes first, so the two cases use columns 2 and 3 of row 2.
    Goblin(++col, 2);
    loot::Weapon* own = Make<loot::Weapon>("base_Stick");
    weapons->PickUpLoot(own);
    loot::Weapon* sword = Lying<loot::Weapon>("base_Sword", col, 2, world::RarityLevel::FABLED);

    goblin->FireEvent("OnLoot", world::EventArgs(sword->object()));
    EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{own}) << "walking onto it, no choice";

    // Scripted only now, since the step above involves no choice.
    testsupport::ScriptedRandom draws;
    draws.floats = {c.choice};
    goblin->FireEvent("TurnStart");
    EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{c.swaps ? sword : own});
  }
}

}  // namespace
}  // namespace loottest
