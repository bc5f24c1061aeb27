/*
 * Turns a template's rows text into tokens, then alters the built board and fills it with a boss
 * sign, loots and characters. The steps draw from one shared source, so every draw shifts the ones
 * after it: adding, dropping or reordering one changes what the same seeds give. That is why some
 * draws are made before the test that may discard them. Loops that may find no fit are bounded by
 * kMaxAttempts or kAlterationTries, and a step that runs out of tries simply places less.
 */
#include "world/level/LevelForSeedV1.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/RandomHelper.h"
#include "world/RunSeed.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/level/RarityGate.h"
#include "world/level/SplitText.h"
#include "world/level/StageSources.h"
#include "world/registry/ElementsManager.h"

namespace world {

namespace {

// Unlike std::isspace, this takes negative char values and ignores the locale.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  // On an all-blank text first reaches the end and last falls back to the beginning, so the test
  // below gives an empty string instead of a backwards range.
  auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

// The result is used as the number of alterations, so the 21 entries stand for 0 to 20.
const std::vector<float> kRemovalsThenAlterations{0, 10, 20, 20, 10, 10, 5, 5, 5, 5, 10,
                                                  5, 5,  5,  5,  10, 3, 3, 3, 3, 3};
// The order matches the switch in ApplyAlteration: base, the stage's own environment, a drawn one.
const std::vector<float> kAlterationEnvironment{7, 90, 3};
const std::vector<float> kAlterationStrength{65, 26, 8, 1};
const std::vector<float> kBossSignChance{40, 60};
const std::vector<float> kLootCount{94, 5, 1};
const std::vector<float> kLootRarity{0, 25, 70, 3, 1, 1};
// Here the stage's own environment comes first and the base one second, the reverse of the
// alteration and character tables.
const std::vector<float> kLootEnvironment{60, 25, 15};
// SpawnCharacters subtracts 2 from the result, so the five entries stand for -2 to +2.
const std::vector<float> kPowerAdjustment{7, 25, 50, 15, 3};
const std::vector<float> kCharacterEnvironment{8, 85, 7};
constexpr const char* kBase = "Base";
// An exclusive bound: at most 19 removal draws are made.
constexpr int kRemovalsMax = 20;

// A value of a component record of a template, read without creating the template.
int templateInt(const engine::Template& prefab, const char* className, const char* field, int fallback) {
  // A missing field and a value that is not an integer, such as 2.5, both give the fallback.
  auto value = prefab.field(className, field);
  return value && value->is_number_integer() ? value->get<int>() : fallback;
}

// The InGameEntity record is tried before the Entity one; without a string id in either, the
// template's name stands in.
std::string templateId(const engine::Template& prefab) {
  for (const char* entityClass : {"InGameEntity", "Entity"})
    if (auto id = prefab.field(entityClass, "id"); id && id->is_string()) return id->get<std::string>();
  return prefab.name();
}

bool hasClass(const engine::Object& object, const char* className) {
  return object.getComponentByClassName(className) != nullptr;
}

}  // namespace

LevelForSeedV1::LevelForSeedV1(LevelTemplatePtr levelTemplate, std::shared_ptr<GeneratorCache> generators)
    : Level(std::move(levelTemplate)), generators_(std::move(generators)) {}

LevelForSeedV1::~LevelForSeedV1() = default;

// The && makes no draw when mirroring is not allowed, so the flag also shifts what the later steps
// draw.
void LevelForSeedV1::GenerateGrid(bool reverseAllowed) {
  // Set from each draw: a level kept for a later stage must not stay mirrored.
  reverse = reverseAllowed && LevelGenerationSource().Next(0, 2) == 1;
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
  // "a, b,o" becomes "a", "b", "" and, mirrored, "", "b", "a".
  if (reverse) std::reverse(row.begin(), row.end());
  return row;
}

}  // namespace world


