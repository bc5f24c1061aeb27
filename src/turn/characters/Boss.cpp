/*
 * Scales a boss to the progress of the run when it spawns and settles the stage when it dies. Both
 * paths start from events: Spawn raises health and improvements by the number of bosses beaten,
 * and Death removes hostile creatures, destroys the elements under the boss and reports the win to
 * the save, the analytics and the level manager.
 */
#include "turn/characters/Boss.h"

#include "engine/objects/Object.h"
#include "services/AnalyticsHelper.h"
#include "services/Lang.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/InGameEntityHelper.h"
#include "turn/characters/PNJ.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/IsAlive.h"
#include "world/level/LevelManager.h"
#include "world/level/StageSources.h"

namespace turn {

namespace {

// Health a boss gains for each boss already beaten, and the least it starts with.
constexpr int kHealthPerBossBeaten = 5;
constexpr int kLeastHealth = 4;

}  // namespace

std::string Boss::BossName() const { return services::Lang::Str(bossNameId); }

bool Boss::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "Spawn") Spawn();
  else if (eventId == "Death") Death();
  // Both events are left unanswered, so the return value does not tell a caller that the boss
  // reacted.
  return false;
}

void Boss::Spawn() {
  world::GameContext& context = world::GameContext::instance();
  const int beaten = context.NumBoss();
  auto* health = object()->getComponent<world::IsAlive>();
  if (health) health->AddHealthMax(kHealthPerBossBeaten * beaten);
  auto* self = object()->getComponent<world::InGameEntity>();
  if (self && object()->getComponentByClassName("ImprovableCharacter")) {
    const int offset = world::LevelGenerationSource().Next(-1, 1);
    context.Improve(self, beaten + offset);
  }
  // Checked last, after the improvement may have changed the health. With 2 bosses beaten the boss
  // first gains 10, and the floor is 5 * 2 + 4 = 14; a boss that then stands at 11 gets 3 more.
  const int least = kHealthPerBossBeaten * beaten + kLeastHealth;
  if (health && health->Health() < least) health->AddHealthMax(least - health->Health());
}

// The boss's id is stored before the other steps run, and the win is recorded last, once the stage
// has been cleared.
void Boss::Death() {
  auto* self = object()->getComponent<world::InGameEntity>();
  if (!self) return;
  world::GameData::lastBossId = self->Id();
  ClearHostileCreatures(*self);
  DestroyElementsUnder(*self);
  RecordTheWin(*self);
}

void Boss::ClearHostileCreatures(world::InGameEntity& self) {
  auto* characters = CharactersManager::instance;
  if (!characters) return;
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  // A copy: each kill leaves the list.
  const auto listed = characters->IACharacters();
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    world::InGameEntity* character = it->get();
    // The boss must be skipped: Kill handles a character once, so killing it here without killer
    // or loot would turn a later Kill of it into a no-op.
    if (!character || character == &self) continue;
    auto* kind = character->object()->getComponent<Character>();
    auto* pnj = character->object()->getComponent<PNJ>();
    // Humans, creatures friendly to the hero and entities without a Character component survive.
    if (!kind || !kind->IsCreature() || (pnj && pnj->IsFriend(hero))) continue;
    // With no killer the hero gets neither score nor blame for these deaths, and they drop no
    // loot.
    characters->Kill(character, nullptr, false);
  }
}

void Boss::DestroyElementsUnder(world::InGameEntity& self) {
  // A boss may cover several squares, so the element of every one of them is told.
  for (world::Square* square : self.CurrentSquares())
    if (world::InGameEntity* element = square ? square->Element() : nullptr)
      element->FireEvent("Destroy", world::EventArgs(&self));
}

void Boss::RecordTheWin(world::InGameEntity& self) {
  const world::RunSeed* seed = world::RunSeed::instance();
  // Without a run seed the win is still recorded, under an empty hero id.
  const std::string heroId = seed ? seed->HeroId() : std::string();
  services::TotalDefeatedBossesSaveHelper(heroId).BossDefeated();
  const int stage = world::GameContext::instance().StageNumber();
  services::AnalyticsHelper::SendEvent("bossDefeated", services::AnalyticsHelper::BossDefeated(heroId, stage, self.Id()));
  if (auto* levels = world::LevelManager::instance())
    levels->BossWin(InGameEntityHelper::RandomCurrentSquare(&self));
}

}  // namespace turn
