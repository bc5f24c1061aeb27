/*
 * Gives a portal its own small world and lets actors into it. On a new level a waiting portal
 * generates the world: MakeWorld creates the board and its level, FillWorld populates it,
 * DrawEntryPoint picks the arrival square and GenerateInnerWorlds repeats this for portals inside.
 * The next new level destroys it. Entering starts with "EnterPortal" in OnEvent, which may put a
 * DoorQuestion to the hero, and ends in Enter, which moves the actor and starts the arrival
 * routine. Without an entry point the portal refuses everyone.
 */
#include "world/portal/Portal.h"

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/objects/Resources.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelTemplate.h"
#include "world/level/StageSources.h"
#include "world/portal/DoorQuestion.h"
#include "world/portal/EntryPoint.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/ParallelUniverse.h"
#include "world/portal/Passage.h"

namespace world {

Portal::Portal() = default;
Portal::~Portal() = default;

// waiting_ outlives onDisable, which drops just the connection, so a portal enabled again goes on
// waiting for the same step.
void Portal::onEnable() { Listen(waiting_); }

void Portal::onDisable() { newLevel_.reset(); }

// A portal that goes before its stage ends takes its world along, unless the hero is in it.
void Portal::onDestroy() {
  ParallelGridWorld* world = parallelGridWorld.get();
  if (!world) return;
  InGameEntity* hero = GameContext::instance().Hero();
  // The hero's object hangs below the board he stands on, so destroying this world would take him
  // with it.
  if (hero && hero->object()->isDescendantOf(world->object())) {
    engine::Log::error("A portal went while the hero was in its world: the world stays");
    return;
  }
  Destroy();
}

// Keeps at most one subscription: the old one is dropped before the next is made, and Nothing
// leaves none.
void Portal::Listen(Waiting next) {
  waiting_ = next;
  newLevel_.reset();
  if (next == Waiting::ToGenerate) newLevel_ = {GameContext::OnNewLevel, [this] { GenerateParallelWorld(); }};
  else if (next == Waiting::ToDestroy) newLevel_ = {GameContext::OnNewLevel, [this] { Destroy(); }};
}

bool Portal::StillStandsOnItsSquare() const {
  if (object()->destroyRequested()) return false;
  auto* entity = object()->getComponent<InGameEntity>();
  Square* square = entity ? entity->CurrentSquare() : nullptr;
  // Both directions must agree: the entity may still name a square whose element is by now another
  // one.
  return square && square->Element() == entity;
}

void Portal::GenerateParallelWorld() {
  // Done before the checks below, so a portal that opens nothing does not try again on the next
  // level.
  Listen(Waiting::ToDestroy);
  // Removed by the stage's alterations or its repair: gone at the end of this frame.
  if (!StillStandsOnItsSquare()) return;
  auto* entity = object()->getComponent<InGameEntity>();
  // A portal on the stage's board gives 0 + 1 = 1. One in a world of depth 3 gives 4, which
  // exceeds kMaxDepth and is refused.
  const int depth = BoardDepth(entity->CurrentSquare()->Grid()) + 1;
  if (depth > ParallelGridWorld::kMaxDepth) {
    engine::Log::error("Content error: the portal " + entity->Id() + " lies " + std::to_string(depth - 1) +
                       " worlds deep; worlds nest " + std::to_string(ParallelGridWorld::kMaxDepth) +
                       " deep at most, so it opens nothing");
    return;
  }
  // The order matters: FillWorld dereferences the level and board made here, and both the entry
  // point and the inner portals are looked up among the elements it places.
  if (!MakeWorld(depth)) return;
  FillWorld();
  DrawEntryPoint();
  GenerateInnerWorlds();
}

bool Portal::MakeWorld(int depth) {
  auto* entity = object()->getComponent<InGameEntity>();
  // Drawn even from an empty list, so the draws after it stay where they are.
  const int index = EnvironmentSource().Next(0, static_cast<int>(levels.size()));
  if (levels.empty()) {
    engine::Log::error("Content error: the portal " + entity->Id() + " has no levels; it opens nothing");
    return false;
  }
  LevelTemplatePtr drawn = LevelTemplate::Load(levels[index]);
  if (!drawn) return false;  // logged by the load
  auto prefab = engine::Resources::loadTemplate(parallelGridWorldPrefab);
  if (!prefab) engine::Log::error("No world template " + parallelGridWorldPrefab + " for the portal " + entity->Id());
  // A missing template is no reason to give up: a bare object is created instead and receives its
  // ParallelGridWorld component below.
  engine::Object* board = prefab ? prefab->instantiate() : engine::Object::create("ParallelGridWorld");
  auto* world = board->getComponent<ParallelGridWorld>();
  if (!world) {
    engine::Log::error(parallelGridWorldPrefab + ": the world template has no ParallelGridWorld");
    world = board->addComponent<ParallelGridWorld>();
  }
  board->localScale = {1, 1, 1};
  // The size must be set before GenerateSquares, which loops over rows and cols.
  world->SetRows(rows);
  world->SetCols(cols);
  world->SetDepth(depth);
  world->SetOrigin(drawn, entity->CurrentSquare());
  parallelGridWorld = world;
  if (ParallelUniverse* universe = ParallelUniverse::instance()) universe->AddParallelWorld(*world);
  else engine::Log::error("No ParallelUniverse keeps the world of the portal " + entity->Id());
  world->GenerateSquares(drawn->Environment());
  level = std::make_unique<LevelForSeedV1>(drawn);
  level->SetParallelWorld(true);
  return true;
}

void Portal::FillWorld() {
  ParallelGridWorld& world = *parallelGridWorld;
  level->GenerateGrid(false);
  world.GenerateWorld(level.get(), level->LevelElements());
  level->SpawnCharacters(world);
  level->PlaceLoots(world);
  level->ProcessSpecialScripts(world);
}

void Portal::DrawEntryPoint() {
  std::vector<Square*> candidates;
  for (Square* square : parallelGridWorld->Squares()) {
    InGameEntity* element = square->Element();
    // An element marked for destruction still occupies its square until it is gone, so it must not
    // become the place of arrival.
    if (element && !element->object()->destroyRequested() && element->getComponent<world::EntryPoint>())
      candidates.push_back(square);
  }
  if (candidates.empty()) {
    engine::Log::error("Content error: the world " + parallelGridWorld->DrawnFrom()->Name() +
                       " has no entry point; its portal cannot be entered");
    return;
  }
  // Where visitors arrive is no part of the stage's draws.
  entryPoint = candidates[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(candidates.size())))];
}

