/*
 * Counts the hero's revisited squares and passed turns, and turns the excess into a storm that
 * climbs his board. Game signals drive it: a new level resets the counters, moves and passes use
 * up the allowances or call Approach, and both ends of the hero's turn deal damage. stormDistance
 * ties the stages together: it decides when to warn and show, how high the visual stands and how
 * many rows are hit. Only its excess over kSpawnDistance counts as covered rows.
 */
#include "world/storm/Storm.h"

#include <algorithm>

#include "engine/sound/AudioSource.h"
#include "engine/time/Random.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"
#include "world/registry/SpeechBubbleManager.h"
#include "world/registry/SpriteManager.h"

namespace world {

namespace {

constexpr float kSpawnDistance = Constants::STORM_DISTANCE_TO_SPAWN;
constexpr int kEntranceRevisits = 5;

// What the covered rows hold, row by row from the bottom, the characters of a row before its
// elements; each object once, however many of the squares it covers.
class StormTargets {
 public:
  struct Target {
    engine::Handle<InGameEntity> entity;
    bool character;
  };

  void Gather(const std::vector<Square*>& row) {
    // Two passes over the row, so that its characters are listed, and later hit, before its
    // elements.
    for (Square* square : row) AddOnce(square->Character(), true);
    for (Square* square : row) AddOnce(square->Element(), false);
  }
  const std::vector<Target>& List() const { return targets_; }

