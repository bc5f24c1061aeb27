/*
 * Loads object templates from a fixture folder or from JSON text, instantiates them and checks the
 * resulting object trees, field values and logged errors. Mover and Tag append to the shared order
 * list as they awake, so the sequence of creation can be compared. The component registry, content
 * folder and resource cache are reached through static calls, so the fixture sets them up before
 * each test and resets the folder and cache afterwards.
 */
#include <gtest/gtest.h>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

namespace {

std::vector<std::string> order;

// Covers four kinds of field: a number, a list of strings, a reference to another object and a
// vector. The defaults matter to the tests, since a speed of 3 means that no value from the
// template was applied.
struct Mover : engine::Component {
  int speed = 3;
  std::vector<std::string> listenEvents;
  engine::ObjectRef eyes;
  engine::Vec3 offset;
  // The string given to add is the key looked up in the component's JSON, and the member pointer
  // says where the value goes.
  static void describeFields(engine::Fields<Mover>& f) {
    f.add("speed", &Mover::speed).add("listenEvents", &Mover::listenEvents).add("eyes", &Mover::eyes);
    f.add("offset", &Mover::offset);
  }
  // The name of the referenced object goes into the entry, so a reference resolved too late would
  // show up as "eyes=none".
  void awake() override { order.push_back("awake " + object()->name + " eyes=" + (eyes ? eyes.get()->name : "none")); }
  void onEnable() override { order.push_back("enable " + object()->name); }
};

struct Tag : engine::Component {
  std::string label;
  static void describeFields(engine::Fields<Tag>& f) { f.add("label", &Tag::label); }
  void awake() override { order.push_back("awake tag " + label); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::instance().add<Mover>("Mover");
    engine::ComponentRegistry::instance().add<Tag>("Tag");
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/templates");
    // Without this, a template cached by an earlier test could be returned instead of being read
    // and logged again.
    engine::Resources::clearCache();
    order.clear();
  }
  void TearDown() override {
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
  }
  engine::Runtime runtime;
};

TEST_F(TemplateTest, InstantiatesNestedChildrenWithFieldsAndReferences) {
  auto tpl = engine::Resources::loadTemplate("Creatures/goblin");
  ASSERT_TRUE(tpl);
  EXPECT_EQ(tpl->name(), "forest_Goblin");
  EXPECT_TRUE(tpl->hasComponent("Mover"));
  // The template can be queried for its JSON values before any object is made from it.
  EXPECT_EQ(tpl->field("Mover", "speed"), nlohmann::json(5));

  Object* goblin = tpl->instantiate();
  auto* mover = goblin->getComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_EQ(mover->speed, 5);
  EXPECT_EQ(mover->listenEvents, (std::vector<std::string>{"TurnStart", "Play"}));
  EXPECT_EQ(mover->offset, (engine::Vec3{0.5f, -0.5f, 0}));
  ASSERT_TRUE(mover->eyes);
  // The reference is compared by address, so it must point into this very copy and not just to an
  // object with the same name.
  EXPECT_EQ(mover->eyes.get(), goblin->findByPath("Head/Eyes"));
  EXPECT_EQ(goblin->findChild("Head")->tag, "NoClickZone");
  EXPECT_FALSE(goblin->findChild("Shadow")->activeSelf());
  // The nested template's copy takes the overriding keys of the referring node.
  Object* health = goblin->findChild("Health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->localPosition, (engine::Vec3{0, 0.6f, 0}));
  EXPECT_EQ(health->getComponent<Tag>()->label, "health bar");
  EXPECT_EQ(health->getComponent<Mover>()->eyes.get(), health->findChild("Bar"))
      << "a nested template's paths start from its own root";
  // Each object finishes its own components before its children start. Health shows the order
  // inside one object: its Tag awakes first, then its Mover awakes and is enabled. Shadow is
  // inactive and adds no entry.
  EXPECT_EQ(order, (std::vector<std::string>{"awake forest_Goblin eyes=Eyes", "enable forest_Goblin", "awake tag eyes",
                                              "awake tag health bar", "awake Health eyes=Bar", "enable Health"}))
      << "pre-order; references are resolved before any awake; inactive objects do not awake";
  EXPECT_EQ(engine::ComponentRegistry::instance().nameOf(*mover), "Mover");
}

TEST_F(TemplateTest, EveryCopyHasItsOwnValuesAndReferencesIntoItsOwnTree) {
  auto tpl = engine::Resources::loadTemplate("Creatures/goblin");
  ASSERT_TRUE(tpl);
  Object* first = tpl->instantiate();
  Object* second = tpl->instantiate();
  auto* firstMover = first->getComponent<Mover>();
  auto* secondMover = second->getComponent<Mover>();
  // Both the list and the number are changed in the first copy, so storage shared with the second
  // would be noticed for either kind.
  firstMover->listenEvents.push_back("Changed");
  firstMover->speed = 9;
  EXPECT_EQ(secondMover->listenEvents, (std::vector<std::string>{"TurnStart", "Play"}));
  EXPECT_EQ(secondMover->speed, 5);
  EXPECT_EQ(secondMover->eyes.get(), second->findByPath("Head/Eyes"));
  EXPECT_EQ(second->findChild("Health")->getComponent<Mover>()->eyes.get(), second->findByPath("Health/Bar"));
  // A third copy made after the changes still has 5, so editing an instance does not write back to
  // the template.
  EXPECT_EQ(tpl->instantiate()->getComponent<Mover>()->speed, 5);
}

// Kept out of SetUp so that its test can parse a template naming it before registering it.
struct Late : engine::Component {
  int level = 1;
  static void describeFields(engine::Fields<Late>& f) { f.add("level", &Late::level); }
};

TEST_F(TemplateTest, AClassRegisteredAfterTheTemplateWasReadStillGetsItsFields) {
  auto tpl = engine::Template::parse(R"({"components": [{"type": "Late", "level": 4}]})", "late.json");
  ASSERT_TRUE(tpl);
  // Registration has to come before instantiate, which is where the JSON value 4 replaces the
  // default of 1.
  engine::ComponentRegistry::instance().add<Late>("Late");
  auto* late = tpl->instantiate()->getComponent<Late>();
  ASSERT_TRUE(late);
  EXPECT_EQ(late->level, 4);
}

// An unknown field, an unknown class, a missing nested template and an unresolved path each log an
// error, yet the object is still made. Text that is not a JSON object and an absent file give a
// null template instead.
TEST_F(TemplateTest, BrokenTemplatesAreLoggedWithTheirPlaceAndStillLoadWhatTheyCan) {
  LogCapture capture;
  auto tpl = engine::Resources::loadTemplate("Broken/bad_fields");
  ASSERT_TRUE(tpl);
  Object* o = tpl->instantiate();
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Broken/bad_fields.json#/components/0/colour: Mover has no field"));
  EXPECT_TRUE(capture.contains(LogLevel::Error, "unknown component class Nonexistent"));
  EXPECT_TRUE(capture.contains(LogLevel::Error, "missing template Nowhere/none"));
  EXPECT_TRUE(capture.contains(LogLevel::Error, "no object at path \"Nope\""));
  // The faulty component is still added and keeps its default speed.
  EXPECT_EQ(o->getComponent<Mover>()->speed, 3);

  EXPECT_EQ(engine::Resources::loadTemplate("Broken/not_json"), nullptr);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "not a JSON object template"));
  EXPECT_EQ(engine::Resources::loadTemplate("Broken/absent"), nullptr);
}