void Portal::GenerateInnerWorlds() {
  // Handles are collected first because generating a world runs much other code, and a portal may
  // be gone by its turn.
  std::vector<engine::Handle<Portal>> inner;
  for (Square* square : parallelGridWorld->Squares())
    if (InGameEntity* element = square->Element())
      if (auto* portal = element->object()->getComponent<Portal>()) inner.emplace_back(portal);
  for (auto& portal : inner)
    if (portal && portal->waiting_ == Waiting::ToGenerate) portal->GenerateParallelWorld();
}

void Portal::Destroy() {
  Listen(Waiting::Nothing);
  ParallelGridWorld* world = parallelGridWorld.get();
  if (!world) return;
  // The handles are cleared before the world goes, so a further call, such as the one from
  // onDestroy, finds nothing left to destroy.
  parallelGridWorld = nullptr;
  entryPoint = nullptr;
  if (ParallelUniverse* universe = ParallelUniverse::instance()) universe->DestroyParallelWorld(*world);
  else world->object()->destroy();
}

bool Portal::OnEvent(const std::string& eventId, EventArgs* args) {
  if (eventId != "EnterPortal" || !args) return false;
  auto* actor = args->get<InGameEntity>(0);
  Square* entry = entryPoint.get();
  if (!actor || !entry) return false;
  GameContext& context = GameContext::instance();
  // This concerns the entry point, on which the actor acts after arriving; a character on the
  // square below it is left to RoomFor in Enter. ForceWay calls Enter directly and so does not ask
  // again.
  if (entry->Character() && actor == context.Hero()) {
    DoorQuestion question;
    question.portal = this;
    question.actor = actor;
    if (context.AskDoorQuestion(question)) return false;
  }
  return Enter(actor);
}

bool Portal::Enter(InGameEntity* actor) {
  Square* entry = entryPoint.get();
  ParallelGridWorld* world = parallelGridWorld.get();
  if (!actor || !entry || !world) return false;
  Square* spawn = entry->SquareBelow();
  if (!spawn) {
    engine::Log::error("SpawnSquare is null.");
    return false;
  }
  // Nobody is pushed off his square and nobody lands inside a tree.
  if (!RoomFor(*spawn, *actor)) return false;
  GameContext& context = GameContext::instance();
  if (actor == context.Hero()) {
    // This has to precede PlaceInGameEntity, while CurrentSquare still names the board he leaves.
    // If that board is the parallel world on show, DisplayParallelWorld then moves it on to
    // kAwayWorld.
    if (Square* standing = actor->CurrentSquare(); standing && standing->Grid())
      standing->Grid()->object()->localPosition = ParallelUniverse::kAwayBoard;
    if (ParallelUniverse* universe = ParallelUniverse::instance()) universe->DisplayParallelWorld(*world);
    // The event is fired on the hero's first entry only; later visits through this portal find the
    // flag set.
    if (!isDiscovered) {
      isDiscovered = true;
      actor->FireEvent("AddDiscoveredParallelWorld");
    }
  }
  world->PlaceInGameEntity(spawn, actor);
  // He stands below the entry point at first and acts on the entry point's square once the delay
  // is over.
  startRoutine(ArriveAndInteract(actor, entry, delay));
  return true;
}

}  // namespace world