 private:
  void AddOnce(InGameEntity* entity, bool character) {
    if (!entity) return;
    if (std::none_of(targets_.begin(), targets_.end(), [entity](const Target& t) { return t.entity.get() == entity; }))
      targets_.push_back({engine::Handle<InGameEntity>(entity), character});
  }
  std::vector<Target> targets_;
};

// An object already killed this frame still stands on its other squares until it goes.
bool AlreadyDead(const InGameEntity& entity) {
  auto* health = entity.object()->getComponent<IsAlive>();
  // An entity without IsAlive never counts as dead, so an element with no health can still be
  // destroyed.
  return health && health->Health() <= 0;
}

}  // namespace

void Storm::awake() {
  if (engine::Object* visual = storm.get()) {
    visual->setActive(false);
    // The storm turns its sound on when it shows, and only when the player wants sound.
    if (auto* audio = visual->getComponent<engine::AudioSource>()) audio->setEnabled(false);
  }
}

void Storm::onEnable() {
  // Dropping old connections first keeps a repeated enable from handling each signal twice.
  connections_.clear();
  connections_.emplace_back(GameContext::OnHeroMoveFinish, [this] { OnHeroMoveFinish(); });
  connections_.emplace_back(GameContext::OnPassAction, [this] { OnPassTurn(); });
  connections_.emplace_back(GameContext::OnNewLevel, [this] { OnNewLevel(); });
  connections_.emplace_back(GameContext::OnHeroTurnStart, [this] { DealDamage(); });
  connections_.emplace_back(GameContext::OnHeroTurnEnd, [this] { DealDamage(); });
}

void Storm::onDisable() { connections_.clear(); }

bool Storm::IsVisible() const {
  const engine::Object* visual = storm.get();
  return visual && visual->activeInHierarchy();
}

GridWorld* Storm::HeroGrid() {
  InGameEntity* hero = GameContext::instance().Hero();
  Square* square = hero ? hero->CurrentSquare() : nullptr;
  return square ? square->Grid() : nullptr;
}

// --- the allowances

void Storm::OnNewLevel() {
  // Must be read before the reset: the storm's visibility is what tells that it came on the stage
  // just left.
  if (IsVisible()) {
    Hide();
    stormSpawnsNum = std::min(stormSpawnsNum + 1, kSpawnsMax);
  }
  squaresVisited.clear();
  const GridWorld* grid = HeroGrid();
  const int entrances = grid ? EntrancesOn(*grid) : 0;
  // Each entrance adds five revisits, so two add 10. The random part can be negative, and
  // OnHeroMoveFinish treats a total below zero like zero.
  squaresVisitedAllowed = engine::Random::shared().range(-2, 4) + kEntranceRevisits * entrances +
                          Constants::STORM_NUM_SQUARES_ALREADY_VISITED_ALLOWED;
  passTurnNumber = 0;
  stormDistance = 0;
}

// A portal's way in is found by its class name, so the storm needs nothing of the portals.
int Storm::EntrancesOn(const GridWorld& grid) {
  int entrances = 0;
  for (const Square* square : grid.Squares()) {
    const InGameEntity* element = square->Element();
    if (element && element->object()->getComponentByClassName("Entrance")) ++entrances;
  }
  return entrances;
}

bool Storm::Visited(const Square* square) const {
  return std::any_of(squaresVisited.begin(), squaresVisited.end(),
                     [square](const engine::Handle<Square>& h) { return h.get() == square; });
}

void Storm::OnHeroMoveFinish() {
  InGameEntity* hero = GameContext::instance().Hero();
  Square* square = hero ? hero->CurrentSquare() : nullptr;
  if (!square) return;
  if (!Visited(square)) squaresVisited.emplace_back(square);
  else if (squaresVisitedAllowed <= 0) Approach();
  else --squaresVisitedAllowed;
}

void Storm::OnPassTurn() {
  // The counter is tested before it grows: a limit of 2 would let three passes by, and the fourth
  // and each later one on the stage would call Approach.
  if (passTurnNumber > Constants::STORM_NUM_PASS_TURN_ALLOWED) Approach();
  else ++passTurnNumber;
}

// --- the approach

float Storm::SpawnThreshold() const { return std::max(kSpawnDistance - static_cast<float>(stormSpawnsNum), 1.0f); }

void Storm::Approach() {
  GameContext& context = GameContext::instance();
  if (context.IsBossLevel() || context.IsAwardLevel()) return;
  stormDistance += kApproachStep;
  const float threshold = SpawnThreshold();
  // Exact comparison works as long as the threshold is a multiple of the step, since halves add up
  // without rounding in a float. The warning comes 2 before the threshold, which is four
  // approaches at 0.5 each.
  if (stormDistance == threshold - 2) {
    Warn();
  } else if (stormDistance == threshold) {
    Show();
    // Earlier storms lower the threshold below kSpawnDistance, but covered rows are measured from
    // kSpawnDistance. Jumping there makes a new storm start with zero rows covered.
    stormDistance = kSpawnDistance;
  }
  if (!IsVisible()) return;
  PlaceVisual();
  DealDamage();
}

void Storm::Warn() {
  GameContext& context = GameContext::instance();
  context.DisplayTutorial("Storm");
  auto* bubbles = SpeechBubbleManager::instance;
  if (!bubbles) return;
  const auto icon = SpriteManager::instance ? SpriteManager::instance->Sprite("StormIcon") : std::nullopt;
  // DisplayBubble would return null here, because it refuses the hero.
  bubbles->DisplayBubbleEvenForHero("SpeakBubble", context.Hero(), kWarningColour, icon);
}

void Storm::Show() {
  engine::Object* visual = storm.get();
  if (!visual) return;
  visual->setActive(true);
  auto* audio = visual->getComponent<engine::AudioSource>();
  // With sound off the visual is already active, so the storm still shows, silently.
  if (!audio || !GameContext::instance().SoundIsEnabled()) return;
  audio->setEnabled(true);
  if (stormSound) audio->clip = stormSound.clip;
  audio->play();
}

void Storm::Hide() {
  engine::Object* visual = storm.get();
  if (!visual) return;
  if (auto* audio = visual->getComponent<engine::AudioSource>()) audio->setEnabled(false);
  visual->setActive(false);
}

// The visual rises with the storm from the bottom row of the hero's board.
void Storm::PlaceVisual() {
  engine::Object* visual = storm.get();
  const GridWorld* grid = HeroGrid();
  const Square* bottom = grid ? grid->Square(0, grid->Rows() - 1) : nullptr;
  if (!visual || !bottom) return;
  // One unit of distance is one unit of height. With the bottom row at y = -4, a storm just shown
  // stands at -4 + 0 + 3 = -1, and two approaches later at 0.
  const float y = bottom->object()->worldPosition().y + stormDistance - kSpawnDistance + kVisualRise;
  visual->setWorldPosition({0, y, visual->worldPosition().z});
}

// --- the damage

void Storm::DealDamage() {
  GridWorld* grid = HeroGrid();
  if (!grid) return;
  StormTargets targets;
  // A row is hit as soon as the storm enters it: 0.5 past kSpawnDistance covers one row, 1 still
  // one, and 1.5 two. Up to kSpawnDistance the loop does not run, so turn signals do no damage
  // before the storm comes.
  for (int i = 0; i < stormDistance - kSpawnDistance && i < grid->Rows(); ++i)
    targets.Gather(grid->Row(grid->Rows() - 1 - i));
  for (const auto& [entity, character] : targets.List()) {
    // The targets were gathered before the first event, and one event may remove or kill others on
    // the list. The handle and the health are therefore checked again for each.
    if (!entity || AlreadyDead(*entity)) continue;
    if (character) {
      auto damage = DamageObject::Create(nullptr, kDamage, "Storm");
      damage->target = entity.get();
      entity->FireEvent("TakeDamage", EventArgs(damage));
    } else {
      entity->FireEvent("Destroy", EventArgs(static_cast<InGameEntity*>(nullptr)));
    }
  }
}

}  // namespace world