TEST_F(TemplateTest, AValueOfTheWrongTypeIsLoggedWithItsPlaceAndTheTemplateIsNotLoaded) {
  // Each pair holds a template text and the JSON pointer expected in the error, with array
  // positions counted from 0. Numbers are not converted to fit: 2.5 and true are both refused for
  // the integer speed. The last case puts the fault two levels down, so the pointer must gather
  // the whole path through the children.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": 5})", "#/name"},
      {R"({"tag": ["a"]})", "#/tag"},
      {R"({"active": 1})", "#/active"},
      {R"({"position": "up"})", "#/position"},
      {R"({"scale": [1, "2"]})", "#/scale"},
      {R"({"components": {}})", "#/components"},
      {R"({"components": [3]})", "#/components/0"},
      {R"({"components": [{"type": 5}]})", "#/components/0/type"},
      {R"({"components": [{"type": "Mover", "speed": "fast"}]})", "#/components/0/speed"},
      {R"({"components": [{"type": "Mover", "speed": 2.5}]})", "#/components/0/speed"},
      {R"({"components": [{"type": "Mover", "speed": true}]})", "#/components/0/speed"},
      {R"({"components": [{"type": "Mover", "eyes": 1}]})", "#/components/0/eyes"},
      {R"({"components": [{"type": "Mover", "listenEvents": "Play"}]})", "#/components/0/listenEvents"},
      {R"({"components": [{"type": "Tag", "label": null}]})", "#/components/0/label"},
      {R"({"children": [3]})", "#/children/0"},
      {R"({"children": [{"template": 7}]})", "#/children/0/template"},
      {R"({"children": [{"name": "Head", "children": [{"rotation": "left"}]}]})", "#/children/0/children/0/rotation"},
  };
  for (const auto& [text, pointer] : cases) {
    // A fresh capture for each case keeps an error from an earlier text from satisfying this one,
    // as several cases share the same pointer.
    LogCapture capture;
    EXPECT_EQ(engine::Template::parse(text, "Broken/typed.json"), nullptr) << text;
    EXPECT_TRUE(capture.contains(LogLevel::Error, std::string("Broken/typed.json") + pointer)) << text;
  }
}

