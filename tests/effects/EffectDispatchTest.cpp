/*
 * Checks how an effect turns an event id and an untyped argument list into a call of a typed
 * handler. The probes write each call into a journal, and the tests send events either through the
 * holder's entity or straight to one effect, then compare the journal and the answer. An event
 * that is not listed goes unanswered, a listed one without a handler goes to DefaultEffect, and
 * arguments that do not fit are logged as an error without any handler being called. RunicUpgrade
 * is the exception that needs no listing.
 */
#include <string>
#include <vector>

#include "effects/EffectFixture.h"
#include "effects/core/Effect.h"
#include "world/core/IntObject.h"
#include "world/health/DamageObject.h"

namespace effecttest {
namespace {

// Journals its handler calls; the attack handler answers `attackAnswer`.
struct ProbeEffect : effects::Effect {
  std::vector<std::string> calls;
  bool attackAnswer = true;
  // Kept only to compare addresses. It is not read after the event, when the list may be gone.
  world::EventArgs* lastDefault = nullptr;

  bool AttackEffect(world::InGameEntity* attacker, world::InGameEntity* target) {
    calls.push_back("AttackEffect " + Name(attacker) + " " + Name(target));
    return attackAnswer;
  }
  bool TakeDamage(world::DamageObject* damage) {
    // A missing damage object is journalled as -1, which no blow in these tests uses as an amount.
    calls.push_back("TakeDamage " + std::to_string(damage ? damage->Amount() : -1));
    return true;
  }
  bool SquareSelectionDone(world::Square* square, world::InstanceIdArg id) {
    calls.push_back("SquareSelectionDone " + std::to_string(square->ColumnIndex()) + " " + std::to_string(id.id));
    return true;
  }
  bool DefaultEffect(world::EventArgs* args) override {
    calls.push_back("DefaultEffect");
    lastDefault = args;
    return true;
  }
  static std::string Name(world::InGameEntity* e) { return e ? e->id : "none"; }

 protected:
  // The table is built once, on the first call, and shared by all probes of this type. It starts
  // from the base's handlers and adds its own, and each handler's parameter types decide how its
  // arguments are read.
  const effects::EffectHandlers& Handlers() const override {
    static const effects::EffectHandlers table(
        Effect::Handlers(), {{"AttackEffect", effects::EffectHandlers::of(&ProbeEffect::AttackEffect)},
                             {"TakeDamage", effects::EffectHandlers::of(&ProbeEffect::TakeDamage)},
                             {"SquareSelectionDone", effects::EffectHandlers::of(&ProbeEffect::SquareSelectionDone)}});
    return table;
  }
};

// A family built on the probe: inherits its handlers, replaces one, adds a rune step.
struct UpgradingProbe : ProbeEffect {
  // Not virtual, so this only hides the probe's TakeDamage. The entry in the table below is what
  // makes the event arrive here.
  bool TakeDamage(world::DamageObject*) {
    calls.push_back("own TakeDamage");
    return false;
  }
  bool RunicUpgrade() {
    calls.push_back("RunicUpgrade");
    return true;
  }

 protected:
  const effects::EffectHandlers& Handlers() const override {
    // Built on the probe's table: the TakeDamage entry replaces the inherited one, while
    // AttackEffect and SquareSelectionDone stay as they were.
    static const effects::EffectHandlers table(
        ProbeEffect::Handlers(), {{"TakeDamage", effects::EffectHandlers::of(&UpgradingProbe::TakeDamage)},
                                  {"RunicUpgrade", effects::EffectHandlers::of(&UpgradingProbe::RunicUpgrade)}});
    return table;
  }
};

class EffectDispatchTest : public EffectTest {
 protected:
  // These initialisers run after the base fixture's constructor, so the runtime and the board
  // already exist.
  world::InGameEntity* holder = Thing("holder");
  world::InGameEntity* ogre = Thing("ogre");

  template <class E = ProbeEffect>
  E* Probe(std::vector<std::string> listened) {
    // Each call adds one more effect to the same holder, so an event fired at the holder may reach
    // several probes.
    auto* probe = holder->object()->addComponent<E>();
    probe->listenEvents = std::move(listened);
    return probe;
  }
};

TEST_F(EffectDispatchTest, ListedEventsReachTheirHandlerOthersAreUnanswered) {
  ProbeEffect* probe = Probe({"AttackEffect", "TakeDamage"});
  EXPECT_TRUE(holder->FireEvent("AttackEffect", world::EventArgs(holder, ogre)));
  // The arguments are well formed. The event is refused only because the probe does not list it.
  EXPECT_FALSE(holder->FireEvent("ProjectileDamage", world::EventArgs(holder, ogre, world::InstanceIdArg{1})));
  EXPECT_EQ(probe->calls, std::vector<std::string>{"AttackEffect holder ogre"});
}

TEST_F(EffectDispatchTest, AHandlerThatAnswersFalseDoesNotFallToTheDefault) {
  ProbeEffect* probe = Probe({"AttackEffect"});
  probe->attackAnswer = false;
  // A handler's false is the final answer; otherwise the journal would also show DefaultEffect.
  EXPECT_FALSE(holder->FireEvent("AttackEffect", world::EventArgs(holder, ogre)));
  EXPECT_EQ(probe->calls, std::vector<std::string>{"AttackEffect holder ogre"});
}

TEST_F(EffectDispatchTest, AListedEventWithoutHandlerGoesToTheDefaultWithTheRawList) {
  ProbeEffect* probe = Probe({"OnNewLevel", "UseItem"});
  world::EventArgs args(7);
  EXPECT_TRUE(holder->FireEvent("OnNewLevel", args));
  // The default gets the caller's own list, not a copy, which is why the addresses can be
  // compared.
  EXPECT_EQ(probe->lastDefault, &args);
  EXPECT_TRUE(holder->FireEvent("UseItem"));
  EXPECT_EQ(probe->lastDefault, nullptr);  // no list stays no list
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"DefaultEffect", "DefaultEffect"}));
}

