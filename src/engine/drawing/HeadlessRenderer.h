#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/drawing/CameraView.h"
#include "engine/drawing/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Runtime;
class SdlPainter;

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Draws frames without a window, with SDL's software renderer, into an RGBA image that can be
// read back or written as PNG (tests, snapshots, benchmarks). Needs no display.
class HeadlessRenderer {
 public:
  explicit HeadlessRenderer(int width = 540, int height = 960);
  ~HeadlessRenderer();
  HeadlessRenderer(const HeadlessRenderer&) = delete;
  HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

  // False (logged) when the image or its renderer could not be made; drawing then does nothing.
  bool ok() const { return painter_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  void draw(const DrawList& list, const CameraView& view);
  // The live scene through the main camera; the screen size becomes this image's.
  void drawScene(const Runtime& runtime);

  Rgba8 pixel(int x, int y) const;
  // False, with the reason logged, when the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
