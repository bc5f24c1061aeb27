#include <iostream>
#include <string>

#include "app/BotPlayer.h"
#include "app/SimCommand.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Runtime.h"

namespace app {

namespace {

int runSnapshot(const std::vector<std::string>& arguments) {
  std::string out, seeds = "1,1", turns = "0";
  if (!readOptions(arguments, {{"--out", &out}, {"--seeds", &seeds}, {"--turns", &turns}})) return 2;
  auto comma = seeds.find(',');
  if (out.empty() || comma == std::string::npos) {
    std::cerr << "upward-sim snapshot: --out FILE.png is needed, and --seeds is ENV,LEVEL\n";
    return 2;
  }
  engine::Runtime runtime;
  BotPlayer bot(1, std::stoi(turns));
  bot.setRunSeeds(std::stoi(seeds.substr(0, comma)), std::stoi(seeds.substr(comma + 1)));
  BotRunResult result = bot.play(runtime);
  engine::HeadlessRenderer renderer(540, 960);
  renderer.drawScene(runtime);
  if (!renderer.savePng(out)) return 1;
  std::cout << "snapshot after " << result.turns << " turns, stage " << result.stages << ": " << out << "\n";
  return 0;
}

SimCommandRegistration registration({"snapshot", "--out FILE.png [--seeds ENV,LEVEL] [--turns T]",
                                      "write one rendered frame of a game after T bot turns", runSnapshot});

}  // namespace
}  // namespace app
