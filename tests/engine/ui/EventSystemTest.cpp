/*
 * Sends taps, drags and mouse events through the event system and checks which element answers.
 * The fixture supplies canvases and nodes, the harness queues input and steps frames, and clicks
 * are counted through pointers to locals of each test. Most tests aim at the middle of the window,
 * where a node without a position of its own lies. Further tests cover what a raycast may still
 * find after a change, and a zone of the interface that shields the game board.
 */
#include "engine/ui/EventSystem.h"

#include <functional>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/base/Log.h"
#include "engine/input/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NoClickZone.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiHarness.h"

namespace {

using engine::Input;
using engine::Vec2;

class EventSystemTest : public testsupport::UiFixture {
 protected:
  // Runs after the base class has set up the runtime; without this component nothing would turn
  // the queued input into clicks.
  EventSystemTest() { engine::Object::create("EventSystem")->addComponent<engine::ui::EventSystem>(); }

  // A button under a canvas that counts its clicks.
  engine::ui::Button* button(engine::Object* parent, const std::string& name, int* clicks, Vec2 size = {100, 60}) {
    engine::Object* o = node(name, parent, size);
    // The graphic is what a raycast hits; the button on the same node then takes the click.
    o->addComponent<engine::ui::Image>();
    auto* b = o->addComponent<engine::ui::Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Steps after each event, so that a press, a move and a release fall in separate frames.
  void mouse(Vec2 at, Input::Event event) {
    Input::queueMouse(at, event);
    harness.step();
  }

  engine::ui::UiHarness harness{runtime};
  // The middle of a window of 540 by 960.
  const Vec2 center{270, 480};
};

TEST_F(EventSystemTest, ATapReachesOnlyTheFrontScreen) {
  int back = 0, front = 0;
  // Both buttons lie at the same place, so only the canvas order, 501 over 500, decides between
  // them.
  button(canvas("Back", 500), "Button", &back);
  button(canvas("Front", 501), "Button", &front);
  harness.tapAt(center);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
}

TEST_F(EventSystemTest, AGraphicThatStopsTapsShieldsButtonsUnderIt) {
  int clicks = 0;
  button(canvas("Back", 500), "Button", &clicks);
  // Covers the whole screen and has no button: a graphic takes the tap even when it has no use for
  // it.
  engine::Object* shade = node("Shade", canvas("Front", 501), {540, 960});
  auto* image = shade->addComponent<engine::ui::Image>();
  harness.tapAt(center);
  EXPECT_EQ(clicks, 0);
  image->raycastTarget = false;
  harness.tapAt(center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ATapFindsAGraphicOnlyWhileItIsShownAndAgainOnceItIsBack) {
  engine::Object* screen = canvas("Screen", 500);
  engine::Object* panel = node("Panel", screen, {540, 960});
  engine::Object* shade = node("Shade", panel, {540, 960});
  auto* image = shade->addComponent<engine::ui::Image>();
  // Asks the raycast directly, with no frame stepped after a change, so each change has to count
  // at once.
  const auto hit = [&] { return engine::ui::EventSystem::raycast(runtime, center) == image; };
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool hit;
  };
  // The steps build on one another, each starting from the state the last one left, so their order
  // cannot be changed.
  const std::vector<Step> steps = {
      {"shown", [] {}, true},
      {"disabled", [&] { image->setEnabled(false); }, false},
      {"enabled again", [&] { image->setEnabled(true); }, true},
      {"its parent inactive", [&] { panel->setActive(false); }, false},
      {"its parent active again", [&] { panel->setActive(true); }, true},
      {"moved out of its canvas", [&] { panel->setParent(nullptr); }, false},
      {"back in it", [&] { panel->setParent(screen); }, true},
      {"its parent to be destroyed", [&] { panel->destroy(); }, false},
  };
  for (const Step& step : steps) {
    step.apply();
    EXPECT_EQ(hit(), step.hit) << step.change;
  }
  // Until now the panel was only marked for destruction. Afterwards image points to an object that
  // is gone, which is why the result is compared with nullptr and not through hit().
  runtime.destroyPending();
  EXPECT_EQ(engine::ui::EventSystem::raycast(runtime, center), nullptr);
}

TEST_F(EventSystemTest, AClickComesOnReleaseOverTheSameButton) {
  int clicks = 0, other = 0;
  engine::Object* root = canvas("Canvas");
  button(root, "Button", &clicks);
  // Positions count upwards from the middle while pixels count downwards: 200 units up is pixel
  // row 480 - 200 = 280, used for the release below.
  rect(button(root, "Other", &other)->object())->anchoredPosition = {0, 200};
  mouse(center, Input::Event::Down);
  // A frame with the button held down, to show that pressing alone is no click.
  harness.step();
  EXPECT_EQ(clicks, 0);
  mouse(center, Input::Event::Up);
  harness.step();
  EXPECT_EQ(clicks, 1);

  mouse(center, Input::Event::Down);
  mouse({270, 280}, Input::Event::Up);  // released over the other button
  harness.step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(EventSystemTest, ButtonsThatCannotBePressedOrHaveLostTheirHandlersDoNothing) {
  int clicks = 0;
  auto* b = button(canvas("Canvas"), "Button", &clicks);
  b->interactable = false;
  harness.tapAt(center);
  EXPECT_EQ(clicks, 0);
  b->interactable = true;
  b->RemoveAllListeners();
  harness.tapAt(center);
  EXPECT_EQ(clicks, 0);
  // Tells a removed listener from one that merely was not called.
  EXPECT_EQ(b->listenerCount(), 0u);
}

TEST_F(EventSystemTest, AToggleFlipsOnTapAndTellsOnlyWhenAsked) {
  engine::Object* o = node("Toggle", canvas("Canvas"), {80, 80});
  o->addComponent<engine::ui::Image>();
  engine::Object* mark = node("Check", o, {40, 40});
  auto* toggle = o->addComponent<engine::ui::Toggle>();
  toggle->graphic.object = mark;
  std::vector<bool> heard;
  toggle->AddListener([&](bool on) { heard.push_back(on); });
  harness.tapAt(center);
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(mark->activeSelf());
  // Changes the state and the check mark but leaves the listener out, so heard gets one entry from
  // the tap and one from the last call.
  toggle->setIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->activeSelf());
  toggle->setIsOn(false);  // no change, nothing to tell
  toggle->setIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(EventSystemTest, ADragScrollsTheContentAndIsNoClick) {
  engine::Object* view = node("View", canvas("Canvas"), {540, 300});
  view->addComponent<engine::ui::Image>();
  auto* scroll = view->addComponent<engine::ui::ScrollRect>();
  // Twice as wide as the view, which leaves room to scroll.
  engine::Object* content = node("Content", view, {1080, 300});
  scroll->content.object = content;
  int clicks = 0, begins = 0, ends = 0;
  button(content, "Page", &clicks);
  scroll->OnBeginDrag.connect([&] { ++begins; });
  scroll->OnEndDrag.connect([&] { ++ends; });
  engine::Camera::setScreenSize(1080, 1920);  // two pixels a unit
  const Vec2 start{540, 960};
  mouse(start, Input::Event::Down);
  // 30 pixels are enough for the press to become a drag.
  mouse({start.x - 30, start.y}, Input::Event::Move);
  EXPECT_TRUE(scroll->isDragging());
  mouse({start.x - 120, start.y}, Input::Event::Move);
  mouse({start.x - 120, start.y}, Input::Event::Up);
  harness.step();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(scroll->isDragging());
  // The pointer went 120 pixels to the left, which at two pixels a unit is 60 units.
  EXPECT_FLOAT_EQ(scroll->contentPosition(), -60);
  // The content follows the pointer, so the release is still over the button that was pressed; it
  // is the drag that keeps it from being a click.
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ANoClickZoneKeepsATapOffTheBoard) {
  engine::Object* cameraObject = engine::Object::create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->localPosition = {0, 0, -10};
  cameraObject->addComponent<engine::Camera>();
  engine::Object* board = engine::Object::create("Square");
  board->addComponent<engine::BoxCollider2D>()->size = {20, 20};
  // Anchored from the left to the right edge at the top, with its pivot on its upper side: a strip
  // 100 units high across the screen. Row 50 lies inside it, row 150 below it.
  engine::Object* bar = node("TopBar", canvas("HUD"), {0, 100}, {0, 1});
  rect(bar)->anchorMax = {1, 1};
  rect(bar)->pivot = {0.5f, 1};
  bar->addComponent<engine::ui::NoClickZone>();
  // Gives the zone a frame to take its place before the first query.
  harness.step();

  // Goes from a pixel to the world point under it and returns the tag of the first collider there.
  // "none" keeps a miss apart from the board, whose tag is empty.
  auto frontTagAt = [&](Vec2 pixel) {
    const engine::Vec3 world = engine::Camera::main()->screenToWorld(pixel);
    const auto hits = engine::Physics2D::overlapPoint({world.x, world.y});
    return hits.empty() ? std::string("none") : hits.front()->object()->tag;
  };
  EXPECT_EQ(frontTagAt({270, 50}), engine::ui::NoClickZone::kTag);
  EXPECT_EQ(frontTagAt({270, 150}), "");  // the board's square
  engine::Camera::setScreenSize(540, 1125);  // a taller window: the bar stays at the top
  // The bar's place in the world depends on the window, so it has to be brought up to date before
  // asking again.
  harness.step();
  EXPECT_EQ(frontTagAt({270, 50}), engine::ui::NoClickZone::kTag);
  EXPECT_EQ(frontTagAt({270, 150}), "");
}

TEST_F(EventSystemTest, TheHarnessFindsAndTapsNodesByPath) {
  int clicks = 0;
  engine::Object* panel = node("Panel", canvas("Screen"), {300, 300});
  button(panel, "Ok", &clicks);
  EXPECT_EQ(harness.find("Screen/Panel/Ok"), panel->findChild("Ok"));
  // Steps the frames it needs by itself: the click is counted as soon as it returns.
  EXPECT_TRUE(harness.tap("Screen/Panel/Ok"));
  EXPECT_EQ(clicks, 1);
  engine::LogCapture log;
  // A path that leads nowhere gives false and an error naming it, so a mistyped path in a test can
  // be told from a button that did not answer.
  EXPECT_FALSE(harness.tap("Screen/Panel/Missing"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Screen/Panel/Missing"));
}

}  // namespace
