/*
 * Triggers SummonCharacter by an aimed square selection or by damage, then looks on the board for
 * the newcomer. An aimed summon uses the selected square, a damage one a square beside the bearer;
 * both need room for the whole newcomer and answer no without it. The templates come from the
 * registry that the fixture fills, with forest_Wolf covering one square and forest_Troll four.
 */
#include <gtest/gtest.h>

#include "effects/summons/SummonsFixture.h"
#include "effects/summons/SummonCharacter.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/characters/PNJ.h"
#include "world/health/DamageObject.h"

namespace summonstest {
namespace {

constexpr const char* kAimedSummon =
    R"({"type": "SummonCharacter", "listenEvents": ["WolfSquareSelected"], "pnjIds": ["forest_Wolf"]})";

class SummonCharacterTest : public SummonsTest {
 protected:
  // The id names the object the selection was made for; the effect acts when that is its own
  // bearer.
  bool Select(world::InGameEntity* summoner, world::Square* square, world::InstanceIdArg id) {
    return summoner->FireEvent("WolfSquareSelected", world::EventArgs(square, id));
  }
  static bool Has(world::InGameEntity* e, const char* className) {
    return e->object()->getComponentByClassName(className) != nullptr;
  }
};

TEST_F(SummonCharacterTest, AnAimedSummonIsAnOrdinaryFighterOnTheSummonersSide) {
  world::InGameEntity* summoner = Bearer("forest_Shaman", 0, 0, kAimedSummon);
  ASSERT_TRUE(Select(summoner, At(2, 2), Own(summoner)));
  world::InGameEntity* wolf = At(2, 2)->Character();
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->Id(), "forest_Wolf");
  EndFrame();
  // The wolf's template carries these three components. They are looked for after EndFrame, so a
  // removal delayed until then still passes.
  for (const char* stripped : {"Boss", "GoblinChiefIntro", "RandomLootDropper"}) EXPECT_FALSE(Has(wolf, stripped)) << stripped;
  auto* goal = wolf->object()->getComponent<turn::KillSomethingGoal>();
  // The template names attackHumans but not attackCreatures, and lists the wolf's own id as
  // friendly; the summoned wolf has to end with both attacks on and the friendly list empty.
  EXPECT_TRUE(goal->AttackHumans());
  EXPECT_TRUE(goal->AttackCreatures());
  EXPECT_TRUE(wolf->object()->getComponent<turn::PNJ>()->FriendlyTypes().empty());
  const auto& allies = summoner->object()->getComponent<turn::Character>()->Allies();
  ASSERT_EQ(allies.size(), 1u);
  EXPECT_EQ(allies.front().get(), wolf);
  EXPECT_EQ(characters->IACharacters().back().get(), wolf);
}

TEST_F(SummonCharacterTest, ASelectionOfAnotherObjectSummonsNothing) {
  world::InGameEntity* summoner = Bearer("forest_Shaman", 0, 0, kAimedSummon);
  EXPECT_FALSE(Select(summoner, At(2, 2), {summoner->object()->instanceId() + 1}));
  EXPECT_EQ(At(2, 2)->Character(), nullptr);
}

TEST_F(SummonCharacterTest, AnAimedSummonNeverStandsOnAnotherCharacter) {
  world::InGameEntity* summoner = Bearer(
      "forest_Shaman", 0, 0,
      R"({"type": "SummonCharacter", "listenEvents": ["WolfSquareSelected"], "pnjIds": ["forest_Troll"]})");
  world::InGameEntity* goblin = Fighter("forest_Goblin", 3, 3);
  // The troll covers 2 x 2 from its top-left square: (2, 2) would take the goblin's, (4, 0) runs off the board.
  EXPECT_FALSE(Select(summoner, At(2, 2), Own(summoner)));
  EXPECT_FALSE(Select(summoner, At(4, 0), Own(summoner)));
  EXPECT_EQ(At(3, 3)->Character(), goblin);
  EXPECT_EQ(At(2, 2)->Character(), nullptr);
  // The summoner and the goblin are not in this list, so 0 shows that neither refused troll was
  // left registered.
  EXPECT_EQ(characters->IACharacters().size(), 0u);
  // From (1, 1) the troll reaches (2, 2), clear of the summoner at (0, 0) and the goblin at (3,
  // 3).
  ASSERT_TRUE(Select(summoner, At(1, 1), Own(summoner)));
  EXPECT_EQ(At(2, 2)->Character()->Id(), "forest_Troll");
}

TEST_F(SummonCharacterTest, OnDamageItSummonsNextToItsBearerOnlyWhereTheNewcomerFits) {
  world::InGameEntity* bearer = Bearer(
      "forest_Shaman", 1, 1,
      R"({"type": "SummonCharacter", "listenEvents": ["TakeDamage"], "randomAdjacentSquare": true,
          "pnjIds": ["forest_Troll"]})");
  auto blow = [bearer](int amount) {
    auto damage = world::DamageObject::Create(nullptr, amount, "Physical");
    return bearer->FireEvent("TakeDamage", world::EventArgs(damage));
  };
  EXPECT_FALSE(blow(0)) << "a blow reduced to nothing summons nobody";
  // Of the four squares beside (1, 1), only (2, 1) has room for the troll's 2 x 2 below and beside it.
  Wall(1, 0);
  Wall(0, 1);
  // (1, 0) and (0, 1) are filled outright. A troll at (1, 2) would reach columns 1 to 2 and rows 2
  // to 3, so this third wall rules that square out.
  Wall(2, 3);
  ASSERT_TRUE(blow(2));
  EXPECT_EQ(At(2, 1)->Character()->Id(), "forest_Troll");
  EXPECT_EQ(At(3, 2)->Character(), At(2, 1)->Character());
  EXPECT_FALSE(blow(2)) << "no room left for a second one";
}

TEST_F(SummonCharacterTest, ItsRuneRaisesTheChanceAndItsTextsFollowTheTrigger) {
  auto* effect = Made<effects::SummonCharacter>(
      "forest_WolfHorn", R"({"type": "SummonCharacter", "listenEvents": ["TakeDamage", "RunicUpgrade"],
          "probability": 95, "effectDescriptionId": "summon_effect", "effect100PercentDescriptionId": "summon_100_effect"})");
  EXPECT_EQ(effect->EffectDescription(), "When you take damage, 95% to call a friend.");
  EXPECT_EQ(effect->RunicUpgradeDescription(), "???");
  ASSERT_TRUE(EntityOf(effect)->FireEvent("RunicUpgrade"));
  // One rune takes the chance from 95 to 100, and at 100 the text without a percentage takes over.
  EXPECT_EQ(effect->probability, 100);
  EXPECT_EQ(effect->EffectDescription(), "When you take damage, a friend comes.");
}

}  // namespace
}  // namespace summonstest