namespace world {

std::string LevelForSeedV1::DrawEnvironment() {
  const LevelManager* manager = LevelManager::instance();
  static const std::vector<std::string> none;
  const auto& environments = manager ? manager->EnvironmentIds() : none;
  // Called even when nothing is loaded, to keep the sequence of draws; the index then goes unused.
  int index = LevelGenerationSource().Next(0, static_cast<int>(environments.size()));
  return environments.empty() ? std::string() : environments[index];
}

void LevelForSeedV1::AlterateGrid(GridWorld& grid) {
  SeededRandom& random = LevelGenerationSource();
  std::vector<Square*> squares = grid.NewSquares();

  const int removals = random.Next(0, kRemovalsMax);
  for (int i = 0; i < removals; ++i) {
    // A draw on an empty square or an unalterable element removes nothing but is still made.
    int index = random.Next(0, static_cast<int>(squares.size()));
    if (squares.empty()) continue;
    InGameEntity* element = squares[index]->Element();
    if (element && !element->getComponent<UnalterableRole>()) element->Destroy();
  }

  const int alterations = RandomHelper::Choose(kRemovalsThenAlterations, &random);
  for (int i = 0; i < alterations; ++i) ApplyAlteration(squares);

  // Each pass is a single try: with no free square left, a chest is skipped without an error.
  if (GameContext::instance().StageNumber() <= 3 && !parallelWorld)
    for (int chest = 0; chest < GameData::greenChestRemaining; ++chest) PlaceGreenChest(grid);
}

// Draws an environment, then a strength, gathers the generators whose rarity passes the gate, and
// gives one of them up to three tries at placing itself.
void LevelForSeedV1::ApplyAlteration(std::vector<Square*>& squares) {
  SeededRandom& random = LevelGenerationSource();
  std::string environment;
  switch (RandomHelper::Choose(kAlterationEnvironment, &random)) {
    case 0: environment = kBase; break;
    case 1: environment = this->environment; break;
    // A parallel world takes the base environment without drawing, so it uses one draw fewer here
    // than the main board.
    default: environment = parallelWorld ? std::string(kBase) : DrawEnvironment(); break;
  }
  const ElementsManager* elements = ElementsManager::instance;
  const std::vector<std::shared_ptr<const engine::Template>> list =
      elements ? elements->GameObjectsFromEnvironment(environment) : std::vector<std::shared_ptr<const engine::Template>>{};

  const int strength = RandomHelper::Choose(kAlterationStrength, &random);
  // The second draw is made at strength 0 only, where one result in four drops the alteration.
  if (strength == 0 && random.Next(0, 4) == 0) return;

  // These plain pointers are owned by the generator cache; the list is rebuilt for each
  // alteration.
  theGenerators.clear();
  for (const auto& prefab : list) {
    Generator* generator = generators_->Of(prefab);
    // Rarity is judged for the stage's own environment, not the one drawn above. The local
    // variable hides the member, so this-> is needed.
    if (generator && PassesRarityGate(generator->ElementRarity(this->environment), strength))
      theGenerators.push_back(generator);
  }

  if (!theGenerators.empty()) {
    Generator* generator = theGenerators[random.Next(0, static_cast<int>(theGenerators.size()))];
    for (int attempt = 0; attempt < kAlterationTries; ++attempt)
      if (generator->PlaceEntity(squares, random)) return;
    // A generator that passed the gate but found no place ends the alteration; the fallback below
    // is only for an empty list of generators.
    return;
  }
  // Nothing passes the gate: any template of the list, rarity aside.
  for (int attempt = 0; attempt < kAlterationTries && !list.empty(); ++attempt) {
    // The template is drawn anew at each try, and one without a generator uses up its try.
    Generator* generator = generators_->Of(list[random.Next(0, static_cast<int>(list.size()))]);
    if (generator && generator->PlaceEntity(squares, random)) return;
  }
}

void LevelForSeedV1::PlaceGreenChest(GridWorld& grid) {
  SeededRandom& random = LevelGenerationSource();
  std::vector<Square*> free = grid.FreeSquares();
  if (free.empty()) return;
  const int count = static_cast<int>(free.size());
  Square* square = free[random.Next(0, count)];
  // Row 0 is avoided by redrawing, not by filtering: when every free square lies there, the
  // redraws run out and the chest goes into row 0 after all.
  for (int redraw = 0; redraw < kMaxAttempts && square->RowIndex() == 0; ++redraw) square = free[random.Next(0, count)];
  grid.PlaceElement(square, kGreenChest);
}

void LevelForSeedV1::PlaceBossSign(GridWorld& grid) {
  GameContext& context = GameContext::instance();
  if (context.IsBossLevel() || context.IsAwardLevel()) return;
  // Always drawn, even on the stage before the boss where the sign always comes.
  const int chance = RandomHelper::Choose(kBossSignChance, &LevelGenerationSource());
  // With a period of 12, stages 11, 23 and 35 get a sign whatever the draw; the others need result
  // 0, weighted 40 against 60.
  if (context.StageNumber() % LevelHelper::kStagesNumberBeforeBoss == LevelHelper::kStagesNumberBeforeBoss - 1 ||
      chance == 0)
    PlaceBossSignElement(grid);
}

void LevelForSeedV1::PlaceBossSignElement(GridWorld& grid) {
  std::vector<Square*> free = grid.FreeSquares();
  // The whole list is shuffled and the first fitting square taken, so the squares skipped below
  // cost no further draws. If only the top and bottom rows are free, no sign is placed.
  SquareHelper::ShuffleSquares(free, &LevelGenerationSource());
  for (Square* square : free) {
    if (square->RowIndex() == 0 || square->RowIndex() == grid.Rows() - 1) continue;
    grid.PlaceElement(square, kBossSign);
    return;
  }
}

void LevelForSeedV1::PlaceLoots(GridWorld& grid) {
  SeededRandom& random = LevelGenerationSource();
  const int count = RandomHelper::Choose(kLootCount, &random);
  for (int loot = 0; loot < count; ++loot) {
    Square* square = SquareHelper::NewFreeSquare(grid, true, &random);
    // A loot without a square is dropped before its rarity and environment are drawn.
    if (!square) continue;
    const auto rarity = RandomHelper::LootRaritySeeded(kLootRarity);
    std::string env;
    switch (RandomHelper::Choose(kLootEnvironment, &random)) {
      case 0: env = environment; break;
      case 1: env = kBase; break;
      default: env = DrawEnvironment(); break;
    }
    GameContext::instance().DropLootByRarity(square, rarity, env, false, &random);
  }
}

void LevelForSeedV1::SpawnCharacters(GridWorld& grid) {
  SeededRandom& random = LevelGenerationSource();
  GameContext& context = GameContext::instance();
  const int stage = context.StageNumber();
  const int adjustment = RandomHelper::Choose(kPowerAdjustment, &random);
  const int most = RandomHelper::Choose(charactersMax, &random);
  const LevelManager* manager = LevelManager::instance();
  // Integer division: at stage 10 with one boss beaten, power is 1 + 2 = 3.
  int power = (manager ? manager->NumBoss() : 0) + stage / 4;
  // Power 3 and a maximum of 2 ask for 2 characters. At power 0, as on stage 3 with no boss
  // beaten, 1 or 2 is drawn instead and the maximum is not applied.
  int wanted = power > 0 ? std::min(power, most) : random.Next(1, 3);
  // Set after the draw above, so stage 1 still makes it.
  if (!parallelWorld && stage == 1) wanted = 1;
  // Applied after the count is settled, so it changes how strong the characters may be, not how
  // many are wanted: power 3 with result 0 becomes 1.
  power = power + adjustment - 2;
  // A maximum table with fewer than two entries means no characters. Testing it last keeps the
  // draws above in place.
  if (charactersMax.size() < 2) wanted = 0;

  std::vector<engine::Handle<InGameEntity>> created;
  for (int attempt = 0; attempt < kMaxAttempts && static_cast<int>(created.size()) < wanted; ++attempt) {
    std::string env;
    switch (RandomHelper::Choose(kCharacterEnvironment, &random)) {
      case 0: env = kBase; break;
      case 1: env = environment; break;
      default: env = DrawEnvironment(); break;
    }
    const int rarity = random.Next(0, 5);
    InGameEntity* character = SpawnCharacter(grid, env, power, rarity);
    // An attempt that fails costs draws but no power, and the loop goes on to the next.
    if (!character || !character->CurrentSquare() || !character->getComponent<CharacterRole>()) continue;
    created.emplace_back(character);
    auto prefab = context.CharacterTemplate(character->Id());
    // What is left pays for improvements: power 3 less two threats of 1 leaves 1. It may fall
    // below 0, because SpawnCharacter accepts a threat of 1 at any power; nothing is improved
    // then.
    power -= prefab ? templateInt(*prefab, "Character", "threatValue", 1) : 1;
  }
  ImproveCharacters(std::move(created), power);
}

InGameEntity* LevelForSeedV1::SpawnCharacter(GridWorld& grid, const std::string& env, int stagePower,
                                             int characterRarity) {
  SeededRandom& random = LevelGenerationSource();
  GameContext& context = GameContext::instance();
  // The square is drawn before the candidates are looked at, so each refusal below has already
  // used that draw.
  Square* square = SquareHelper::NewFreeSquare(grid, false, &random);
  if (!square) return nullptr;
  std::vector<std::shared_ptr<const engine::Template>> candidates;
  for (const auto& prefab : context.CharacterTemplates(env))
    if (prefab->hasComponent("PNJ") && templateInt(*prefab, "PNJ", "pnjRarity", 0) <= characterRarity)
      candidates.push_back(prefab);
  if (candidates.empty()) return nullptr;
  const auto& chosen = candidates[random.Next(0, static_cast<int>(candidates.size()))];
  // Refused after the choice rather than filtered out before it, so a boss or a character too
  // strong for the stage uses up the attempt.
  if (!chosen->hasComponent("Character") || chosen->hasComponent("Boss")) return nullptr;
  // The limit never drops below 1: at power -1 a character of threat 1 still passes, one of threat
  // 2 does not.
  if (templateInt(*chosen, "Character", "threatValue", 1) > std::max(stagePower, 1)) return nullptr;
  const std::string id = templateId(*chosen);
  const RunSeed* seed = RunSeed::instance();
  // A twin of the hero comes with 6 chances in 100.
  if (seed && id == seed->HeroId() && random.Next(0, 100) > 5) return nullptr;
  return context.Spawn(id, square);
}

void LevelForSeedV1::ImproveCharacters(std::vector<engine::Handle<InGameEntity>> characters, int stagePower) {
  SeededRandom& random = LevelGenerationSource();
  // Improving may report no power used (or less than none): the loop is bounded.
  for (int round = 0; round < kMaxAttempts && stagePower > 0 && !characters.empty(); ++round) {
    const int index = random.Next(0, static_cast<int>(characters.size()));
    InGameEntity* character = characters[index].get();
    if (!character || !character->object() || !hasClass(*character->object(), "ImprovableCharacter")) {
      // A character that is gone or cannot be improved leaves the list for good, which costs one
      // round. When the list is empty the rest of the power goes unused.
      characters.erase(characters.begin() + index);
      continue;
    }
    // The amount offered lies between 2 below and 1 above what is left: with 3 left, 1 to 4. With
    // 1 left it can be -1.
    stagePower -= GameContext::instance().Improve(character, stagePower + random.Next(-2, 2));
  }
}

}  // namespace world
