/*
 * Coin effects are carried as items by the goblin and set off by events, and his purse shows the
 * result. Gaining and losing happen at once, whereas spending one coin per effect runs over time,
 * so those tests move the clock with the driver and check that the turn stays locked until the end
 * event.
 */
#include "effects/economy/GainCoins.h"
#include "effects/economy/LoseAllCoins.h"
#include "effects/economy/TriggerOneEventPerCoin.h"
#include "effects/core/StopTriggerEffectWhenOnlyCharacter.h"
#include "effects/economy/EconomyFixture.h"

namespace economytest {
namespace {

using effects::GainCoins;

TEST_F(EconomyTest, CoinsAreGainedAtEachStageAndAllLostAtOnce) {
  auto* gain = Carried<GainCoins>(goblin, {"OnNewLevel"});
  gain->value = 2;
  auto* lose = Carried<effects::LoseAllCoins>(goblin, {"Curse"});
  GiveCoins(goblin, 1);

  EXPECT_TRUE(goblin->FireEvent("OnNewLevel"));
  EXPECT_EQ(Coins(goblin), 3);
  EXPECT_TRUE(goblin->FireEvent("Curse"));
  EXPECT_EQ(Coins(goblin), 0);

  // Taking the owner away leaves the effects with no purse to act on, so both must decline instead
  // of failing.
  gain->object()->getComponent<loot::Item>()->SetOwner(nullptr);
  lose->object()->getComponent<loot::Item>()->SetOwner(nullptr);
  EXPECT_FALSE(gain->OnEvent("OnNewLevel", nullptr)) << "a loot lying about has nobody to pay";
  EXPECT_FALSE(lose->OnEvent("Curse", nullptr));
}

TEST_F(EconomyTest, TheCoinTextCountsCoinsAndNamesItsMoment) {
  struct Case {
    std::vector<std::string> listened;
    int value;
    std::string description;
  };
  const std::vector<Case> cases{
      {{"OnNewLevel"}, 1, "At each stage, gain 1 coin."},
      {{"OnNewLevel"}, 2, "At each stage, gain 2 coins."},
      {{"OnNewLevel", "PickUpCoin"}, 1, "With each coin, gain 1 coin."},
      {{"Interaction"}, 1, "???"},
  };
  for (const Case& c : cases) {
    auto* gain = Carried<GainCoins>(goblin, c.listened);
    gain->value = c.value;
    EXPECT_EQ(gain->EffectDescription(), c.description) << c.value;
  }
  auto* gain = Carried<GainCoins>(goblin, {"OnNewLevel"});
  EXPECT_EQ(gain->RunicUpgradeDescription(), "At each stage, gain <color=#00e327>2</color> coins.");
  EXPECT_TRUE(gain->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(gain->value, 2);
}

// Answers the repeated effect and, while told to, that the repetition goes on.
struct Repeated : world::GameComponent {
  int times = 0;
  int ends = 0;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    // The end is counted but not claimed, since only Shoot gets true.
    if (eventId == "ShootEnd") ++ends;
    if (eventId != "Shoot") return false;
    ++times;
    return true;
  }
};

TEST_F(EconomyTest, OneEffectPerCoinIsSpentOverTimeWithTheTurnLocked) {
  auto* repeated = goblin->object()->addComponent<Repeated>();
  // This component gives leave to go on while somebody else is on the board. The hero is there, so
  // all three coins can be spent.
  goblin->object()->addComponent<effects::StopTriggerEffectWhenOnlyCharacter>()->listenEvents = {
      "ContinueTriggerEffect"};
  auto* perCoin = Carried<effects::TriggerOneEventPerCoin>(goblin, {"Frenzy"});
  perCoin->effectId = "Shoot";
  perCoin->endEffectId = "ShootEnd";
  GiveCoins(goblin, 3);

  EXPECT_TRUE(goblin->FireEvent("Frenzy"));
  // The first effect fires within the event itself, taking the purse from 3 to 2 before any time
  // has passed.
  EXPECT_EQ(repeated->times, 1);
  EXPECT_EQ(Coins(goblin), 2);
  EXPECT_TRUE(goblin->TurnLocked());
  driver.runFor(0.7);
  EXPECT_EQ(repeated->times, 3);
  EXPECT_EQ(repeated->ends, 0) << "the last coin's wait is still running";
  // The end event waits for the pause after the last coin, and the turn is unlocked by then as
  // well.
  driver.runFor(0.3);
  EXPECT_EQ(Coins(goblin), 0);
  EXPECT_EQ(repeated->ends, 1);
  EXPECT_FALSE(goblin->TurnLocked());
}

TEST_F(EconomyTest, WithoutLeaveToGoOnOnlyOneCoinIsSpent) {
  // Nobody answers ContinueTriggerEffect here, and silence counts as a refusal. The effect stops
  // after one coin, but it must still send its end event and release the turn.
  auto* repeated = goblin->object()->addComponent<Repeated>();
  auto* perCoin = Carried<effects::TriggerOneEventPerCoin>(goblin, {"Frenzy"});
  perCoin->effectId = "Shoot";
  perCoin->endEffectId = "ShootEnd";
  GiveCoins(goblin, 3);

  EXPECT_TRUE(goblin->FireEvent("Frenzy"));
  driver.runFor(1.0);
  EXPECT_EQ(repeated->times, 1);
  EXPECT_EQ(repeated->ends, 1);
  EXPECT_EQ(Coins(goblin), 2);
  EXPECT_FALSE(goblin->TurnLocked());

  // Removes the two coins left, so the next Frenzy finds an empty purse. It must not lock the
  // turn, as no repetition would follow to unlock it.
  goblin->FireEvent("LoseCoins", world::EventArgs(Coins(goblin)));
  EXPECT_FALSE(goblin->FireEvent("Frenzy")) << "nothing to spend";
  EXPECT_FALSE(goblin->TurnLocked());
}

}  // namespace
}  // namespace economytest
