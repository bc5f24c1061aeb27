#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Runtime;
class SdlPainter;

// The game in a window. A portrait window (540 x 960 unless told otherwise), resizable: the
// cameras' aspect follows its size. Its events become Input (the left mouse button, fingers of
// a touch screen, Escape or the back key). Frames run at 60 a second; each steps the runtime by
// the real time elapsed and draws the scene through the main camera, but only when the draw
// list or the camera changed, input arrived or the window was uncovered or resized. While the
// runtime is idle (nothing moving, only timed waits) it neither steps nor draws: it sleeps
// until an event or the end of the first wait, then steps once by all the time gone by.
class SdlWindow {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "Upward";
    bool softwareRenderer = false;
  };

  explicit SdlWindow(Runtime& runtime);
  SdlWindow(Runtime& runtime, Options options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False, with the reason logged, when there is no display to open a window on.
  bool open();
  bool isOpen() const { return window_ != nullptr && !closeRequested_; }
  // Frames until the window is closed (or close() is called from the game).
  void run();
  // Waits for the frame's time (or, while idle, for an event or a timed wait's end), then runs
  // one frame when anything can have changed; false once the window is closed.
  bool frame();
  void close() { closeRequested_ = true; }

  // Frames stepped and frames drawn.
  std::int64_t framesRun() const { return framesRun_; }
  std::int64_t framesDrawn() const { return framesDrawn_; }

 private:
  void waitForFrameTime();
  void waitWhileIdle();
  bool idle() const;
  void handle(const SDL_Event& event);
  int fingerIndex(std::int64_t sdlFingerId, bool release);
  void drawIfChanged();

  Runtime& runtime_;
  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  bool closeRequested_ = false;
  bool forceRedraw_ = true;
  std::uint64_t lastDrawnHash_ = 0;
  double nextFrameAt_ = 0;
  double lastStepAt_ = 0;
  std::map<std::int64_t, int> fingers_;  // SDL's finger ids to small ones
  std::int64_t framesRun_ = 0;
  std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
