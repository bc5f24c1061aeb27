/*
 * Builds hero templates with a box requirement and checks when it counts as unlocked, both on an
 * instantiated object and straight from the template. Box unlocks are saved to the fixture's
 * temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "services/RequireBox.h"
#include "services/ServicesComponents.h"
#include "services/save/BoxesSaveHelper.h"
#include "support/TempDataFolder.h"

using services::BoxesSaveHelper;
using services::UnlockableCondition;

namespace {

// The text is put inside the components array as it is, so an empty string gives a template with
// no components.
std::shared_ptr<engine::Template> heroTemplate(const std::string& components) {
  return engine::Template::parse(
      R"({"name": "village_FireMage", "components": [)" + components + "]}", "test hero");
}

class UnlockableConditionTest : public ::testing::Test {
 protected:
  void SetUp() override { services::registerServicesComponents(); }
  testsupport::TempDataFolder folder;
  engine::Runtime runtime;
};

TEST_F(UnlockableConditionTest, ATemplateCarriesItsConditionOnTheObjectItMakes) {
  auto tpl = heroTemplate(R"({"type": "RequireBox", "boxRequired": "Village"})");
  ASSERT_TRUE(tpl);
  engine::Object* hero = tpl->instantiate();
  // The component is looked up by its base type, which finds the RequireBox.
  auto* condition = hero->getComponent<UnlockableCondition>();
  ASSERT_NE(condition, nullptr);
  EXPECT_FALSE(condition->IsUnlocked());
  BoxesSaveHelper::Unlock("Village");  // holds at once, without a restart
  EXPECT_TRUE(condition->IsUnlocked());
}

TEST_F(UnlockableConditionTest, AFreeBoxHoldsOnANewInstallation) {
  for (const char* box : {"Base", "Forest"}) {
    auto tpl = heroTemplate(std::string(R"({"type": "RequireBox", "boxRequired": ")") + box + "\"}");
    // The condition comes from the template alone, with no object made.
    auto condition = UnlockableCondition::Of(*tpl);
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->IsUnlocked()) << box;
  }
  EXPECT_FALSE(UnlockableCondition::Of(*heroTemplate(R"({"type": "RequireBox", "boxRequired": "Mine"})"))
                   ->IsUnlocked());
}

TEST_F(UnlockableConditionTest, ATemplateWithoutAConditionHasNone) {
  EXPECT_EQ(UnlockableCondition::Of(*heroTemplate("")), nullptr);
  // An unknown component type still leaves a usable template; it just brings no condition.
  EXPECT_EQ(UnlockableCondition::Of(*heroTemplate(R"({"type": "NotAComponent"})")), nullptr);
}

}  // namespace