TEST_F(EffectDispatchTest, TheBaseDefaultAnswersFalse) {
  auto* plain = holder->object()->addComponent<effects::Effect>();
  plain->listenEvents = {"UseItem"};
  EXPECT_FALSE(holder->FireEvent("UseItem"));
}

TEST_F(EffectDispatchTest, ARuneReachesAnEffectThatDoesNotListIt) {
  // Lists nothing at all, yet the rune still reaches its handler.
  UpgradingProbe* upgrading = Probe<UpgradingProbe>({});
  world::EventArgs none;
  EXPECT_TRUE(upgrading->OnEvent("RunicUpgrade", &none));
  EXPECT_EQ(upgrading->calls, std::vector<std::string>{"RunicUpgrade"});
  // Without a rune step of its own, the rune falls to the default.
  ProbeEffect* probe = Probe({});
  // Sent to this probe directly, so the upgrading effect on the same holder cannot answer in its
  // place.
  EXPECT_TRUE(probe->OnEvent("RunicUpgrade", &none));
  EXPECT_EQ(probe->calls, std::vector<std::string>{"DefaultEffect"});
}

TEST_F(EffectDispatchTest, AFamilyInheritsItsBaseHandlersAndReplacesItsOwn) {
  UpgradingProbe* upgrading = Probe<UpgradingProbe>({"AttackEffect", "TakeDamage"});
  holder->FireEvent("AttackEffect", world::EventArgs(holder, ogre));
  // Only "own TakeDamage" may appear: the replaced handler is not called as well.
  holder->FireEvent("TakeDamage", world::EventArgs(world::DamageObject::Create(ogre, 2, "Physical")));
  EXPECT_EQ(upgrading->calls, (std::vector<std::string>{"AttackEffect holder ogre", "own TakeDamage"}));
}

TEST_F(EffectDispatchTest, HandlersReadEachArgumentByItsType) {
  ProbeEffect* probe = Probe({"TakeDamage", "SquareSelectionDone"});
  holder->FireEvent("TakeDamage", world::EventArgs(world::DamageObject::Create(ogre, 4, "Physical")));
  // The square and the instance id come back as column 3 and id 42, so each argument was read as
  // its own type.
  holder->FireEvent("SquareSelectionDone", world::EventArgs(At(3, 1), world::InstanceIdArg{42}));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"TakeDamage 4", "SquareSelectionDone 3 42"}));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(EffectDispatchTest, AReferenceToSomethingGoneReadsAsNoneNotAsAnError) {
  ProbeEffect* probe = Probe({"AttackEffect"});
  // The list is made while the ogre still exists. Destroying it takes effect at the end of the
  // frame, after which the same list reads the ogre as null and the holder as before.
  world::EventArgs args(holder, ogre);
  ogre->object()->destroy();
  EndFrame();
  EXPECT_TRUE(holder->FireEvent("AttackEffect", args));
  EXPECT_EQ(probe->calls, std::vector<std::string>{"AttackEffect holder none"});
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

struct Mismatch {
  const char* name;
  std::string eventId;
  // A function, because the arguments need board objects that are made only when the case runs. An
  // empty optional stands for an event sent with no list.
  std::function<std::optional<world::EventArgs>()> args;
  const char* logged;
};

TEST_F(EffectDispatchTest, ArgumentsThatDoNotFitAreAContentErrorAndUnanswered) {
  // The messages count arguments from 0, so "argument 1" is the second. In the cases with a
  // misfit, the count is right and only the kind is wrong.
  const std::vector<Mismatch> cases{
      {"no list", "AttackEffect", [] { return std::optional<world::EventArgs>(); }, "expects 2 arguments, got 0"},
      {"too few", "AttackEffect", [this] { return world::EventArgs(holder); }, "expects 2 arguments, got 1"},
      {"too many", "AttackEffect", [this] { return world::EventArgs(holder, ogre, 3); },
       "expects 2 arguments, got 3"},
      {"a number for an entity", "AttackEffect", [this] { return world::EventArgs(holder, 5); },
       "argument 1 that is not a board object"},
      {"an object without the component", "AttackEffect",
       [this] { return world::EventArgs(holder, engine::Object::create("bare")); },
       "argument 1 that is not a board object"},
      {"a carrier of another kind", "TakeDamage",
       [] { return world::EventArgs(std::make_shared<world::IntObject>(3)); },
       "argument 0 that is not a carrier of the expected kind"},
      {"a number for an instance id", "SquareSelectionDone", [this] { return world::EventArgs(At(0, 0), 12); },
       "argument 1 that is not an instance id"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, an error logged by an earlier case could satisfy this one's checks.
    log.clear();
    ProbeEffect* probe = Probe({c.eventId});
    std::optional<world::EventArgs> args = c.args();
    // An empty optional becomes a null list, which counts as 0 arguments rather than being passed
    // to the handler.
    EXPECT_FALSE(args ? probe->OnEvent(c.eventId, &*args) : probe->OnEvent(c.eventId, nullptr));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(ContentError(c.logged)) << c.logged;
    EXPECT_TRUE(ContentError("\"" + c.eventId + "\""));
    probe->destroy();
  }
}

}  // namespace
}  // namespace effecttest
