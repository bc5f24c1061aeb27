#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/drawing/CameraView.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/SpriteTable.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Draws a DrawList with an SDL renderer (a window's, or the software one of the headless back
// end). Sprites are glyphs of the colour emoji font; texts are set in DejaVu Sans. A sprite
// whose id is not in the table, or whose glyph the font lacks, is logged once and drawn as a
// magenta placeholder square. Glyph and text images are cached as textures.
class SdlPainter {
 public:
  static constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  static constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlPainter(SDL_Renderer* renderer, const SpriteTable& sprites = SpriteTable::shared());
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Clears to the view's background and draws every item, back to front.
  void draw(const DrawList& list, const CameraView& view);

  std::size_t cachedTextures() const { return glyphs_.size() + texts_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
  };
  struct Box {
    float x, y, w, h;  // top-left corner and size, in pixels
  };

  Box screenBox(const DrawItem& item, const CameraView& view, float extraScale) const;
  void drawSprite(const DrawItem& item, const CameraView& view);
  void drawText(const DrawItem& item, const CameraView& view);
  void drawQuad(const DrawItem& item, const CameraView& view);
  void drawLine(const DrawItem& item, const CameraView& view);
  void drawPlaceholder(const Box& box, float alpha);
  static bool clipToBox(Vec2 clip, const Box& box, bool flipX, bool flipY, SDL_FRect& dest, SDL_Rect& source);
  const Cached* glyph(const std::string& utf8);
  const Cached* text(const std::string& utf8, int pointSize);
  TTF_Font* textFont(int pointSize);
  void evictUnusedTexts();

  SDL_Renderer* renderer_;
  const SpriteTable& sprites_;
  TTF_Font* emojiFont_ = nullptr;
  std::map<int, TTF_Font*> textFonts_;
  std::map<std::string, Cached> glyphs_;
  std::map<std::pair<std::string, int>, Cached> texts_;
  std::set<std::string> reportedGlyphs_;
  bool reportedTextFont_ = false;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
