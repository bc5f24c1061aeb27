/*
 * Renders scenes and hand-made draw lists into an image in memory, then reads single pixels back
 * to check colours, stacking and placeholders. Sprite ids are resolved through the shared sprite
 * table, which the fixture fills with three test entries and afterwards reloads from the content,
 * since it outlives the test. One path goes from a runtime through its camera to pixels and a PNG
 * file; the other passes a list and a camera view straight to the renderer. Expected pixel
 * positions follow from a view of size 2 on 960 pixels of height.
 */
#include <gtest/gtest.h>

#include <set>

#include <SDL_image.h>

#include "engine/drawing/Camera.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/SpriteTable.h"
#include "engine/drawing/TextRenderer.h"
#include "support/TempDataFolder.h"

using engine::DrawItem;
using engine::DrawKind;
using engine::HeadlessRenderer;
using engine::Rgba8;

namespace {

// The colour of the placeholder, drawn for a sprite id that is not in the table and for a glyph
// that cannot be drawn.
constexpr Rgba8 kMagenta{255, 0, 255, 255};

class HeadlessRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SpriteTable::shared().load(R"({
      "tree": { "glyph": "🌲" },
      "tile": { "glyph": "⬜", "tint": "#ff0000" },
      "letter": { "glyph": "A" } })",
                                       "test sprites");
  }
  void TearDown() override {
    engine::SpriteTable::shared().reloadFromContent();
    engine::Camera::setScreenSize(540, 960);
  }
  // A camera of size 2 on 540 x 960: 240 pixels a unit, the origin at (270, 480).
  void addCamera() {
    auto* camera = engine::Object::create("camera")->addComponent<engine::Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = {0, 0, 0.2f, 1};
  }
  engine::SpriteRenderer* addSprite(const std::string& id, engine::Vec3 at, const std::string& layer = "Element") {
    auto* object = engine::Object::create(id);
    object->localPosition = at;
    auto* r = object->addComponent<engine::SpriteRenderer>();
    r->sprite = id;
    r->sortingLayerName = layer;
    return r;
  }
  // Samples every third pixel in both directions, which is enough for a rough count. Alpha is left
  // out of the packed value, so colours that differ only in alpha count as one.
  static int distinctColours(const HeadlessRenderer& image) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) {
        Rgba8 p = image.pixel(x, y);
        seen.insert(p.r << 16 | p.g << 8 | p.b);
      }
    return static_cast<int>(seen.size());
  }
  engine::Runtime runtime;
};

TEST_F(HeadlessRendererTest, DrawsASceneOfGlyphsTextAndPlaceholdersToPng) {
  addCamera();
  // One unit up is 240 pixels up from the middle, so this sprite is centred on pixel (270, 240).
  addSprite("tree", {0, 1, 0});
  // Half a unit left and one down: 270 - 120 = 150 and 480 + 240 = 720.
  addSprite("tile", {-0.5f, -1, 0}, "Ground");
  addSprite("ghost", {0.5f, -1, 0});  // not in the table
  auto* label = engine::Object::create("label")->addComponent<engine::TextRenderer>();
  label->text = "Lvl. 12";
  label->size = 0.3f;
  label->sortingLayerName = "TopUI";
  label->object()->localPosition = {0, -1.7f, 0};

  engine::LogCapture log;
  HeadlessRenderer image;
  ASSERT_TRUE(image.ok());
  image.drawScene(runtime);
  // The second pass meets the missing sprite again, so the error count below shows that it is
  // reported once and not once per frame.
  image.drawScene(runtime);

  // The blue of 0.2 becomes 0.2 * 255 = 51.
  EXPECT_EQ(image.pixel(5, 5), (Rgba8{0, 0, 51, 255})) << "the camera's background";
  Rgba8 tree = image.pixel(270, 240);
  EXPECT_GT(tree.g, tree.r) << "a green pine tree in the middle of the upper half";
  Rgba8 tile = image.pixel(150, 720);
  EXPECT_GT(tile.r, 150);
  EXPECT_LT(tile.g, 60) << "the white square tinted red";
  EXPECT_EQ(image.pixel(390, 720), kMagenta) << "a missing sprite shows as a placeholder";
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "and is reported once";
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ghost"));
  EXPECT_GT(distinctColours(image), 50) << "anti-aliased glyphs and text";

  testsupport::TempDataFolder folder;
  std::string path = (folder.path() / "frame.png").string();
  ASSERT_TRUE(image.savePng(path));
  // Reading the file back with SDL_image proves that it is a real picture of the full size.
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, 540);
  EXPECT_EQ(back->h, 960);
  SDL_FreeSurface(back);
  // A folder that does not exist makes saving return false.
  EXPECT_FALSE(image.savePng((folder.path() / "no/such/folder/frame.png").string()));
}

TEST_F(HeadlessRendererTest, LaterItemsCoverEarlierOnesAndMissingGlyphsArePlaceholders) {
  engine::DrawList list;
  DrawItem under;
  under.kind = DrawKind::Quad;
  under.color = {0, 0, 1, 1};
  under.size = {2, 2};
  DrawItem over = under;
  over.color = {1, 0, 0, 0.5f};
  over.layer = 3;
  DrawItem letter;
  letter.kind = DrawKind::Sprite;
  letter.sprite = "letter";
  // At 240 pixels a unit, (1, 1) lies at pixel (510, 240), where the placeholder is looked for.
  letter.center = {1, 1};
  DrawItem screenQuad;  // interface items are in pixels
  screenQuad.kind = DrawKind::Quad;
  screenQuad.space = engine::DrawSpace::Screen;
  screenQuad.center = {20, 20};
  screenQuad.size = {10, 10};
  screenQuad.layer = 8;
  // Added before the quad it has to cover, so the right picture depends on the sort by layer.
  list.add(over);
  list.add(under);
  list.add(letter);
  list.add(screenQuad);
  list.sort();

  engine::LogCapture log;
  engine::CameraView view;
  view.orthographicSize = 2;
  HeadlessRenderer image(540, 960);
  image.draw(list, view);
  Rgba8 mixed = image.pixel(270, 480);
  // Half of red is 255 * 0.5 = 127.5, and the blue below keeps the other half; the tolerance of 2
  // leaves room for rounding.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2) << "half-transparent red over blue";
  EXPECT_EQ(image.pixel(270 + 240, 480 - 240), kMagenta);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no glyph \"A\""));
  // No colour was set on this quad, so it shows the default white, unblended.
  EXPECT_EQ(image.pixel(20, 20), (Rgba8{255, 255, 255, 255}));
}

}  // namespace
