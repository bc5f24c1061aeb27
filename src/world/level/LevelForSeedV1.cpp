#include "world/level/LevelForSeedV1.h"

#include <algorithm>

#include "world/level/SplitText.h"
#include "world/level/StageSources.h"

namespace world {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

LevelForSeedV1::LevelForSeedV1(LevelTemplatePtr levelTemplate) : Level(std::move(levelTemplate)) {}

void LevelForSeedV1::GenerateGrid(bool reverseAllowed) {
  if (reverseAllowed && LevelGenerationSource().Next(0, 2) == 1) reverse = true;
  levelElements = Tokens(levelRows, reverse);
}

std::vector<std::string> LevelForSeedV1::Tokens(const std::string& rowsText, bool reverse) {
  std::vector<std::string> tokens;
  for (const auto& line : SplitText(rowsText, '\n')) {
    auto row = CreateRow(line, reverse);
    tokens.insert(tokens.end(), row.begin(), row.end());
  }
  return tokens;
}

std::vector<std::string> LevelForSeedV1::CreateRow(const std::string& line, bool reverse) {
  std::vector<std::string> row;
  // "o" is compared before trimming, so " o" names an element "o" (the lint refuses it).
  for (const auto& token : SplitText(line, ',')) row.push_back(token == "o" ? "" : trimmed(token));
  if (reverse) std::reverse(row.begin(), row.end());
  return row;
}

}  // namespace world

namespace world {

// Filled by the board's generation steps.
void LevelForSeedV1::AlterateGrid(GridWorld&) {}
void LevelForSeedV1::PlaceBossSign(GridWorld&) {}
void LevelForSeedV1::PlaceLoots(GridWorld&) {}
void LevelForSeedV1::SpawnCharacters(GridWorld&) {}

}  // namespace world
