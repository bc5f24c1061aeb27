/*
 * Draws a list of items through an SDL renderer, turning sizes and positions into pixels and
 * choosing the drawing method by the item's kind. Glyphs and texts are rendered in white, kept as
 * textures and coloured at each draw, so a new colour needs no new texture. Glyph textures stay
 * until the painter is destroyed, while texts carry the number of the frame that last used them
 * and can be dropped. The textures belong to the renderer, so the painter has to be destroyed
 * before it.
 */
#include "engine/window/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The emoji font is a bitmap font with one strike, 109 points.
constexpr int kEmojiPointSize = 109;
// Must stay in ascending order, as drawText takes the first size that is not below the box height.
constexpr int kTextPointSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
// Not a hard limit: texts used in the current frame are kept even when there are more.
constexpr std::size_t kMaxCachedTexts = 512;
constexpr Uint8 kPlaceholder[] = {255, 0, 255};

// Clamping comes first because a value outside 0 to 255 would wrap in a byte. A unit of 0.5 gives
// 128.
Uint8 toByte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

// Code points of a UTF-8 text; bad bytes are skipped.
std::vector<Uint32> codePoints(const std::string& utf8) {
  std::vector<Uint32> points;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    // The high bits of the first byte tell how many bytes follow it; -1 marks a byte that cannot
    // start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The second test keeps a character cut off by the end of the text from being read past that
    // end.
    if (extra < 0 || i + extra >= utf8.size()) {
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the first byte, and each following byte adds six. E2 9C
    // 94 gives 2, then 9C, then 2714 (hexadecimal).
    Uint32 point = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    points.push_back(point);
    i += extra + 1;
  }
  return points;
}

// Selectors and joiners shape a glyph but are not glyphs themselves.
bool isModifier(Uint32 point) {
  return point == 0x200D || point == 0xFE0E || point == 0xFE0F || (point >= 0x1F3FB && point <= 0x1F3FF);
}

// Takes over the surface and frees it even when no texture can be made. A null surface, from a
// failed rendering, gives a null texture and leaves width and height untouched.
SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface, int* width, int* height) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const SpriteTable& sprites) : renderer_(renderer), sprites_(sprites) {
  if (TTF_Init() != 0) Log::error(std::string("Cannot start the font library: ") + TTF_GetError());
  emojiFont_ = TTF_OpenFont(kEmojiFontPath, kEmojiPointSize);
  if (!emojiFont_) Log::error(std::string("Cannot open the emoji font ") + kEmojiFontPath + ": " + TTF_GetError());
}

SdlPainter::~SdlPainter() {
  // Failed renderings are cached with a null texture, hence the checks.
  for (auto& [key, cached] : glyphs_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : texts_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  for (auto& [size, font] : textFonts_)
    if (font) TTF_CloseFont(font);
  if (emojiFont_) TTF_CloseFont(emojiFont_);
  // Comes after the fonts are closed, since they need the library. SDL_ttf counts its starts, so
  // this ends only the painter's own.
  TTF_Quit();
}

void SdlPainter::draw(const DrawList& list, const CameraView& view) {
  // Advanced before drawing, so that texts used now can be told from older ones in
  // evictUnusedTexts.
  ++frame_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(view.background.r), toByte(view.background.g), toByte(view.background.b), 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : list.items()) {
    switch (item.kind) {
      case DrawKind::Sprite: drawSprite(item, view); break;
      case DrawKind::Text: drawText(item, view); break;
      case DrawKind::Quad: drawQuad(item, view); break;
      case DrawKind::Line: drawLine(item, view); break;
    }
  }
  evictUnusedTexts();
}

SdlPainter::Box SdlPainter::screenBox(const DrawItem& item, const CameraView& view, float extraScale) const {
  Vec2 center = item.center;
  float k = extraScale;
  if (item.space == DrawSpace::World) {
    // Only world items go through the camera; the others are already in pixels.
    center = view.worldToScreen(item.center);
    k *= view.pixelsPerUnit();
  }
  // A negative size means mirroring, which drawSprite handles, so the box takes the absolute size.
  float w = std::abs(item.size.x) * k, h = std::abs(item.size.y) * k;
  return {center.x - w / 2, center.y - h / 2, w, h};
}

