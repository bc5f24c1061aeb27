/*
 * Checks a pool of copies of one template: how it is filled, which copy it hands out, when it
 * grows and which entries it forgets. The tests change copies through their active flag and
 * destroy(), then ask PooledObject() and look at the pool's list. An inactive copy counts as free,
 * and it is the caller who activates what it was given.
 */
#include <gtest/gtest.h>

#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "world/registry/ObjectPooler.h"

using engine::Object;
using world::ObjectPooler;

namespace {

auto sparkTemplate() {
  return std::make_shared<const engine::Template>(nlohmann::json{{"name", "Spark"}}, "Spark", "test");
}

TEST(ObjectPoolerTest, MakesTheCopiesDeactivatedUnderTheParent) {
  engine::Runtime runtime;
  Object* parent = Object::create("Pool");
  // Arguments are the template, the number of copies, whether the pool may grow, and the parent
  // for the copies.
  ObjectPooler pool(sparkTemplate(), 3, false, parent);
  ASSERT_EQ(pool.pooledObjects.size(), 3u);
  for (const auto& copy : pool.pooledObjects) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), parent);
  }
}

TEST(ObjectPoolerTest, HandsOutTheFirstFreeCopyAndDropsDestroyedOnes) {
  struct Case {
    const char* name;
    bool willGrow;
    // Per copy: 'd' destroyed, 'r' destruction requested this frame, 'a' active, 'i' inactive.
    std::string copies;
    int expectedIndex;  // -1: none; 3: a new copy
    std::size_t entriesAfter;
  };
  const Case cases[] = {
      {"first destroyed, second inactive", false, "dia", 1, 2},
      {"destroyed this frame", false, "ria", 1, 2},
      {"all active, may grow", true, "aaa", 3, 4},
      {"all active, fixed", false, "aaa", -1, 3},
      {"inactive copies after the found one are kept", false, "aii", 1, 3},
  };
  for (const auto& c : cases) {
    engine::Runtime runtime;
    ObjectPooler pool(sparkTemplate(), 3, c.willGrow);
    pool.willGrow = c.willGrow;
    std::vector<Object*> copies;
    for (std::size_t i = 0; i < 3; ++i) {
      Object* copy = pool.pooledObjects[i].get();
      copies.push_back(copy);
      // Copies are made inactive, so 'i' needs no step here.
      if (c.copies[i] == 'a') copy->setActive(true);
      if (c.copies[i] == 'd' || c.copies[i] == 'r') copy->destroy();
    }
    // Carries out the destruction for 'd' but leaves 'r' merely requested; the pool has to pass
    // over both. For "dia" the first entry is dropped, the second is found and two entries remain.
    if (c.copies.find('d') != std::string::npos) runtime.destroyPending();

    Object* found = pool.PooledObject();
    if (c.expectedIndex < 0) {
      EXPECT_EQ(found, nullptr) << c.name;
    } else if (c.expectedIndex == 3) {
      ASSERT_NE(found, nullptr) << c.name;
      // With "aaa" and growth allowed, the new copy goes to the end of the list, making four
      // entries. This pool was given no parent, so the copy has none either.
      EXPECT_EQ(pool.pooledObjects.back().get(), found) << c.name;
      EXPECT_EQ(found->parent(), nullptr) << c.name;
    } else {
      EXPECT_EQ(found, copies[c.expectedIndex]) << c.name;
    }
    if (found) {
      // This holds for a reused copy as well as for a newly made one.
      EXPECT_FALSE(found->activeSelf()) << c.name;
    }
    EXPECT_EQ(pool.pooledObjects.size(), c.entriesAfter) << c.name;
  }
}

TEST(ObjectPoolerTest, AHandedOutCopyIsNotFreeOnceActivated) {
  engine::Runtime runtime;
  ObjectPooler pool(sparkTemplate(), 2, false);
  Object* first = pool.PooledObject();
  first->setActive(true);
  Object* second = pool.PooledObject();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  second->setActive(true);
  // Both copies are active and growth is off, so there is nothing left to give.
  EXPECT_EQ(pool.PooledObject(), nullptr);
}

}  // namespace