TEST_F(TemplateTest, AFolderLoadsWithoutItsTemplatesOfTheWrongType) {
  LogCapture capture;
  auto loaded = engine::Resources::loadTemplates("Broken");
  // One bad file does not stop the rest of the folder from loading. The template with unknown
  // names survives, while the one with a value of the wrong type is left out.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->source(), "Broken/bad_fields.json");
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Broken/wrong_type.json#/name"));
  EXPECT_EQ(engine::Resources::loadTemplate("Broken/wrong_type"), nullptr) << "asked for again, still not loaded";
}

TEST_F(TemplateTest, ATemplateMadeInCodeKeepsTheDefaultOfAValueOfTheWrongType) {
  LogCapture capture;
  // The constructor cannot return null as parse does, so the fault is reported through wellTyped
  // and the log, and the object is still usable with speed 3.
  engine::Template made(nlohmann::json::parse(R"({"components": [{"type": "Mover", "speed": "fast"}]})"), "made",
                        "code");
  EXPECT_FALSE(made.wellTyped());
  EXPECT_EQ(made.instantiate()->getComponent<Mover>()->speed, 3);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "code#/components/0/speed"));
}

TEST_F(TemplateTest, FoldersLoadSortedAndLookupsIgnoreCase) {
  // The folder is asked for in lower case here and in upper case below, while other tests spell it
  // "Creatures". The result is sorted, so Bat comes before Goblin.
  auto all = engine::Resources::loadTemplates("creatures");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "forest_Bat");
  EXPECT_EQ(all[1]->name(), "forest_Goblin");
  EXPECT_TRUE(engine::Resources::loadTemplate("CREATURES/Goblin"));
}

TEST_F(TemplateTest, FindOrAddByClassName) {
  Object* o = Object::create("o");
  auto& registry = engine::ComponentRegistry::instance();
  auto* first = registry.findOrAdd(*o, "Tag");
  // A second call with the same class returns the existing component, which is why the object ends
  // with one component and not two.
  EXPECT_EQ(registry.findOrAdd(*o, "Tag"), first);
  LogCapture capture;
  EXPECT_EQ(registry.findOrAdd(*o, "Nonexistent"), nullptr);
  EXPECT_EQ(o->components().size(), 1u);
}

}  // namespace
