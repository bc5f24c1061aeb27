/*
 * Renders one frame of the game to a PNG without a window, either after a number of bot turns or
 * from a scene started directly. The static registration at the end lists the command; the parser
 * then fills the fields bound in defineOptions(), and run() reads them. Both ways end alike: a
 * screen is opened if one was named, the frame is written, and a line on standard output tells
 * what it shows. Status 1 means that one of these steps failed.
 */
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/BotPlayer.h"
#include "app/OptionChecks.h"
#include "app/SimCommand.h"
#include "engine/time/FrameDriver.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/objects/Runtime.h"
#include "interface/GameLaunch.h"
#include "interface/MenuManager.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/SaveHelper.h"

namespace app {

namespace {

class SnapshotCommand : public SimCommand {
 public:
  void defineOptions(CLI::App& command) override {
    command.add_option("--out", out_, "the PNG file to write")->required()->option_text("FILE.png");
    // Exactly two numbers joined by a comma, so run() may index both: 7,42 makes seeds_[0] 7 for
    // the environment and seeds_[1] 42 for the levels.
    command.add_option("--seeds", seeds_, "the environment and level-generation seeds")
        ->delimiter(',')->expected(2)->check(wholeNumber(INT32_MIN, INT32_MAX))->option_text("ENV,LEVEL (default 1,1)");
    command.add_option("--turns", turns_, "hero turns the bot plays before the frame")
        ->check(wholeNumber(0, kMostTurns))->type_name("T")->capture_default_str();
    command.add_option("--boxes", boxes_, "content boxes the run owns beside the free ones")->delimiter(',')
        ->check(contentBox())->option_text("BOX,... (default the free boxes)");
    command.add_option("--open", screen_, "a screen opened by its type name before the frame")->option_text("SCREEN");
    command.add_flag("--home", home_, "the home screen instead of a run");
    command.add_option("--scene", scene_, "a scene of the pack instead of a run, such as Boxes")
        ->check(plainSceneName())->option_text("SCENE");
    command.add_option("--hero", hero_, "the current hero (his box must be owned)")
        ->check(characterId())->option_text("ID (default the saved one)");
  }

  int run() override {
    engine::Runtime runtime;
    // --home wins over --scene, and with either of them the seeds and turns go unused.
    if (home_) return snapshotScene(runtime, "Home");
    if (!scene_.empty()) return snapshotScene(runtime, scene_);
    BotPlayer bot(1, turns_);
    bot.setRunSeeds(seeds_[0], seeds_[1]);
    bot.setOwnedBoxes(boxes_);
    bot.setHero(hero_);
    BotRunResult result = bot.play(runtime);
    if (!result.started) {
      std::cerr << "upward-sim snapshot: the game never started (" << result.ending << "); no frame written\n";
      return 1;
    }
    if (!screen_.empty() && !openScreen(runtime)) {
      std::cerr << "upward-sim snapshot: the screen " << screen_ << " cannot be opened; no frame written\n";
      return 1;
    }
    if (!write(runtime)) return 1;
    std::cout << "snapshot after " << result.turns << " turns, stage " << result.stages;
    // A run may end before the turns are used up: with --turns 50 and an end after 12, the frame
    // is still written, the status is still 0, and the line says why it stopped.
    if (result.turns < turns_) std::cout << " (the run ended first: " << result.ending << ")";
    std::cout << ": " << out_ << "\n";
    return 0;
  }

 private:
  static constexpr int kMostTurns = 1000000;
  // Long enough for the boss shelf's reveal to end.
  static constexpr double kSceneSeconds = 1.5;

  int snapshotScene(engine::Runtime& runtime, const std::string& scene) const {
    // Boxes and hero are set before the launch, so that the scene finds them as it starts. Free
    // boxes need no unlocking and are passed over.
    for (const auto& box : boxes_)
      if (!services::BoxesSaveHelper::IsOnTheHouse(box)) services::BoxesSaveHelper::Unlock(box);
    if (!hero_.empty()) services::SaveHelper::SetCurrentHeroId(hero_);
    interface::launchGame(runtime, false, scene);
    engine::FrameDriver(runtime).runFor(kSceneSeconds);
    // Asked only after the frames have run, as the scene needs them to start; if another scene is
    // showing by then, no frame is written.
    if (runtime.sceneName() != scene) {
      std::cerr << "upward-sim snapshot: the scene " << scene << " never started; no frame written\n";
      return 1;
    }
    if (!screen_.empty() && !openScreen(runtime)) {
      std::cerr << "upward-sim snapshot: the screen " << screen_ << " cannot be opened; no frame written\n";
      return 1;
    }
    if (!write(runtime)) return 1;
    std::cout << "snapshot of the scene " << scene << ": " << out_ << "\n";
    return 0;
  }
  // Draws the runtime as it stands now, in a portrait frame of 540 by 960, so whatever should be
  // seen has to be opened before this call.
  bool write(engine::Runtime& runtime) const {
    engine::HeadlessRenderer renderer(540, 960);
    renderer.drawScene(runtime);
    return renderer.savePng(out_);
  }
  // Long enough for a screen's opening to end.
  static constexpr double kOpeningSeconds = 1.0;

  bool openScreen(engine::Runtime& runtime) const {
    // The name must open something, and the manager must then report an open menu; the second
    // question is asked only if the first succeeds.
    if (!interface::MenuManager::OpenByTypeName(screen_) || !interface::MenuManager::instance->MenuOpen()) return false;
    engine::FrameDriver(runtime).runFor(kOpeningSeconds);
    return true;
  }

  // The options write straight into these fields, so the command has to outlive the parsing. The
  // initial values are what run() sees for options not given.
  std::string out_;
  std::vector<int32_t> seeds_ = {1, 1};
  int turns_ = 0;
  std::string screen_;
  bool home_ = false;
  std::string scene_;
  std::string hero_;
  std::vector<std::string> boxes_;
};

// Its constructor adds the command to the list during static initialisation, so no other file has
// to name this class.
const SimCommandRegistration<SnapshotCommand> registration("snapshot",
                                                           "write one rendered frame of a game after T bot turns");

}  // namespace
}  // namespace app
