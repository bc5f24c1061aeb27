/*
 * Plans a run: groups the boxes' level templates by environment, orders the bosses and draws three
 * environment parts, after which the boss's environment fills the rest of the cycle. NewLevel
 * finds a stage's place in that plan, then sets the environment and the level. BossWin counts the
 * win and draws new parts. LoadTemplates must run before GenerateThreeParts, which draws from the
 * environments it found. The parts and ordinary templates are drawn from EnvironmentSource, the
 * choice among a boss's levels from LevelGenerationSource.
 */
#include "world/level/LevelManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "world/RandomHelper.h"
#include "world/RunSeed.h"
#include "world/StringHelper.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/BossWinCelebration.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelHelper.h"
#include "world/level/SplitText.h"
#include "world/level/StageSources.h"

namespace world {

namespace {

// The position is the duration: the first part lasts 2 or 3 stages and a later one 2 to 4, so the
// three take 6 to 11 together.
const std::vector<float> kFirstDurations{0, 0, 30, 70};
const std::vector<float> kLaterDurations{0, 0, 5, 80, 15};

// A starting level may follow any environment if it names none, else the one it names; one marked
// kOnlyForStarting may open stage 1.
bool mayOpen(const LevelTemplate& level, const std::string& old, int stageNumber) {
  if (!level.IsStartingLevel()) return false;
  const std::string& previous = level.PreviousEnvironment();
  return previous.empty() || previous == old ||
         (previous == LevelTemplate::kOnlyForStarting && stageNumber == 1);
}

const std::vector<LevelTemplatePtr> kNoLevels;

}  // namespace

LevelManager::LevelManager() {
  instance_ = this;
  LoadTemplates();
  OrderBosses();
  GenerateThreeParts();
}

LevelManager::~LevelManager() {
  // A manager made later may have taken the place, and must keep it.
  if (instance_ == this) instance_ = nullptr;
}

void LevelManager::LoadTemplates() {
  const RunSeed* seed = RunSeed::instance();
  boxIds = SplitText(seed ? seed->BoxIds() : std::string(), ',');
  for (const auto& box : boxIds) {
    // Box ids come from the save files and become content paths.
    if (!engine::isPlainName(box)) {
      engine::Log::error("Box id \"" + box + "\" is not a plain name: its levels are not loaded");
      continue;
    }
    for (const auto& level : LevelTemplate::LoadFolder(box + "/Levels")) {
      const std::string& environment = level->Environment();
      auto it = std::find_if(levels.begin(), levels.end(),
                             [&](const auto& entry) { return entry.first == environment; });
      if (it == levels.end()) {
        // Environments are listed in the order they are first met. DrawEnvironment picks by index,
        // so the order of boxes and levels affects what a seed gives.
        environmentIds.push_back(environment);
        levels.emplace_back(environment, std::vector<LevelTemplatePtr>{});
        // Adding an entry may invalidate the old iterator, so it is taken again.
        it = levels.end() - 1;
      }
      it->second.push_back(level);
    }
  }
}

void LevelManager::OrderBosses() {
  const RunSeed* seed = RunSeed::instance();
  bossIds = SplitText(seed ? seed->BossIds() : std::string(), ',');
  auto defeated = GameContext::instance().DefeatedBosses(seed ? seed->HeroId() : std::string());
  const std::string newest = bossIds.back();
  // The last boss listed stays last until the hero has beaten it: of A, B, C only A and B are
  // shuffled. Once C is beaten, all three are.
  if (std::find(defeated.begin(), defeated.end(), newest) == defeated.end()) {
    bossIds.pop_back();
    StringHelper::ShuffleStrings(bossIds, EnvironmentSource());
    bossIds.push_back(newest);
  } else {
    StringHelper::ShuffleStrings(bossIds, EnvironmentSource());
  }
}

std::string LevelManager::DrawEnvironment() {
  int index = EnvironmentSource().Next(0, static_cast<int>(environmentIds.size()));
  if (environmentIds.empty()) return "";
  return environmentIds[index];
}

void LevelManager::GenerateThreeParts() {
  environmentParts.clear();
  SeededRandom& random = EnvironmentSource();
  std::string environment = DrawEnvironment();
  environmentParts.push_back({environment, RandomHelper::Choose(kFirstDurations, &random)});
  for (int part = 1; part < 3; ++part) {
    // Neighbouring parts may get the same environment; NewLevel then sees no change between them
    // and asks for no ending level.
    environment = DrawEnvironment();
    environmentParts.push_back({environment, RandomHelper::Choose(kLaterDurations, &random)});
  }
}

const std::vector<LevelTemplatePtr>& LevelManager::Levels(const std::string& environment) const {
  for (const auto& [name, list] : levels)
    if (name == environment) return list;
  return kNoLevels;
}

// With 3 bosses this holds from the third win on. The cast keeps the subtraction signed, so an
// empty list gives -1.
bool LevelManager::IsAwardLevel() const { return numBoss > static_cast<int>(bossIds.size()) - 1; }

// Compares templates rather than stage numbers, so it holds only while the current level was made
// from the boss's award template.
bool LevelManager::OnAwardStage() const {
  return currentLevel && currentBoss && currentBoss->AwardLevel() &&
         currentLevel->Template() == currentBoss->AwardLevel();
}

std::shared_ptr<const BossData> LevelManager::Boss(int index) {
  // After the last win numBoss equals the list's size, so there is no boss to return.
  if (index < 0 || index >= static_cast<int>(bossIds.size())) return nullptr;
  const std::string& id = bossIds[index];
  for (const auto& [known, boss] : bossCache)
    if (known == id) return boss;
  auto boss = BossData::FromTemplate(id, GameContext::instance().CharacterTemplate(id));
  if (boss && boss->BossLevels().empty()) {
    engine::Log::error("Boss " + id + " has no boss levels: its stage is an ordinary one");
    boss = nullptr;
  }
  // Null is kept as well, so a boss that cannot be had is looked up and logged only once.
  bossCache.emplace_back(id, boss);
  return boss;
}

std::string LevelManager::NextBossEnvironment() {
  auto boss = Boss(numBoss);
  // Boss returns no boss with an empty level list, so front() is valid.
  return boss ? boss->BossLevels().front()->Environment() : std::string();
}

void LevelManager::NewLevel(int stageNumber) {
  if (environmentIds.empty()) engine::Log::error("Il n'y a pas d'environnements !");
  const std::string old = currentEnvironment;
  const int s = stageNumber % kCycleLength;
  stageBossMissing = false;

  int part = 0;
  int partEnd = 0;
  for (int p = 0; p < static_cast<int>(environmentParts.size()); ++p) {
    partEnd += environmentParts[p].duration;
    // Durations 3, 3, 3 give stages 1 to 3, 4 to 6 and 7 to 9 to the parts. Later stages, and s
    // equal to 0, keep part 0, the boss's.
    if (s != 0 && s <= partEnd) {
      part = p + 1;
      break;
    }
  }

  bool ending = false;
  if (part == 0) {
    auto boss = Boss(numBoss);
    // The draw is made even for a boss that cannot be had, so later draws do not shift.
    int index = LevelGenerationSource().Next(0, boss ? static_cast<int>(boss->BossLevels().size()) : 0);
    if (boss) {
      currentBoss = boss;
      bossLevel = boss->BossLevels()[index];
      currentEnvironment = bossLevel->Environment();
    } else {
      stageBossMissing = true;
      // Without a boss the last part's environment carries on.
      if (!environmentParts.empty()) currentEnvironment = environmentParts.back().environmentId;
    }
  } else {
    currentEnvironment = environmentParts[part - 1].environmentId;
    if (s == partEnd) {
      std::string next;
      if (part < 3) {
        // part counts from 1, so this index is already the next part.
        next = environmentParts[part].environmentId;
      } else {
        next = NextBossEnvironment();
        if (next.empty()) next = currentEnvironment;
      }
      // An ending level is wanted only where the environment really changes after this stage.
      ending = currentEnvironment != next;
    }
  }
  const bool changed = old != currentEnvironment;

  // The award comes before the boss level. bossLevel keeps its value from earlier stages, so the
  // next branch must test stageBossMissing too.
  if (IsAwardLevel() && currentBoss && currentBoss->AwardLevel()) {
    SetLevel(currentBoss->AwardLevel());
    GameContext::instance().PlayAwardMusic(currentBoss->AwardLevel()->SpecificMusic());
  } else if (LevelHelper::IsBossLevel(stageNumber) && !stageBossMissing && bossLevel) {
    SetLevel(bossLevel);
  } else {
    if (IsAwardLevel() && currentBoss)
      engine::Log::error("Boss " + currentBoss->id + " has no award level: the stage is an ordinary one");
    if (auto chosen = ChooseTemplate(stageNumber, old, changed, ending)) SetLevel(chosen);
  }

  // Raised last, so listeners find the new level already chosen.
  if (changed) OnEnvironmentChange.raise(currentEnvironment);
}

LevelTemplatePtr LevelManager::ChooseTemplate(int stageNumber, const std::string& old, bool changed,
                                              bool ending) {
  const auto& list = Levels(currentEnvironment);
  SeededRandom& random = EnvironmentSource();
  const int count = static_cast<int>(list.size());
  int index = random.Next(0, count);
  if (list.empty()) {
    engine::Log::error("No level template for the environment \"" + currentEnvironment +
                       "\": the previous level is kept");
    return nullptr;
  }
  LevelTemplatePtr chosen = list[index];
  // On a change the first draw is discarded. If no redraw may open the environment, the last one
  // is used anyway.
  if (changed) {
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
      chosen = list[random.Next(0, count)];
      if (mayOpen(*chosen, old, stageNumber)) break;
    }
    return chosen;
  }
  auto fits = [ending](const LevelTemplate& level) {
    return ending ? level.IsEndingLevel() : level.IsMiddleLevel();
  };
  // Here the first draw counts, and redraws happen only while the template does not fit.
  for (int draw = 0; draw < kMaxRedraws && !fits(*chosen); ++draw) chosen = list[random.Next(0, count)];
  return chosen;
}

void LevelManager::SetLevel(const LevelTemplatePtr& levelTemplate) {
  // Destroys the previous level, so pointers to it end here; the generators are shared and live
  // on.
  currentLevel = std::make_unique<LevelForSeedV1>(levelTemplate, generators);
}

void LevelManager::BossWin(Square* bossSquare) {
  // Counted first, because the award test below reads it.
  ++numBoss;
  GenerateThreeParts();
  GameContext& context = GameContext::instance();
  engine::Object* chest = nullptr;
  if (IsAwardLevel()) {
    context.UnlockLevel();
  } else if (bossSquare) {
    // A null square skips both chest and tutorial. The id is checked because the square may hold
    // another element, which must not be hidden.
    bossSquare->PlaceElement(kBossChest);
    if (InGameEntity* placed = bossSquare->Element(); placed && placed->Id() == kBossChest) {
      chest = placed->object();
      chest->setActive(false);
    }
    context.DisplayTutorial("BossChest");
  }
  BossWinCelebration::Start(context.Hero(), chest);
}

}  // namespace world