void SdlPainter::drawSprite(const DrawItem& item, const CameraView& view) {
  const SpriteDef* sprite = sprites_.find(item.sprite);
  Box box = screenBox(item, view, sprite ? sprite->scale : 1);
  if (box.w < 0.5f || box.h < 0.5f || item.color.a <= 0) return;
  const Cached* image = sprite ? glyph(sprite->glyph) : nullptr;
  if (!image) return drawPlaceholder(box, item.color.a);

  // Fit the glyph into the box, keeping its proportions.
  float fit = std::min(box.w / image->width, box.h / image->height);
  // A 200 by 100 box and a 100 by 100 image give a fit of 1: the glyph is 100 by 100, with 50
  // pixels free on each side.
  float w = image->width * fit, h = image->height * fit;
  SDL_FRect dest{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  // The item, the sprite definition and a negative size can each mirror the glyph, and two of them
  // cancel out.
  bool flipX = (item.flipX != sprite->flipX) != (item.size.x < 0);
  bool flipY = (item.flipY != sprite->flipY) != (item.size.y < 0);
  SDL_Rect source{0, 0, image->width, image->height};
  if (!clipToBox(item.clip, box, flipX, flipY, dest, source)) return;
  Color c = item.color;
  if (sprite->tint) c = {c.r * sprite->tint->r, c.g * sprite->tint->g, c.b * sprite->tint->b, c.a * sprite->tint->a};
  // The modulation stays on the cached texture, which other items share, so it has to be set
  // before every copy.
  SDL_SetTextureColorMod(image->texture, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(image->texture, toByte(c.a));
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive angles, so the negated value makes a positive rotation turn
  // counter-clockwise.
  SDL_RenderCopyExF(renderer_, image->texture, &source, &dest, -item.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Cuts the drawn glyph to the clipped part of its box, and its source to the matching texels
// (taken from the other side of a mirrored glyph). False when nothing is left to draw.
bool SdlPainter::clipToBox(Vec2 clip, const Box& box, bool flipX, bool flipY, SDL_FRect& dest, SDL_Rect& source) {
  if (clip.x >= 1 && clip.y >= 1) return true;
  // The clip is a share of the box, not of the glyph. In a box 100 wide with the glyph from 25 to
  // 75, a clip of 0.5 cuts at 50 and keeps half the glyph.
  const float right = std::min(dest.x + dest.w, box.x + box.w * std::max(clip.x, 0.0f));
  const float bottom = std::min(dest.y + dest.h, box.y + box.h * std::max(clip.y, 0.0f));
  const float keptW = right - dest.x, keptH = bottom - dest.y;
  if (keptW < 0.5f || keptH < 0.5f) return false;
  // At least one texel is kept, so a thin strip never has an empty source.
  const int sourceW = std::max(1, static_cast<int>(std::lround(source.w * keptW / dest.w)));
  const int sourceH = std::max(1, static_cast<int>(std::lround(source.h * keptH / dest.h)));
  // The left part on screen shows the right part of a mirrored image: keeping 50 of 100 texels
  // starts at 50.
  if (flipX) source.x = source.w - sourceW;
  if (flipY) source.y = source.h - sourceH;
  source.w = sourceW;
  source.h = sourceH;
  // Changed only now, because the source sizes above are worked out from the full dest.
  dest.w = keptW;
  dest.h = keptH;
  return true;
}

void SdlPainter::drawText(const DrawItem& item, const CameraView& view) {
  Box box = screenBox(item, view, 1);
  if (box.h < 1 || item.color.a <= 0) return;
  // A box 30 high uses size 32; one higher than the last size uses that size and is enlarged.
  // Fixed steps let a text that changes size smoothly reuse a few textures.
  int pointSize = kTextPointSizes[std::size(kTextPointSizes) - 1];
  for (int size : kTextPointSizes)
    if (size >= box.h) {
      pointSize = size;
      break;
    }
  const Cached* image = text(item.text, pointSize);
  if (!image) return;
  float k = box.h / image->height;
  // The ratio of the item's width to its height stretches the text: 60 by 30 doubles its natural
  // width, equal sides leave it as it is.
  float stretch = item.size.y != 0 ? std::abs(item.size.x / item.size.y) : 1;
  float w = image->width * k * stretch, h = box.h;
  SDL_FRect dest{box.x + box.w / 2 - w / 2, box.y, w, h};
  SDL_SetTextureColorMod(image->texture, toByte(item.color.r), toByte(item.color.g), toByte(item.color.b));
  SDL_SetTextureAlphaMod(image->texture, toByte(item.color.a));
  SDL_RenderCopyExF(renderer_, image->texture, nullptr, &dest, -item.rotation, nullptr, SDL_FLIP_NONE);
}

void SdlPainter::drawQuad(const DrawItem& item, const CameraView& view) {
  Box box = screenBox(item, view, 1);
  // draw() switches blending off before clearing, so it has to be switched on again for
  // transparent quads.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, toByte(item.color.r), toByte(item.color.g), toByte(item.color.b), toByte(item.color.a));
  SDL_FRect rect{box.x, box.y, box.w, box.h};
  SDL_RenderFillRectF(renderer_, &rect);
}

// Two triangles along the stroke, so it keeps its thickness at any angle.
void SdlPainter::drawLine(const DrawItem& item, const CameraView& view) {
  Vec2 from = item.center, to = item.end;
  float thickness = item.size.y;
  if (item.space == DrawSpace::World) {
    from = view.worldToScreen(from);
    to = view.worldToScreen(to);
    thickness *= view.pixelsPerUnit();
  }
  const Vec2 along = to - from;
  const float length = along.length();
  // A zero length must stop here, as the next step divides by it.
  if (length <= 0 || thickness <= 0 || item.color.a <= 0) return;
  // The direction turned by a right angle, half the thickness long. From (0,0) to (10,0) with
  // thickness 4 it is (0,2), so the stroke reaches 2 pixels to either side.
  const Vec2 side{-along.y / length * thickness / 2, along.x / length * thickness / 2};
  const SDL_Color c{toByte(item.color.r), toByte(item.color.g), toByte(item.color.b), toByte(item.color.a)};
  auto vertex = [&c](Vec2 p) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; };
  const SDL_Vertex corners[4] = {vertex(from + side), vertex(from - side), vertex(to - side), vertex(to + side)};
  // The corners run around the stroke, so both triangles share the diagonal from 0 to 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, indices, 6);
}

void SdlPainter::drawPlaceholder(const Box& box, float alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_FRect rect{box.x + box.w * 0.1f, box.y + box.h * 0.1f, box.w * 0.8f, box.h * 0.8f};
  SDL_SetRenderDrawColor(renderer_, kPlaceholder[0], kPlaceholder[1], kPlaceholder[2], toByte(alpha));
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, toByte(alpha));
  SDL_RenderDrawRectF(renderer_, &rect);
}

const SdlPainter::Cached* SdlPainter::glyph(const std::string& utf8) {
  auto found = glyphs_.find(utf8);
  if (found != glyphs_.end()) return found->second.texture ? &found->second : nullptr;
  // The entry is made before rendering, so a glyph that fails is remembered and not tried again.
  // Map entries do not move, so returned pointers survive later insertions.
  Cached& cached = glyphs_[utf8];
  if (!emojiFont_) return nullptr;
  bool provided = true;
  // One code point the font lacks rejects the whole sequence, except for modifiers, which need no
  // glyph of their own.
  for (Uint32 point : codePoints(utf8))
    if (!isModifier(point) && !TTF_GlyphIsProvided32(emojiFont_, point)) provided = false;
  if (provided) {
    SDL_Color white{255, 255, 255, 255};
    cached.texture = toTexture(renderer_, TTF_RenderUTF8_Blended(emojiFont_, utf8.c_str(), white), &cached.width, &cached.height);
  }
  if (!cached.texture) {
    if (reportedGlyphs_.insert(utf8).second) Log::error("The emoji font has no glyph \"" + utf8 + "\"");
    return nullptr;
  }
  return &cached;
}

const SdlPainter::Cached* SdlPainter::text(const std::string& utf8, int pointSize) {
  auto key = std::make_pair(utf8, pointSize);
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    TTF_Font* font = textFont(pointSize);
    if (!font) return nullptr;
    Cached cached;
    SDL_Color white{255, 255, 255, 255};
    cached.texture = toTexture(renderer_, TTF_RenderUTF8_Blended(font, utf8.c_str(), white), &cached.width, &cached.height);
    found = texts_.emplace(key, cached).first;
  }
  // Stamped on a cache hit as well as on a new entry; without this a text still on screen could be
  // evicted.
  found->second.lastFrame = frame_;
  return found->second.texture ? &found->second : nullptr;
}

TTF_Font* SdlPainter::textFont(int pointSize) {
  auto found = textFonts_.find(pointSize);
  if (found != textFonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(kTextFontPath, pointSize);
  if (!font && !reportedTextFont_) {
    reportedTextFont_ = true;
    Log::error(std::string("Cannot open the text font ") + kTextFontPath + ": " + TTF_GetError());
  }
  // A null font is stored too, so a failed size is not opened again each frame.
  textFonts_[pointSize] = font;
  return font;
}

// Texts change (counters, labels): keep the cache to what recent frames showed.
void SdlPainter::evictUnusedTexts() {
  if (texts_.size() <= kMaxCachedTexts) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // With 600 texts cached and 520 of them drawn in this frame, 80 go and 520 stay.
    if (it->second.lastFrame != frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
