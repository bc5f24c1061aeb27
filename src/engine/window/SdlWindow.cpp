/*
 * Runs the game in an SDL window, one frame() call at a time. Each call waits, passes events to
 * the input queue, advances the runtime by the time gone by and draws only if the picture changed
 * or a redraw is forced. While the runtime is idle it sleeps until an event or the end of a wait
 * instead of keeping the frame rate. lastStepAt_ marks the moment up to which game time has been
 * accounted for, and nextFrameAt_ the time the next active frame is due.
 */
#include "engine/window/SdlWindow.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/window/SdlPainter.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame that comes this late (a stall, a dragged window) does not make the game leap.
constexpr double kMaxStepSeconds = 0.1;
// An idle window looks again this often even without events, so that frame() returns.
constexpr double kMaxIdleSeconds = 0.25;

double nowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Combined with the draw list's hash, so a camera move, a new background or a resize causes a
// redraw even when the items are the same.
std::uint64_t viewHash(const CameraView& v) {
  std::uint64_t h = 1469598103934665603ull;
  for (float f : {v.center.x, v.center.y, v.orthographicSize, v.background.r, v.background.g, v.background.b,
                  static_cast<float>(v.pixelWidth), static_cast<float>(v.pixelHeight)})
    h = (h ^ std::hash<float>{}(f)) * 1099511628211ull;
  return h;
}

}  // namespace

SdlWindow::SdlWindow(Runtime& runtime) : SdlWindow(runtime, Options{}) {}

SdlWindow::SdlWindow(Runtime& runtime, Options options) : runtime_(runtime), options_(std::move(options)) {}

SdlWindow::~SdlWindow() {
  // The painter's textures belong to the renderer, so it goes first, then the renderer, then the
  // window.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool SdlWindow::open() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(std::string("Cannot open a window: ") + SDL_GetError());
    return false;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    Log::error(std::string("Cannot open a window: ") + SDL_GetError());
    // Each failure undoes the steps before it, so window_ stays null and open() can be called
    // again.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (!options_.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Also the fallback when no accelerated renderer could be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  painter_ = std::make_unique<SdlPainter>(renderer_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Camera::setScreenSize(w, h);
  // Starting both times here keeps the time before opening out of the first step.
  nextFrameAt_ = lastStepAt_ = nowSeconds();
  return true;
}

void SdlWindow::run() {
  while (frame()) {
  }
}

bool SdlWindow::frame() {
  if (!window_ && !open()) return false;
  // Remembered before waiting, because the events handled below can end the idle state.
  const bool wasIdle = idle();
  if (wasIdle) waitWhileIdle();
  else waitForFrameTime();
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (!isOpen()) return false;

  double now = nowSeconds();
  double elapsed = std::max(0.0, now - lastStepAt_);
  // Time spent idle is given back whole (nothing moved in it, only waits ran down): counted
  // when no wait ends in it, else stepped.
  if (wasIdle && idle() && runtime_.skipIdleFrames(elapsed, 1) == 1) {
    lastStepAt_ = now;
    return true;
  }
  lastStepAt_ = now;
  // The old due time has passed during the idle wait, so the schedule starts afresh.
  if (wasIdle) nextFrameAt_ = now + kFrameSeconds;
  // Idle time is passed on whole so that waits end on time, while a 0.4 second stall between
  // active frames advances the game by only 0.1.
  runtime_.step(wasIdle ? elapsed : std::min(elapsed, kMaxStepSeconds));
  ++framesRun_;
  drawIfChanged();
  return isOpen();
}

// A pending redraw counts as activity, since the idle path can return without drawing.
bool SdlWindow::idle() const { return !forceRedraw_ && runtime_.isIdle(); }

void SdlWindow::waitWhileIdle() {
  double timeout = kMaxIdleSeconds;
  const Clock& clock = runtime_.clock();
  // With a time scale of zero no wait would come to its end, and the division below would fail.
  if (auto end = runtime_.nextWaitEnd(); end && clock.timeScale() > 0) {
    double gameLeft = *end - clock.time();
    // A wait with 0.1 game seconds left at half speed needs 0.2 real seconds; if 0.05 have passed
    // since the last step, 0.15 remain.
    double realLeft = gameLeft / clock.timeScale() - (nowSeconds() - lastStepAt_);
    timeout = std::clamp(realLeft, 0.0, kMaxIdleSeconds);
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(timeout * 1000)))) handle(event);
}

void SdlWindow::waitForFrameTime() {
  for (;;) {
    // An event does not end the wait: it is handled and the time left is worked out again.
    double left = nextFrameAt_ - nowSeconds();
    if (left <= 0) break;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(left * 1000))))) handle(event);
  }
  double now = nowSeconds();
  // Counting from the due time, not from now, keeps small delays from adding up. When too far
  // behind, the schedule restarts rather than running a burst of frames to catch up.
  nextFrameAt_ += kFrameSeconds;
  if (nextFrameAt_ < now - kMaxStepSeconds) nextFrameAt_ = now + kFrameSeconds;
}

void SdlWindow::drawIfChanged() {
  DrawList list = DrawList::build(runtime_);
  CameraView view = Camera::mainView();
  std::uint64_t hash = list.hash() ^ viewHash(view);
  if (!forceRedraw_ && hash == lastDrawnHash_) return;
  painter_->draw(list, view);
  SDL_RenderPresent(renderer_);
  lastDrawnHash_ = hash;
  forceRedraw_ = false;
  ++framesDrawn_;
}

int SdlWindow::fingerIndex(std::int64_t sdlFingerId, bool release) {
  auto found = fingers_.find(sdlFingerId);
  int index = 0;
  if (found != fingers_.end()) {
    index = found->second;
  } else {
    // The smallest id no finger on the screen has.
    auto taken = [&](int candidate) {
      return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == candidate; });
    };
    while (taken(index)) ++index;
    fingers_[sdlFingerId] = index;
  }
  // Freed only after the index is read, so the release still carries it. With fingers 0 and 1
  // down, lifting 0 lets the next finger take 0 while the other stays 1.
  if (release) fingers_.erase(sdlFingerId);
  return index;
}

void SdlWindow::handle(const SDL_Event& event) {
  int w = Camera::screenWidth(), h = Camera::screenHeight();
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        Camera::setScreenSize(pw, ph);
      }
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      forceRedraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events; the finger cases handle those, so taking them
      // here would count a tap twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Input::queueMouse({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                        event.type == SDL_MOUSEBUTTONDOWN ? Input::Event::Down : Input::Event::Up);
      forceRedraw_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::queueMouse({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, Input::Event::Move);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool up = event.type == SDL_FINGERUP;
      int id = fingerIndex(event.tfinger.fingerId, up);
      Input::Event kind = event.type == SDL_FINGERDOWN ? Input::Event::Down : up ? Input::Event::Up : Input::Event::Move;
      // SDL gives finger positions from 0 to 1, so 0.5 on a screen 800 wide becomes 400.
      Input::queueFinger(id, {event.tfinger.x * w, event.tfinger.y * h}, kind);
      forceRedraw_ = true;
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are ignored, so holding the key goes back once.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        Input::queueBack();
        forceRedraw_ = true;
      }
      break;
    default: break;
  }
}

}  // namespace engine
