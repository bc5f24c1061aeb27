// The full 6 x 8 board the drawing benchmarks show (squares, things on them and a label on
// each), as a scene of our engine and as a bare SDL program drawing the same.
#pragma once
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/Object.h"
#include "engine/window/SdlPainter.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"

namespace benchboard {

constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Half the height of the view in units: 960 pixels span 10 units, which leaves one unit free above
// and below the 8 rows.
constexpr float kCameraSize = 5;  // 96 pixels a unit
// Runs parallel to kThingGlyphs, entry by entry. buildBoard wraps its index with a literal 5, so a
// change in length must be made in both lists and there.
inline const char* const kThings[] = {"forest_PineTree", "forest_Oak", "base_Rock", "base_Chest", "forest_Bush"};
inline const char* const kThingGlyphs[] = {"🌲", "🌳", "🪨", "🧰", "🌿"};
inline const char* const kSquareGlyph = "⬜";
inline const SDL_Color kSquareTint{0x6f, 0x8f, 0x4f, 255};

// Centres the board on the origin: columns run from -2.5 to 2.5 and rows from -3.5 to 3.5, one
// unit apart.
inline engine::Vec3 squareCenter(int column, int row) { return {column - 2.5f, row - 3.5f, 0}; }

// Returns nothing, so callers reach the objects through the runtime; the window benchmark looks
// one up by the name "square".
inline void buildBoard() {
  auto* camera = engine::Object::create("camera")->addComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      auto* square = engine::Object::create("square");
      square->localPosition = squareCenter(column, row);
      // The thing and the label are children of the square and shrink with it: the label's 0.3
      // offset and size come to 0.3 * 0.9 = 0.27, the number BareBoard::draw uses directly.
      square->localScale = {0.9f, 0.9f, 1};
      auto* ground = square->addComponent<engine::SpriteRenderer>();
      ground->sprite = "Square";
      ground->sortingLayerName = "Ground";
      auto* thing = engine::Object::create("thing", square)->addComponent<engine::SpriteRenderer>();
      // Squares are numbered row by row and the five things repeat: row 1, column 2 is square 8,
      // and 8 % 5 = 3 gives base_Chest.
      thing->sprite = kThings[(row * kColumns + column) % 5];
      thing->sortingLayerName = "Element";
      thing->sortingOrder = 10 * row + 1;
      auto* label = engine::Object::create("label", square);
      label->localPosition = {0.3f, -0.3f, 0};
      auto* text = label->addComponent<engine::TextRenderer>();
      text->text = std::to_string(row * kColumns + column);
      text->size = 0.3f;
      text->sortingLayerName = "TopUI";
    }
}

// A bare SDL program: the same glyphs and labels made into textures once, then copied.
// It draws into an image unless given a window's renderer.
class BareBoard {
 public:
  // Without a renderer it makes its own over a surface in memory. A renderer passed in stays the
  // caller's and must outlive this object, because the destructor still destroys textures that
  // belong to it.
  explicit BareBoard(SDL_Renderer* windowRenderer = nullptr) : renderer_(windowRenderer) {
    TTF_Init();
    if (!renderer_) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      ownsRenderer_ = true;
    }
    // The fonts are needed only while the textures are made, so both are closed at the end of the
    // constructor.
    TTF_Font* emoji = TTF_OpenFont(engine::SdlPainter::kEmojiFontPath, 109);
    TTF_Font* text = TTF_OpenFont(engine::SdlPainter::kTextFontPath, 32);
    SDL_Color white{255, 255, 255, 255};
    square_ = texture(TTF_RenderUTF8_Blended(emoji, kSquareGlyph, white));
    // The tint multiplies the texture's colours. The glyph is rendered white so that its
    // full-strength pixels come out as exactly the tint.
    SDL_SetTextureColorMod(square_, kSquareTint.r, kSquareTint.g, kSquareTint.b);
    for (const char* glyph : kThingGlyphs) things_.push_back(texture(TTF_RenderUTF8_Blended(emoji, glyph, white)));
    for (int i = 0; i < kRows * kColumns; ++i)
      labels_.push_back(texture(TTF_RenderUTF8_Blended(text, std::to_string(i).c_str(), white)));
    TTF_CloseFont(emoji);
    TTF_CloseFont(text);
  }
  // Order matters: textures go before the renderer they belong to, and the surface goes last
  // because the renderer draws into it.
  ~BareBoard() {
    for (SDL_Texture* t : things_) SDL_DestroyTexture(t);
    for (SDL_Texture* t : labels_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(square_);
    if (ownsRenderer_) {
      SDL_DestroyRenderer(renderer_);
      SDL_FreeSurface(surface_);
    }
    TTF_Quit();
  }

  // Draws in three passes, squares, things, then labels, so that each layer covers the one before.
  void draw() {
    const float unit = kHeight / (2 * kCameraSize);
    SDL_SetRenderDrawColor(renderer_, 20, 20, 31, 255);
    SDL_RenderClear(renderer_);
    // Turns a centre and size in units into a pixel rectangle, flipping y because SDL counts
    // downwards. Square 21 has its centre at (0.5, -0.5): its side is 0.9 * 96 = 86.4, its left
    // edge 270 + 48 - 43.2 = 274.8 and its top 480 + 48 - 43.2 = 484.8.
    auto box = [&](engine::Vec3 center, float size) {
      float side = size * unit;
      return SDL_FRect{kWidth / 2.0f + center.x * unit - side / 2, kHeight / 2.0f - center.y * unit - side / 2, side, side};
    };
    for (int i = 0; i < kRows * kColumns; ++i) {
      SDL_FRect r = box(squareCenter(i % kColumns, i / kColumns), 0.9f);
      SDL_RenderCopyF(renderer_, square_, nullptr, &r);
    }
    for (int i = 0; i < kRows * kColumns; ++i) {
      SDL_FRect r = box(squareCenter(i % kColumns, i / kColumns), 0.9f);
      SDL_RenderCopyF(renderer_, things_[i % things_.size()], nullptr, &r);
    }
    for (int i = 0; i < kRows * kColumns; ++i) {
      engine::Vec3 c = squareCenter(i % kColumns, i / kColumns) + engine::Vec3{0.27f, -0.27f, 0};
      int w = 0, h = 0;
      SDL_QueryTexture(labels_[i], nullptr, nullptr, &w, &h);
      // The height is fixed at 0.27 * 96 = 25.92 pixels and the width follows the texture's
      // proportions, so one-digit and two-digit labels have the same height.
      float height = 0.27f * unit, width = w * height / h;
      SDL_FRect r{kWidth / 2.0f + c.x * unit - width / 2, kHeight / 2.0f - c.y * unit - height / 2, width, height};
      SDL_RenderCopyF(renderer_, labels_[i], nullptr, &r);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  // Takes over the surface and frees it once copied; the texture returned is kept in a member
  // until the destructor.
  SDL_Texture* texture(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return t;
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_;
  bool ownsRenderer_ = false;
  SDL_Texture* square_;
  std::vector<SDL_Texture*> things_;
  std::vector<SDL_Texture*> labels_;
};

}  // namespace benchboard
