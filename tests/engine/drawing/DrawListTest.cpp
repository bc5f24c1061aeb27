/*
 * Builds draw lists from small scenes and checks what gets into them, in which order and with
 * which values. A test creates objects in the fixture's runtime, sets the fields of their drawing
 * components and calls DrawList::build, which reads the scene as it stands at that moment; no
 * frame has to run in between. Sorting goes by layer, then by order within the layer, then by
 * creation. The hash of a list stands for its contents, so two builds of an unchanged scene must
 * agree.
 */
#include <gtest/gtest.h>

#include "engine/drawing/DrawList.h"
#include "engine/objects/EngineComponents.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "engine/drawing/TextRenderer.h"

using engine::DrawList;
using engine::Object;
using engine::SpriteRenderer;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // The id serves both as the object's name and as the sprite, so the lists of names below tell
  // which object was drawn.
  SpriteRenderer* sprite(const std::string& id, const std::string& layer, int order, Object* parent = nullptr) {
    auto* r = Object::create(id, parent)->addComponent<SpriteRenderer>();
    r->sprite = id;
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  std::vector<std::string> drawnSprites() const {
    std::vector<std::string> ids;
    auto list = DrawList::build(runtime);
    // Text items carry no sprite id, so their text stands in for it.
    for (const auto& item : list.items()) ids.push_back(item.sprite.empty() ? item.text : item.sprite);
    return ids;
  }
  engine::Runtime runtime;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenCreation) {
  sprite("hero", "Character", 35);
  sprite("loot", "Loot", 0);
  sprite("tree", "Element", 70);
  sprite("rock", "Element", 34);
  sprite("grass", "Element", 34);  // same layer and order as the rock: drawn after it
  // The layer outweighs the order: even 1000 on Default comes before 34 on Element.
  sprite("floor", "Default", 1000);
  EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"floor", "rock", "grass", "tree", "hero", "loot"}));
}

TEST_F(DrawListTest, LeavesOutWhatIsHiddenDisabledInactiveOrBeingDestroyed) {
  sprite("shown", "Default", 0);
  sprite("invisible", "Default", 0)->visible = false;
  sprite("disabled", "Default", 0)->setEnabled(false);
  Object* inactive = Object::create("inactiveParent");
  // This sprite is itself active and enabled; its parent alone keeps it out of the list.
  sprite("underInactive", "Default", 0, inactive);
  inactive->setActive(false);
  // The object still exists here, since no frame has ended, but it must already be left out.
  sprite("destroyed", "Default", 0)->object()->destroy();
  sprite("", "Default", 0);  // no sprite id: nothing to draw
  EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, ItemsFollowTheWorldTransform) {
  Object* board = Object::create("board");
  board->localPosition = {1, 2, 0};
  board->localScale = {0.5f, 0.5f, 1};
  auto* tree = sprite("tree", "Element", 0, board);
  tree->object()->localPosition = {2, -2, 0};
  tree->flipX = true;
  tree->color = {1, 0, 0, 0.5f};
  auto* label = Object::create("label", board)->addComponent<engine::TextRenderer>();
  label->text = "12";
  label->size = 0.4f;
  // A later layer than the tree's, which fixes the label as item 1 and the tree as item 0.
  label->sortingLayerName = "TopUI";

  auto list = DrawList::build(runtime);
  ASSERT_EQ(list.size(), 2u);
  const auto& t = list.items()[0];
  EXPECT_EQ(t.kind, engine::DrawKind::Sprite);
  // The board's scale applies before its position: 1 + 0.5 * 2 = 2 and 2 + 0.5 * -2 = 1.
  EXPECT_EQ(t.center, (engine::Vec2{2, 1}));
  EXPECT_EQ(t.size, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(t.flipX);
  EXPECT_EQ(t.color, (engine::Color{1, 0, 0, 0.5f}));
  const auto& text = list.items()[1];
  EXPECT_EQ(text.kind, engine::DrawKind::Text);
  EXPECT_EQ(text.text, "12");
  // The text height shrinks with the board too: 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(text.size.y, 0.2f);
}

TEST_F(DrawListTest, HashChangesWithWhatIsDrawnAndOnlyThen) {
  auto* hero = sprite("hero", "Character", 0);
  auto still = DrawList::build(runtime).hash();
  EXPECT_EQ(DrawList::build(runtime).hash(), still);

  // Each change below is compared with the hash just before it, so position, colour and sprite
  // must each count on their own.
  hero->object()->localPosition.x += 0.01f;
  auto moved = DrawList::build(runtime).hash();
  EXPECT_NE(moved, still);
  hero->color.a = 0.9f;
  auto faded = DrawList::build(runtime).hash();
  EXPECT_NE(faded, moved);
  hero->sprite = "ghost";
  EXPECT_NE(DrawList::build(runtime).hash(), faded);
}

TEST_F(DrawListTest, UnknownLayerIsLoggedOnceAndDrawsAsDefault) {
  engine::LogCapture log;
  sprite("a", "Nowhere", 5);
  sprite("b", "Ground", 0);
  auto first = DrawList::build(runtime);
  DrawList::build(runtime);
  // Sprite "a" has the higher order, 5 against 0, so it can come first only because its layer
  // falls back to Default, which lies below Ground.
  EXPECT_EQ(first.items()[0].sprite, "a");
  EXPECT_EQ(first.items()[0].layer, 0);
  // Two builds met the unknown name, yet there is one error.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(DrawListTest, TemplatesNameTheDrawingComponentsAndTheirFields) {
  // The template refers to components by type name, so the types are registered before it is
  // parsed and instantiated.
  engine::registerEngineComponents();
  auto tpl = engine::Template::parse(R"({ "name": "chest", "components": [
      { "type": "SpriteRenderer", "sprite": "base_Chest", "color": "#ff000080", "flipX": true,
        "sortingLayerName": "Element", "sortingOrder": 7 },
      { "type": "BoxCollider2D", "size": [2, 1] } ],
    "children": [ { "name": "Count", "components": [
      { "type": "TextRenderer", "text": "3", "sortingLayerName": "TopUI", "size": 0.3 } ] } ] })",
                                     "chest.json");
  ASSERT_TRUE(tpl);
  engine::LogCapture log;
  Object* chest = tpl->instantiate();
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  auto* r = chest->getComponent<SpriteRenderer>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sprite, "base_Chest");
  EXPECT_EQ(r->sortingLayerName, "Element");
  EXPECT_EQ(r->sortingOrder, 7);
  EXPECT_TRUE(r->flipX);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(r->color.a, 0.5f, 0.01f);
  EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"base_Chest", "3"}));
}

}  // namespace
