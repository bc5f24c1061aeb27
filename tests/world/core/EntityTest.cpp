/*
 * Tests event dispatch on an entity, the argument list handed along with an event, and the integer
 * object used for value queries. FireEvent calls OnEvent on the components of the entity's object
 * and ORs their answers; probes write each call into a shared journal, so the tests can compare
 * the exact order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "world/core/Entity.h"
#include "world/core/EventListenerGameComponent.h"
#include "world/core/IntObject.h"

using namespace world;

namespace {

using Journal = std::vector<std::string>;

// Answers a fixed value and runs an optional action; records what it saw.
struct Probe : GameComponent {
  std::string label;
  bool answer = false;
  Journal* journal = nullptr;
  std::function<void(const std::string&)> action;
  // One entry per call: whether an argument list was passed at all, even an empty one.
  std::vector<bool> sawList;
  bool OnEvent(const std::string& eventId, EventArgs* args) override {
    journal->push_back(label + "(" + eventId + ")");
    sawList.push_back(args != nullptr);
    if (action) action(eventId);
    return answer;
  }
};

struct Listener : EventListenerGameComponent {
  int applied = 0;
  bool ApplyEffect(const std::string&, EventArgs*) override {
    ++applied;
    return true;
  }
};

// Changes the IntObject in the first argument in place, so several adders on one object build on
// each other's result.
struct Adder : GameComponent {
  int amount = 0;
  bool OnEvent(const std::string& eventId, EventArgs* args) override {
    if (eventId != "HealthMaxValue") return false;
    if (auto* value = args->get<IntObject>(0)) value->Add(amount);
    return true;
  }
};

class EntityTest : public ::testing::Test {
 protected:
  // The order of these members matters. The runtime must exist before the object is created, and
  // the journal, declared first, is destroyed last, so it outlives the probes pointing at it.
  Journal journal;
  engine::Runtime runtime;
  engine::Object* object = engine::Object::create("thing");
  Entity* entity = object->addComponent<Entity>();

  Probe* probe(const std::string& label, bool answer = false) {
    auto* p = object->addComponent<Probe>();
    p->label = label;
    p->answer = answer;
    p->journal = &journal;
    return p;
  }
};

TEST_F(EntityTest, EveryComponentIsCalledInOrderAndAnswersAreOred) {
  EXPECT_FALSE(entity->FireEvent("Anything")) << "no component answers false";
  probe("A", true);
  probe("B");
  auto* disabled = probe("C");
  disabled->setEnabled(false);
  EXPECT_TRUE(entity->FireEvent("E"));
  EXPECT_EQ(journal, (Journal{"A(E)", "B(E)", "C(E)"})) << "a true answer stops nothing; disabled ones are called";
}

TEST_F(EntityTest, NoListIsNotAnEmptyList) {
  auto* p = probe("A");
  entity->FireEvent("Plain");
  entity->FireEvent("WithList", EventArgs());
  EXPECT_EQ(p->sawList, (std::vector<bool>{false, true}));
}

TEST_F(EntityTest, NestedDispatchRefetchesAndTheOuterGoesOnOverTheNewList) {
  Probe* c = nullptr;
  auto* a = probe("A");
  probe("B");
  a->action = [&](const std::string& id) {
    // The nested dispatch calls this action again with N; without the guard it would add probes
    // and recurse without end.
    if (id != "E") return;
    c = probe("C");
    entity->FireEvent("N");
  };
  entity->FireEvent("E");
  // A's nested N sees the refreshed list A, B, C. The outer E then resumes after A on that same
  // list, so C hears E although it was added while E was running.
  EXPECT_EQ(journal, (Journal{"A(E)", "A(N)", "B(N)", "C(N)", "B(E)", "C(E)"}));
}

// Adding a component does not refresh the list of a running dispatch; without a nested FireEvent
// the outer one finishes on the list it began with.
TEST_F(EntityTest, AComponentAddedWithoutANestedDispatchIsNotReached) {
  auto* a = probe("A");
  a->action = [&](const std::string& id) {
    if (id == "E") probe("C");
  };
  entity->FireEvent("E");
  EXPECT_EQ(journal, (Journal{"A(E)"}));
}

TEST_F(EntityTest, ListenersAnswerOnlyTheirExactEventIds) {
  auto* listener = object->addComponent<Listener>();
  EXPECT_FALSE(entity->FireEvent("Spawn")) << "an empty list answers nothing";
  listener->listenEvents = {"Spawn"};
  EXPECT_FALSE(entity->FireEvent("spawn"));
  EXPECT_TRUE(entity->FireEvent("Spawn"));
  EXPECT_TRUE(entity->FireEvent("Spawn", EventArgs()));
  EXPECT_EQ(listener->applied, 2);
}

TEST_F(EntityTest, ValueQueriesStartFromTheBaseValue) {
  EXPECT_EQ(QueryValue(entity, "HealthMaxValue", 3), 3);
  object->addComponent<Adder>()->amount = 2;
  object->addComponent<Adder>()->amount = -1;
  // 3 + 2 - 1 = 4: the base value is passed through both adders.
  EXPECT_EQ(QueryValue(entity, "HealthMaxValue", 3), 4);
}

TEST(EventArgs, ChecksPositionsAndTypes) {
  engine::Runtime runtime;
  auto* square = engine::Object::create("square");
  auto* entity = square->addComponent<Entity>();
  auto value = std::make_shared<IntObject>(7);
  EventArgs args(entity, 3, std::string("Fire"), value, InstanceIdArg{42});

  engine::LogCapture capture;
  EXPECT_EQ(args.get<Entity>(0), entity);
  EXPECT_EQ(args.integer(1), 3);
  EXPECT_EQ(args.string(2), "Fire");
  EXPECT_EQ(args.get<IntObject>(3)->Value(), 7);
  EXPECT_EQ(args.instanceId(4), 42);
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 0);

  // Three kinds of bad read: an entity asked for as an integer, an integer asked for as an object,
  // and a position past the end. None throws.
  EXPECT_EQ(args.integer(0), std::nullopt);
  EXPECT_EQ(args.get<IntObject>(1), nullptr);
  EXPECT_EQ(args.get<Entity>(9), nullptr);
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 3) << "each bad read is a logged content error";

  square->destroy();
  runtime.destroyPending();
  EXPECT_EQ(args.get<Entity>(0), nullptr) << "a destroyed object reads as none";
}

TEST(IntObject, AddsAndSubtractsWithoutBounds) {
  IntObject v(2147483647);
  v.Add(1);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation could not be
  // an int literal.
  EXPECT_EQ(v.Value(), -2147483647 - 1) << "wraps as a 32-bit integer, never undefined";
  v.Substract(1);
  EXPECT_EQ(v.Value(), 2147483647);
}

}  // namespace
