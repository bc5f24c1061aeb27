/*
 * Starts the game in a window: reads the options, sets up sound, runtime and window, launches the
 * home scene and stays in the window's loop. The exit status is 0 after play or --help, 1 without
 * a window and 2 for an option it does not know.
 */
#include <cstring>
#include <iostream>

#include "engine/sound/AudioBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/sound/MixerAudioBackend.h"
#include "engine/objects/Runtime.h"
#include "engine/window/SdlWindow.h"
#include "interface/GameLaunch.h"

namespace {
void printHelp() {
  std::cout << "upward: the game in a window\n"
               "usage: upward [--data-dir DIR]\n"
               "  --data-dir DIR  keep saves and preferences in DIR\n"
               "  --help          show this text\n"
               "Click (or touch) beside the hero to move or act that way; Escape is the back key.\n";
}
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      printHelp();
      return 0;
    }
    // The folder's name is consumed here too. As the last argument, without a folder, --data-dir
    // goes on to the error below.
    if (!std::strcmp(argv[i], "--data-dir") && i + 1 < argc) {
      engine::DataFolder::set(argv[++i]);
      continue;
    }
    std::cerr << "upward: unknown option " << argv[i] << "\n";
    printHelp();
    return 2;
  }
  // Started once the first frame shows; silent, with one warning, where there is no sound device.
  engine::MixerAudioBackend speakers(engine::MixerAudioBackend::Start::Later);
  // Declared before the runtime and the window, so both are destroyed while the sound backend
  // still exists.
  engine::ScopedAudioBackend sound(speakers);
  engine::Runtime runtime;
  engine::SdlWindow window(runtime);
  if (!window.open()) {
    std::cerr << "upward: no window could be opened (is there a display?)\n";
    return 1;
  }
  interface::launchGame(runtime, true, "Home");
  if (window.frame()) speakers.open();
  window.run();
  return 0;
}
