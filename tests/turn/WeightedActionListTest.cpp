/*
 * Checks the weighted choice behind the AI's decisions: one draw below the sum of the priorities
 * is matched against their running total. Scripted draws pin the boundaries, and a seeded
 * generator checks the proportions over many picks. Choices are read back as positions in the
 * list.
 */
#include "turn/ai/WeightedActionList.h"

#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"

using namespace turn;

namespace {

// Each action records its index through the executed pointer, so that vector has to outlive the
// list.
WeightedActionList Proposals(const std::vector<int>& priorities, std::vector<int>* executed = nullptr) {
  WeightedActionList list;
  for (std::size_t i = 0; i < priorities.size(); ++i)
    list.Add({priorities[i], [executed, i] {
                if (executed) executed->push_back(static_cast<int>(i));
                return true;
              }});
  return list;
}

// PickOne returns a pointer into the list's own vector, so subtracting the start gives the index;
// null becomes -1.
int Picked(WeightedActionList& list) {
  WeightedAction* picked = list.PickOne();
  return picked ? static_cast<int>(picked - list.actions.data()) : -1;
}

TEST(WeightedActionListTest, PicksTheFirstProposalWhoseRunningTotalIsAboveTheDraw) {
  struct Case {
    std::vector<int> priorities;
    int draw, picked;
  };
  // For {0, 3, 2} the running totals are 0, 3, 5. Draw 0 is not below 0 but is below 3, giving
  // index 1; draw 3 needs the 5, giving index 2. A priority of 0 is thus skipped.
  for (const auto& c : std::vector<Case>{{{1, 1}, 0, 0},
                                         {{1, 1}, 1, 1},
                                         {{99, 1}, 98, 0},
                                         {{99, 1}, 99, 1},
                                         {{0, 3, 2}, 0, 1},
                                         {{0, 3, 2}, 3, 2},
                                         {{7}, 6, 0}}) {
    testsupport::ScriptedRandom random;
    random.ints = {c.draw};
    auto list = Proposals(c.priorities);
    EXPECT_EQ(Picked(list), c.picked) << "draw " << c.draw;
    int sum = 0;
    for (int p : c.priorities) sum += p;
    // The bound is exclusive, so the sum itself is never drawn and some total is always above the
    // draw.
    EXPECT_EQ(random.lastIntBound, sum);
  }
}

TEST(WeightedActionListTest, WithNothingToWeighTheFirstIsChosenWithoutADraw) {
  testsupport::ScriptedRandom random;
  for (const auto& priorities : std::vector<std::vector<int>>{{0}, {0, 0}}) {
    auto list = Proposals(priorities);
    EXPECT_EQ(Picked(list), 0);
  }
  WeightedActionList empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.PickOne(), nullptr);
  EXPECT_EQ(random.intDraws, 0);
}

TEST(WeightedActionListTest, EachProposalIsChosenInProportionToItsPriority) {
  // The fixed seed makes the counts repeatable. The priorities add up to 10, so 10000 picks should
  // give about 1000, 2000 and 7000.
  engine::Random seeded(7);
  engine::ScopedRandom scope(seeded);
  std::vector<int> counts(3);
  auto list = Proposals({1, 2, 7});
  for (int i = 0; i < 10000; ++i) ++counts[Picked(list)];
  EXPECT_NEAR(counts[0], 1000, 150);
  EXPECT_NEAR(counts[1], 2000, 200);
  EXPECT_NEAR(counts[2], 7000, 250);
}

TEST(WeightedActionListTest, ThePickedProposalCarriesItsOwnAction) {
  testsupport::ScriptedRandom random;
  // The totals are 3 and 6, so draw 4 falls to the second proposal, index 1.
  random.ints = {4};
  std::vector<int> executed;
  auto list = Proposals({3, 3}, &executed);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(list.PickOne()->execute());
  EXPECT_EQ(executed, std::vector<int>{1});
}

}  // namespace
