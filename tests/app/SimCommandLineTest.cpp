/*
 * Runs the simulator's command line through runSim and judges it from outside, by exit status, the
 * text on both outputs and the files left behind. Status 0 means success, 2 a command line that
 * was refused, and 1 a command that was accepted but could not do its work. The bot tests read the
 * printed run lines back into figures and check them against the totals. Tests that play or draw
 * name a temporary data folder, so they share no saves with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimProgram.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataFolder.h"

namespace {

using testsupport::lineCount;
using testsupport::runSim;

struct BadLine {
  std::vector<std::string> arguments;
  std::string named;  // what the one line of error must name
};

// A wrong option never aborts: one line names it and the exit status says so.
TEST(SimCommandLine, AWrongOptionIsOneClearLineAndAFailure) {
  // Some lines lack a needed option, and then the error must name what is absent: catalogue alone
  // must name --seeds.
  const std::vector<BadLine> cases = {
      {{"bot", "--runs", "abc"}, "--runs"},
      {{"bot", "--seed", "abc"}, "--seed"},
      {{"bot", "--seed", "-1"}, "--seed"},
      {{"bot", "--max-turns", "1.5"}, "--max-turns"},
      {{"bot", "--runs"}, "--runs"},
      {{"bot", "--laps", "3"}, "--laps"},
      {{"bot", "--jobs", "0"}, "--jobs"},
      {{"bot", "--player", "lazy"}, "--player"},
      {{"snapshot", "--out", "x.png", "--turns", "x"}, "--turns"},
      {{"snapshot", "--turns", "2"}, "--out"},
      {{"snapshot", "--out", "x.png", "--seeds", "1"}, "--seeds"},
      {{"catalogue", "--seeds", "1,x"}, "--seeds"},
      {{"catalogue", "--seeds", "1,2,3"}, "--seeds"},
      {{"catalogue"}, "--seeds"},
      {{"catalogue", "--seeds", "1,2", "--stages", "5-3"}, "--stages"},
      {{"catalogue", "--seeds", "1,2", "--boss-deaths", "12,z"}, "--boss-deaths"},
      {{"catalogue", "--seeds", "1,2", "--boxes", "Nowhere"}, "Nowhere"},
      {{"catalogue", "--seeds", "1,2", "--boxes", "Base,../Forest"}, "../Forest"},
      {{"catalogue", "--seeds", "1,2", "--boxes", "Scenes"}, "Scenes"},
      {{"catalogue", "--seeds", "1,2", "--hero", "nobody_Nobody"}, "nobody_Nobody"},
      {{"catalogue", "--seeds", "1,2", "--hero", "Nobody"}, "Nobody"},
      {{"catalogue", "--seeds", "1,2", "--bosses", "forest_BossTroll,forest_Ghost"}, "forest_Ghost"},
      {{"fly"}, "fly"},
      {{}, "command"},
  };
  for (const auto& c : cases) {
    auto outcome = runSim(c.arguments);
    // The empty command line has no first argument to read, so it gets a label of its own.
    std::string line = c.arguments.empty() ? "(nothing)" : c.arguments[0] + " " + c.named;
    // When exited is false, status holds the signal number instead of an exit status.
    EXPECT_TRUE(outcome.exited) << line << " ended by signal " << outcome.status;
    EXPECT_EQ(outcome.status, 2) << line;
    EXPECT_EQ(lineCount(outcome.err), 1) << line << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(c.named), std::string::npos) << line << ": " << outcome.err;
    EXPECT_EQ(outcome.out, "") << line;
  }
}

TEST(SimCommandLine, EveryCommandDescribesItsOptions) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"bot", {"--runs", "--seed", "--max-turns", "--jobs", "--player", "--hero", "--data-dir"}},
      {"catalogue", {"--seeds", "--stages", "--boss-deaths", "--hero", "--boxes", "--bosses", "--data-dir"}},
      {"snapshot", {"--out", "--seeds", "--turns", "--open", "--scene", "--hero", "--data-dir"}},
  };
  for (const auto& [command, options] : cases) {
    // Help counts as success and goes to the normal output, whereas the errors above must leave
    // that output empty.
    auto outcome = runSim({command, "--help"});
    EXPECT_EQ(outcome.status, 0) << command;
    EXPECT_NE(outcome.out.find("Usage: upward-sim " + command), std::string::npos) << outcome.out;
    for (const auto& option : options) EXPECT_NE(outcome.out.find(option), std::string::npos) << command << " " << option;
  }
  auto whole = runSim({"--help"});
  EXPECT_EQ(whole.status, 0);
  for (const char* command : {"bot", "catalogue", "snapshot"}) EXPECT_NE(whole.out.find(command), std::string::npos);
}

// --data-dir chooses the folder the game keeps its files in, over $UPWARD_DATA_DIR, before
// or after the command.
TEST(SimCommandLine, TheDataFolderOptionWinsOverTheEnvironment) {
  testsupport::TempDataFolder fromEnvironment, fromOption;
  testsupport::ScopedEnvironment environment({{"UPWARD_DATA_DIR", fromEnvironment.path().string()}});
  for (bool first : {true, false}) {
    // Without this the second round would find the files of the first and pass even if the option
    // were ignored.
    std::filesystem::remove_all(fromOption.path());
    std::vector<std::string> arguments = {"bot", "--runs", "1", "--max-turns", "1"};
    auto at = first ? arguments.begin() : arguments.end();
    arguments.insert(at, {"--data-dir", fromOption.path().string()});
    auto outcome = runSim(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    auto runFolder = fromOption.path() / "bot-runs" / "1";
    EXPECT_TRUE(std::filesystem::exists(runFolder)) << (first ? "before" : "after") << " the command";
    EXPECT_FALSE(std::filesystem::is_empty(runFolder));
    // The option must replace the variable's folder, not add to it, so nothing may be written
    // there.
    EXPECT_TRUE(std::filesystem::is_empty(fromEnvironment.path()));
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline yields no empty line after a final line break, so the line counts checked below need
  // no allowance for one.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The bot's lines but the indented ones, which tell more of the run above them.
std::vector<std::string> unindentedLines(const std::string& text) {
  auto lines = linesOf(text);
  // rfind with position 0 can match only at the start, so this drops lines that begin with two
  // spaces, as describeRun indents them.
  std::erase_if(lines, [](const std::string& line) { return line.rfind("  ", 0) == 0; });
  return lines;
}

// One run's figures as its line tells them.
struct RunLine {
  int stages = 0, kills = 0, loots = 0;
  std::string ending;
};

int figureAfter(const std::string& line, const std::string& name) {
  // Adding the name's length and 2 skips the name and the spaces around it, and stoi stops at the
  // next space: for stages, "run 1: seeds 5,7 stages 3 turns 21" gives 3. The name must be in the
  // line.
  return std::stoi(line.substr(line.find(" " + name + " ") + name.size() + 2));
}

RunLine readRunLine(const std::string& line) {
  RunLine run{figureAfter(line, "stages"), figureAfter(line, "kills"), figureAfter(line, "loots"), ""};
  // Loots is the last figure, so the rest of the line is the ending: after " loots 4 " comes
  // "killed by forest_Goblin", spaces included.
  const std::string loots = " loots " + std::to_string(run.loots) + " ";
  run.ending = line.substr(line.find(loots) + loots.size());
  return run;
}

// The totals line adds up the run lines above it; stalled runs are no failure for now. The
// session is the first whose runs show a death and a kill, so both counts are put to the test.
TEST(SimCommandLine, TheBotTotalsItsRunsBeforeItsLastLine) {
  testsupport::TempDataFolder folder;
  for (int session = 1; session <= 10; ++session) {
    auto outcome = runSim({"bot", "--runs", "8", "--seed", std::to_string(session), "--max-turns", "40",
                           "--jobs", "4", "--data-dir", folder.path().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    auto lines = unindentedLines(outcome.out);
    // Eight runs, the totals and the closing line make ten. The assertion stops the test here,
    // before lines that may not exist are indexed.
    ASSERT_EQ(lines.size(), 10u) << outcome.out;
    int deaths = 0, stalls = 0, deepest = 0, kills = 0, loots = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      const RunLine run = readRunLine(lines[i]);
      // A run of at most 40 turns may end in just these ways; a victory would fail here, and the
      // totals below accordingly expect none.
      EXPECT_TRUE(run.ending.rfind("killed by ", 0) == 0 || run.ending == "turn limit" || run.ending == "stalled")
          << lines[i];
      deaths += run.ending.rfind("killed by ", 0) == 0;
      stalls += run.ending == "stalled";
      deepest = std::max(deepest, run.stages);
      kills += run.kills;
      loots += run.loots;
    }
    // The checks above still count for a session skipped here; the loop goes on to the next seed,
    // up to 10.
    if (deaths == 0 || kills == 0) continue;
    EXPECT_EQ(lines[8], "deaths " + std::to_string(deaths) + ", victories 0, bosses beaten 0, deepest stage " +
                            std::to_string(deepest) + ", kills " + std::to_string(kills) + ", loots " +
                            std::to_string(loots) + ", stalls " + std::to_string(stalls));
    EXPECT_EQ(lines[9], "8 runs, 0 crashes, 0 hangs, 0 invariant violations");
    // One telling session is enough; the failure after the loop is reached only when all ten were
    // skipped.
    return;
  }
  FAIL() << "no session showed a death and a kill";
}

// What runs played at once log comes in any order.
std::vector<std::string> sortedLines(const std::string& text) {
  auto lines = linesOf(text);
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(SimCommandLine, RunsPlayedAtOnceReportAsRunsPlayedOneByOne) {
  testsupport::TempDataFolder folder;
  // Both calls share seed, limits and folder, so the number of jobs is the one difference.
  auto play = [&](const char* jobs) {
    return runSim({"bot", "--runs", "12", "--seed", "77", "--max-turns", "15", "--jobs", jobs, "--data-dir",
                   folder.path().string()});
  };
  auto oneByOne = play("1");
  auto atOnce = play("5");
  EXPECT_EQ(oneByOne.status, 0) << oneByOne.err;
  EXPECT_EQ(sortedLines(atOnce.err), sortedLines(oneByOne.err)) << "runs played at once keep out of each other's saves";
  EXPECT_EQ(atOnce.status, oneByOne.status);
  // Twelve runs, the totals and the closing line make fourteen.
  EXPECT_EQ(unindentedLines(oneByOne.out).size(), 14u);
  // Unlike the log, the reports are compared unsorted: runs that finish early must still be
  // printed in run order.
  EXPECT_EQ(atOnce.out, oneByOne.out);
}

TEST(SimCommandLine, ASnapshotOfNoTurnIsAfterZeroTurns) {
  testsupport::TempDataFolder folder;
  auto file = (folder.path() / "frame.png").string();
  // Zero is a valid count: no turn is played, yet the picture is written.
  auto outcome = runSim({"snapshot", "--out", file, "--turns", "0", "--data-dir", folder.path().string()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("after 0 turns"), std::string::npos) << outcome.out;
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(SimCommandLine, ASnapshotCanShowAScreenOpenedByItsTypeName) {
  testsupport::TempDataFolder folder;
  auto file = (folder.path() / "notice.png").string();
  auto opened = runSim({"snapshot", "--out", file, "--open", "SimplePopupMenu", "--data-dir", folder.path().string()});
  EXPECT_EQ(opened.status, 0) << opened.err;
  EXPECT_TRUE(std::filesystem::exists(file));

  // A second file name, so the picture just written cannot be taken for one made by the refused
  // call.
  auto unknown = (folder.path() / "unknown.png").string();
  auto refused = runSim({"snapshot", "--out", unknown, "--open", "NoSuchMenu", "--data-dir", folder.path().string()});
  // The command line itself is well formed, so this is status 1; the name fails only when the
  // screen is to be opened.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("No screen is called NoSuchMenu"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(unknown));
}

TEST(SimCommandLine, ASnapshotCanShowASceneOfThePackInsteadOfARun) {
  testsupport::TempDataFolder folder;
  auto file = (folder.path() / "heroes.png").string();
  auto shown = runSim({"snapshot", "--out", file, "--scene", "Heroes", "--boxes", "Village", "--hero",
                       "village_FireMage", "--open", "HeroMenu", "--data-dir", folder.path().string()});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("scene Heroes"), std::string::npos) << shown.out;
  EXPECT_TRUE(std::filesystem::exists(file));

  // The file exists from the call above, so only status and message can tell here. A bad scene
  // name counts as a wrong option, hence 2 and not 1.
  auto refused = runSim({"snapshot", "--out", file, "--scene", "../Heroes", "--data-dir", folder.path().string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("no scene of the content pack"), std::string::npos) << refused.err;
}

TEST(SimCommandLine, ASnapshotOfAGameThatNeverStartedIsAFailureWithItsReason) {
  testsupport::TempDataFolder folder;
  auto emptyPack = folder.path() / "no-content";
  // The folder exists but is empty, so the content folder can be found and yet offers nothing to
  // start a game from.
  std::filesystem::create_directories(emptyPack);
  testsupport::ScopedEnvironment environment({{"UPWARD_CONTENT_DIR", emptyPack.string()}});
  auto file = (folder.path() / "frame.png").string();
  auto outcome = runSim({"snapshot", "--out", file, "--data-dir", folder.path().string()});
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("never started (the home screen's play button could not be pressed)"), std::string::npos)
      << outcome.err;
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
