/*
 * Draws into an in-memory surface that can be read back. Surface, renderer and painter are made in
 * that order, each needing the one before; if a step fails, painter_ stays null and draw does
 * nothing.
 */
#include "engine/drawing/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/drawing/Camera.h"
#include "engine/base/Log.h"
#include "engine/window/SdlPainter.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<SdlPainter>(renderer_);
}

HeadlessRenderer::~HeadlessRenderer() {
  // Reverse order of creation: the painter uses the renderer, which draws into the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessRenderer::draw(const DrawList& list, const CameraView& view) {
  if (!painter_) return;
  painter_->draw(list, view);
  SDL_RenderPresent(renderer_);
}

void HeadlessRenderer::drawScene(const Runtime& runtime) {
  // Comes first because mainView copies the screen size, and listeners may lay the scene out again
  // before build reads it.
  Camera::setScreenSize(width_, height_);
  draw(DrawList::build(runtime), Camera::mainView());
}

Rgba8 HeadlessRenderer::pixel(int x, int y) const {
  // Points outside the image read as all zeros.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // pitch is a row's length in bytes and may exceed width * 4.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;  // RGBA32: bytes in r, g, b, a order
  return {p[0], p[1], p[2], p[3]};
}

bool HeadlessRenderer::savePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::error("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
