// Floating texts over the pack's game board: a blow's amount rises in red and fades away.
#include <gtest/gtest.h>

#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/ui/UiHarness.h"
#include "interface/GameComponents.h"
#include "interface/HudHooks.h"
#include "interface/TextInGame.h"
#include "interface/TextInGameManager.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "support/TempDataFolder.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/health/HealthHooks.h"
#include "world/health/IsAlive.h"

namespace {

// Adds one lookup to the scene fixture; harness, runtime and driver come from the base class.
class FloatingTextTest : public testsupport::PackHudScene {
 protected:
  // Searches the scene afresh at each call. A text whose destruction is already requested is left
  // out, so it counts as gone in the frame it ends, even while its object still hangs under the
  // holder. A missing holder also gives an empty list.
  std::vector<interface::TextInGame*> Texts() const {
    std::vector<interface::TextInGame*> found;
    if (engine::Object* holder = harness.find("Game/FloatingTexts"))
      for (engine::Object* child : holder->children())
        if (auto* text = child->getComponent<interface::TextInGame>(); text && !child->destroyRequested()) found.push_back(text);
    return found;
  }
};

TEST_F(FloatingTextTest, ABlowShowsItsAmountInRedThatRisesFadesAndIsGoneAfter85Frames) {
  turn::GameController* game = testsupport::StartPackGame(runtime, driver, 10.0);
  ASSERT_NE(game, nullptr);
  world::InGameEntity* hero = game->Hero();
  auto* health = hero->object()->getComponent<world::IsAlive>();
  ASSERT_NE(health, nullptr);
  // Read before the blow, as the reference for the rise checked later.
  const float startHeight = hero->object()->worldPosition().y;

  health->TakeDamage(world::DamageObject::Create(nullptr, 1, "Physical"));
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  engine::TextRenderer* label = texts.front()->Text();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "1");
  EXPECT_NEAR(label->color.r, 1.0f, 1e-3);
  EXPECT_NEAR(label->color.g, 50 / 255.0f, 1e-3);

  engine::Object* floating = texts.front()->object();
  // A copy, taken before the first step, because localScale itself changes as the text swells. The
  // later checks are relative to it, so they hold whatever size the template has.
  const engine::Vec3 scale = floating->localScale;
  // The steps add up: 1, then 9, 43, 84 and finally 85 frames. Changing one of them shifts every
  // check below it.
  driver.step(1);
  EXPECT_NEAR(label->color.a, 1.0f, 1e-3) << "the first frame is fully opaque";
  driver.step(8);
  EXPECT_GT(floating->localScale.x, 1.5f * scale.x) << "it swells towards twice its size";
  driver.step(34);
  EXPECT_LT(label->color.a, 0.6f);
  EXPECT_GT(texts.front()->object()->worldPosition().y, startHeight) << "the text rises";
  driver.step(41);
  EXPECT_EQ(Texts().size(), 1u) << "84 frames in, the text is still there";
  EXPECT_NEAR(floating->localScale.x, scale.x, 1e-4) << "and back to its size after a second";
  // From here on only Texts() is asked, since label and floating point into the object that is
  // ending.
  driver.step(1);
  EXPECT_TRUE(Texts().empty()) << "the 85th frame is its last";
}

TEST_F(FloatingTextTest, WithoutItsTemplateTheManagerLogsAndShowsNothing) {
  ASSERT_NE(testsupport::StartPackGame(runtime, driver, 10.0), nullptr);
  engine::Object* holder = harness.find("Game/FloatingTexts");
  ASSERT_NE(holder, nullptr);
  // The path is changed after the scene has started, so the manager has to look it up when a text
  // is shown.
  holder->getComponent<interface::TextInGameManager>()->floatingText = "Base/Parts/NoSuchText";
  // Has to exist before the hook is called, or the error would not be captured.
  engine::LogCapture log;
  world::HealthHooks::instance().showFloatingText("Miss!", {0, 0, 0}, {255, 255, 255, 255}, 1);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Base/Parts/NoSuchText"));
}

}  // namespace
