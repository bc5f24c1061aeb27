/*
 * Builds one stage's board, fills it from the level's tokens and keeps a way open to the top row.
 * CreateSquare appends to squares_, the list behind the look-ups, and UpdateSquares must follow
 * before anything walks from square to square. Tokens are laid first, then stage 1 adds the bottom
 * row and the hero, while AddLastRow takes over squares released by another board's
 * RemoveFirstRow. Either way CheckGrid then clears obstacles until the hero can reach row 0 or it
 * gives up. Templates become entities in CreateInGameEntity, and PlaceInGameEntity fills the
 * squares' slots.
 */
#include "world/board/GridWorld.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "world/GameContext.h"
#include "world/RunSeed.h"
#include "world/board/Arrow.h"
#include "world/board/CheckGridReach.h"
#include "world/board/BoardRoles.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/registry/DepositableManager.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/SurfacesManager.h"

namespace world {

namespace {

// The run's level-generation source; a board built outside a run draws from a fixed one.
SeededRandom& levelRandom() {
  if (RunSeed* seed = RunSeed::instance()) return seed->RandomLevelGeneration();
  static SeededRandom fallback(0);
  return fallback;
}

// Removes the prefix wherever it occurs, not just in front: "spawn_a_spawn_b" gives "a_b". The
// prefix must not be empty, or the loop would never end.
std::string without(std::string token, const std::string& prefix) {
  for (auto at = token.find(prefix); at != std::string::npos; at = token.find(prefix)) token.erase(at, prefix.size());
  return token;
}

void destroyArrows(Square& square) {
  for (engine::Object* child : std::vector<engine::Object*>(square.object()->children()))
    if (child->getComponent<Arrow>()) child->destroy();
}

// A sign already asked to go counts as gone, though it may still be among the children.
bool hasArrow(const Square& square) {
  for (engine::Object* child : square.object()->children())
    if (child->getComponent<Arrow>() && !child->destroyRequested()) return true;
  return false;
}

// The template registered under the id; none (logged by the registry) when it is unknown.
template <class Registry>
std::shared_ptr<const engine::Template> registered(const std::string& id, const char* registryName) {
  if (!Registry::instance) {
    engine::Log::error(std::string("No ") + registryName + " to place " + id);
    return nullptr;
  }
  return Registry::instance->GameObject(id);
}

std::shared_ptr<const engine::Template> resolve(const std::shared_ptr<const engine::Template>& set,
                                                const std::string& path) {
  if (set) return set;
  return path.empty() ? nullptr : engine::Resources::loadTemplate(path);
}

}  // namespace

// --- lookup and lists

Square* GridWorld::Square(int column, int row) const {
  for (world::Square* s : squares_)
    if (s->ColumnIndex() == column && s->RowIndex() == row) return s;
  return nullptr;
}

std::vector<Square*> GridWorld::Row(int rowIndex) const {
  std::vector<world::Square*> row;
  for (world::Square* s : squares_)
    if (s->RowIndex() == rowIndex) row.push_back(s);
  return row;
}

std::vector<Square*> GridWorld::FreeSquares() const {
  std::vector<world::Square*> list;
  for (world::Square* s : squares_)
    if (s->IsFree()) list.push_back(s);
  return list;
}

std::vector<Square*> GridWorld::LootableSquares() const {
  std::vector<world::Square*> list;
  for (world::Square* s : squares_)
    if (s->IsWalkable() && !s->Loot() && !s->IsReservedForALoot()) list.push_back(s);
  return list;
}

std::vector<InGameEntity*> GridWorld::Characters() const {
  std::vector<InGameEntity*> list;
  for (world::Square* s : squares_)
    if (InGameEntity* c = s->Character()) list.push_back(c);
  return list;
}

std::vector<Square*> GridWorld::WalkableSquares() const {
  std::vector<world::Square*> list;
  for (world::Square* s : squares_)
    if (s->IsWalkable()) list.push_back(s);
  return list;
}

std::vector<Square*> GridWorld::NewSquares() const {
  std::vector<world::Square*> list;
  for (world::Square* s : squares_)
    if (s->RowIndex() > 0) list.push_back(s);
  return list;
}

// A walk skips squares that carry a mark, so leftovers of an earlier search would cut it short;
// CheckGridReach clears first for this reason.
void GridWorld::ClearAStarData() {
  for (world::Square* s : squares_) {
    s->SetAStarDistanceValue(100);
    s->SetAStarParent(nullptr);
    s->SetAStarMark(world::Square::SearchMark::None);
  }
}

void GridWorld::ForgetSquare(world::Square* square) { std::erase(squares_, square); }

// --- generation

std::shared_ptr<const engine::Template> GridWorld::SquareTemplate() {
  if (squareTemplate_) return squareTemplate_;
  // Loaded once per board and path: a board makes dozens of squares.
  if (!loadedSquare_.prefab || loadedSquare_.path != squarePrefab)
    loadedSquare_ = {squarePrefab, resolve(nullptr, squarePrefab)};
  return loadedSquare_.prefab;
}

std::shared_ptr<const engine::Template> GridWorld::ArrowTemplate() { return resolve(arrowTemplate_, arrowPrefab); }

// Makes every row but the bottom one, row by row from the top, which is also the order the tokens
// are laid in: 6 by 8 gives 42 squares, and token index 6 falls on column 0 of row 1.
// GenerateLastRow or AddLastRow supplies row 7.
void GridWorld::GenerateSquares(const std::string& environment) {
  const auto ground = world::Square::GroundTemplate(environment);
  for (int row = 0; row < rows - 1; ++row)
    for (int col = 0; col < cols; ++col) CreateSquare(row, col, ground);
  UpdateSquares();
}

Square* GridWorld::CreateSquare(int row, int col, const std::string& environment) {
  return CreateSquare(row, col, world::Square::GroundTemplate(environment));
}

Square* GridWorld::CreateSquare(int row, int col, const std::shared_ptr<const engine::Template>& ground) {
  auto prefab = SquareTemplate();
  engine::Object* node = prefab ? prefab->instantiate(object()) : engine::Object::create("Square", object());
  auto* square = node->getComponent<world::Square>();
  if (!square) square = node->addComponent<world::Square>();
  node->localScale = {1, 1, 1};
  // The integer half shifts the columns left: with 6, column 0 stands at x -3 and column 5 at x 2.
  // Rows go down from y 0.
  node->localPosition = {static_cast<float>(col - cols / 2), static_cast<float>(-row), 0};
  square->SetRowIndex(row);
  square->SetColumnIndex(col);
  square->SetGrid(this);
  square->CreateGround(ground);
  squares_.push_back(square);
  return square;
}

void GridWorld::UpdateSquares() {
  // By place, the first listed winning as in Square(): one look-up per neighbour, not a scan.
  std::vector<world::Square*> byPlace(static_cast<std::size_t>(std::max(cols, 0) * std::max(rows, 0)), nullptr);
  bool offBoard = false;
  auto onBoard = [this](int c, int r) { return c >= 0 && c < cols && r >= 0 && r < rows; };
  for (world::Square* s : squares_) {
    const int c = s->ColumnIndex(), r = s->RowIndex();
    if (!onBoard(c, r)) {
      offBoard = true;
      continue;
    }
    auto& place = byPlace[static_cast<std::size_t>(r * cols + c)];
    if (!place) place = s;
  }
  auto at = [&](int c, int r) -> world::Square* {
    if (offBoard) return Square(c, r);  // a square placed off the board is still found
    return onBoard(c, r) ? byPlace[static_cast<std::size_t>(r * cols + c)] : nullptr;
  };
  for (world::Square* s : squares_) {
    const int c = s->ColumnIndex(), r = s->RowIndex();
    s->SetNeighbours(at(c, r - 1), at(c, r + 1), at(c - 1, r), at(c + 1, r));
  }
}

void GridWorld::GenerateWorld(Level* level, const std::vector<std::string>& elements) {
  GameContext& context = GameContext::instance();
  PlaceTokens(elements);
  if (context.StageNumber() == 1) GenerateLastRow();
  if (!context.IsBossLevel() && !context.IsAwardLevel()) context.AlterateGrid(level, *this);
  if (context.StageNumber() == 1) CheckGrid();
}

void GridWorld::PlaceTokens(const std::vector<std::string>& elements) {
  const auto squares = squares_;
  if (elements.size() < squares.size())
    engine::Log::error("The level has " + std::to_string(elements.size()) + " tokens for " +
                       std::to_string(squares.size()) + " squares: the missing ones are empty");
  for (std::size_t i = 0; i < squares.size(); ++i)
    if (i < elements.size()) PlaceToken(squares[i], elements[i]);
}

// The kind is read from anywhere in the token, spawn before loot; what is neither is taken as an
// element id. An empty token leaves the square as it is and draws nothing.
void GridWorld::PlaceToken(world::Square* square, const std::string& token) {
  if (token.empty()) return;
  GameContext& context = GameContext::instance();
  if (token.find("spawn_") != std::string::npos) {
    InGameEntity* character = context.Spawn(without(token, "spawn_"), square);
    // Drawn for every character token, spawned or not, so later draws do not shift.
    const int bonus = levelRandom().Next(-2, 2);
    if (character && character->CurrentSquare()) context.Improve(character, context.NumBoss() + bonus);
  } else if (token.find("loot_") != std::string::npos) {
    context.DropLoot(without(token, "loot_"), square, false, &levelRandom());
  } else {
    PlaceElement(square, token);
  }
}

void GridWorld::GenerateLastRow() {
  const auto ground = world::Square::GroundTemplate(GameContext::instance().CurrentEnvironment());
  for (int col = 0; col < cols; ++col) CreateSquare(rows - 1, col, ground);
  UpdateSquares();
  InGameEntity* hero = GameContext::instance().Hero();
  if (!hero) {
    engine::Log::error("No hero to place on the first board");
    return;
  }
  for (int attempt = 0; attempt < 7; ++attempt) {
    world::Square* square = Square(levelRandom().Next(0, cols), rows - 1);
    if (square && square->IsFree()) {
      PlaceInGameEntity(square, hero);
      return;
    }
  }
  // Free or not, this square is cleared for the hero, so a crowded row still gives him a place.
  world::Square* square = Square(levelRandom().Next(0, cols), rows - 1);
  if (!square) return;
  square->Clear();
  PlaceInGameEntity(square, hero);
}

void GridWorld::GenerateDirectionalSigns() {
  auto prefab = ArrowTemplate();
  if (!prefab) {
    engine::Log::error("The board has no direction-sign template");
    return;
  }
  for (world::Square* s : Row(0)) {
    if (s->Element() || hasArrow(*s)) continue;  // one sign per square, however often called
    engine::Object* sign = prefab->instantiate(s->object());
    sign->localPosition = {0, 0.2f, 1};
    sign->localScale = {1, 1, 1};
  }
}

void GridWorld::RemoveFirstRow() {
  for (world::Square* s : Row(0)) {
    destroyArrows(*s);
    // Row() gave a copy, so erasing from squares_ does not disturb this loop. The square object
    // itself lives on for AddLastRow, and the remaining rows keep their numbers, leaving no row 0.
    std::erase(squares_, s);
  }
  // The row below no longer leads up to the squares handed to the next board.
  for (world::Square* s : Row(1)) s->SetNeighbours(nullptr, s->SquareBelow(), s->SquareLeft(), s->SquareRight());
}

// newRow must be in column order, as the position in it becomes the column; a null entry leaves a
// gap without shifting the rest.
void GridWorld::AddLastRow(const std::vector<world::Square*>& newRow) {
  // Ten per row as in PlaceInGameEntity, here for the bottom row: 70 with 8 rows.
  const int order = 10 * rows - 10;
  for (std::size_t i = 0; i < newRow.size(); ++i) {
    world::Square* s = newRow[i];
    if (!s) continue;
    s->object()->setParent(object(), false);
    s->object()->localPosition = {static_cast<float>(static_cast<int>(i) - cols / 2), static_cast<float>(1 - rows), 0};
    s->SetRowIndex(rows - 1);
    s->SetColumnIndex(static_cast<int>(i));
    // CheckGrid compares the grid of the hero's square with this board, so the squares must change
    // hands before it runs.
    s->SetGrid(this);
    if (InGameEntity* character = s->Character()) character->SetSortingLayerOrder(order);
    if (InGameEntity* element = s->Element()) element->SetSortingLayerOrder(element->IsWalkable() ? 1 : order);
    if (InGameEntity* loot = s->Loot()) loot->SetSortingLayerOrder(order);
    squares_.push_back(s);
  }
  UpdateSquares();
  CheckGrid();
}

// Alternates between testing the board and one pass of clearing. A single pass may not open a way,
// since each row clears at most one square and a refused choice clears none.
void GridWorld::CheckGrid() {
  InGameEntity* hero = GameContext::instance().Hero();
  if (!hero || !hero->CurrentSquare() || hero->CurrentSquare()->Grid() != this) {
    engine::Log::error("CheckGrid: the hero is not on this board");
    return;
  }
  for (;;) {
    if (GameContext::instance().IsAwardLevel() || GridIsValid()) return;
    RemoveBlockableElements();
    // numChecks_ belongs to the board and is not reset between calls; pass 1001 ends the loop, so
    // a board that cannot be opened does not hang the game.
    if (++numChecks_ > 1000) {
      engine::Log::error("CheckGrid problem");
      return;
    }
  }
}

bool GridWorld::GridIsValid() {
  InGameEntity* hero = GameContext::instance().Hero();
  if (!hero || !hero->CurrentSquare()) return false;
  // Built anew for each test, so that the walk sees the board as it is now.
  CheckGridReach reach(*this, hero);
  for (int col = 0; col < cols; ++col)
    if (reach.Reaches(Square(col, 0))) return true;
  return false;
}

// Climbs from the row above the bottom one towards row 0. current is the last square reached and
// moves up while rows answer; at a row that is cut off, one blocked neighbour of current is picked
// at random. If row 5 is out of reach, the square cleared touches the one chosen in row 6, and row
// 4 is then tested against the changed board.
void GridWorld::RemoveBlockableElements() {
  InGameEntity* hero = GameContext::instance().Hero();
  world::Square* current = hero ? hero->CurrentSquare() : nullptr;
  if (!current) return;
  CheckGridReach reach(*this, hero);
  for (int r = rows - 2; r >= 0; --r) {
    auto row = Row(r);
    SquareHelper::ShuffleSquares(row, &levelRandom());
    bool reached = false;
    for (world::Square* s : row) {
      if (reach.Reaches(s)) {
        current = s;
        reached = true;
        break;
      }
    }
    if (reached) continue;
    auto blocked = current->InvalidPathAdjacentSquares();
    if (blocked.empty()) continue;
    // Relies on an exclusive upper bound in Next: with 3 candidates the index is 0, 1 or 2.
    world::Square* chosen = blocked[static_cast<std::size_t>(levelRandom().Next(0, static_cast<int>(blocked.size())))];
    InGameEntity* element = chosen->Element();
    // A refused candidate is not replaced here; the next pass of CheckGrid draws again.
    if (chosen->RowIndex() != rows - 1 && (!element || !element->getComponent<UnalterableRole>())) {
      chosen->Clear();
      // The old walk's marks predate the clearing and would still report the square as cut off.
      reach.Forget();
    }
  }
}

// --- placement

bool GridWorld::PlaceInGameEntity(world::Square* square, InGameEntity* entity) {
  if (!square || !entity || !square->Grid()) return false;
  GridWorld& board = *square->Grid();
  const Point size = entity->Size();
  int covered = 0;
  // The footprint runs right and down from the given square. A 2 by 2 entity on column 5 of 6
  // finds at most 2 of its 4 squares, so it does not fit.
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j)
      if (board.Square(square->ColumnIndex() + i, square->RowIndex() + j)) ++covered;
  const bool fits = covered == size.x * size.y;
  const auto oldFootprint = entity->CurrentSquares();
  const bool wasPlaced = !oldFootprint.empty();
  // An entity already on a board stays where it is; only a new one is lost.
  if (wasPlaced && !fits) return false;

  const Slot slot = entity->BoardSlot();
  // The old squares are vacated before the new ones are filled: an entity 2 wide that moves one
  // column shares a column with its old place, which vacating afterwards would empty.
  for (world::Square* s : oldFootprint) s->Vacate(slot, entity);
  engine::Object* node = entity->object();
  node->setParent(square->object(), false);
  entity->SetCurrentSquare(square);
  // Only a new entity can get here without fitting; it is destroyed, so the caller must let go of
  // it.
  if (!fits) {
    node->destroy();
    return false;
  }
  // Centres the object on its footprint relative to the top-left square: 1 by 1 gives 0, 0 and 2
  // by 2 gives 0.5, -0.5.
  node->localPosition = {size.x * 0.5f - 0.5f, 0.5f - size.y * 0.5f, 0};
  if (entity->getComponent<WeaponRole>()) node->localRotation += -10;
  const int bottomRow = square->RowIndex() + size.y - 1;
  // The bottom row decides the depth, ten per row, so what stands lower is drawn in front; with
  // SortingOrder() 2 and bottom row 3 the order is 32, or 31 when walkable.
  entity->SetSortingLayerOrder(entity->SortingOrder() + 10 * bottomRow - (entity->IsWalkable() ? 1 : 0));
  node->setActive(true);
  // Listeners to PreSpawn run while the squares do not hold the entity yet, those to Spawn once
  // they do; a move sends neither.
  if (!wasPlaced) entity->DispatchEvent("PreSpawn", nullptr);
  for (world::Square* s : entity->CurrentSquares()) s->SetOccupant(slot, entity);
  if (!wasPlaced) entity->DispatchEvent("Spawn", nullptr);
  GameContext::instance().Discover(entity->Id());
  return true;
}

engine::Object* GridWorld::CreateInGameEntity(world::Square* square, const engine::Template& prefab) {
  engine::Object* node = prefab.instantiate();
  auto* entity = node->getComponent<InGameEntity>();
  if (!entity) {
    engine::Log::error(prefab.source() + ": not a board object (no InGameEntity)");
    node->destroy();
    return nullptr;
  }
  // The result is not passed on: a node that did not fit is returned with its destruction
  // requested, which PlaceElement tests before it starts a bounce.
  PlaceInGameEntity(square, entity);
  return node;
}

engine::Object* GridWorld::PlaceElement(world::Square* square, const std::string& id) {
  if (!square) return nullptr;
  auto prefab = registered<ElementsManager>(id, "ElementsManager");
  if (!prefab) return nullptr;  // logged by the lookup; the square stays as it was
  engine::Object* node = CreateInGameEntity(square, *prefab);
  if (node && !node->destroyRequested() && node->getComponent<BounceRole>()) StartBounce(*node);
  return node;
}

void GridWorld::StartBounce(engine::Object& element) {
  InGameEntity* hero = GameContext::instance().Hero();
  if (hero) hero->SetIsAnimated(true);
  const engine::Vec3 rest = element.localPosition;
  element.localPosition.y += 1;
  engine::Handle<InGameEntity> heroHandle(hero);
  engine::tweens().moveLocal(element, rest, 0.8f).ease(engine::Ease::OutBounce).onComplete([heroHandle] {
    if (InGameEntity* h = heroHandle.get()) h->SetIsAnimated(false);
  });
  // On the hero, not on this board: a board left behind at a stage change goes with its bounces.
  if (hero) hero->startRoutine(BounceGuard(engine::Handle<engine::Object>(&element), heroHandle));
}

// A bounce whose element is destroyed never completes: the hero must not stay animated.
engine::Routine GridWorld::BounceGuard(engine::Handle<engine::Object> element, engine::Handle<InGameEntity> hero) {
  // A named wait: g++ 12 destroys a temporary awaitable's non-trivial captures twice.
  engine::WaitWhile landing{[element] { return element.get() && engine::tweens().isTweening(*element.get()); }};
  co_await landing;
  // An element that is still there leaves the release of the hero to onComplete.
  if (!element.get())
    if (InGameEntity* h = hero.get()) h->SetIsAnimated(false);
}

engine::Object* GridWorld::PlaceLoot(world::Square* square, const std::string& id) {
  // An occupied slot refuses before a template is looked up, so the loot already there stays.
  // Surfaces and depositables follow the same rule.
  if (!square || square->Loot()) return nullptr;
  auto prefab = GameContext::instance().LootTemplate(id);
  return prefab ? CreateInGameEntity(square, *prefab) : nullptr;
}

engine::Object* GridWorld::PlaceSurface(world::Square* square, const std::string& id) {
  if (!square || square->Surface()) return nullptr;
  auto prefab = registered<SurfacesManager>(id, "SurfacesManager");
  return prefab ? CreateInGameEntity(square, *prefab) : nullptr;
}

engine::Object* GridWorld::PlaceDepositable(world::Square* square, const std::string& id) {
  if (!square || square->Depositable()) return nullptr;
  auto prefab = registered<DepositableManager>(id, "DepositableManager");
  return prefab ? CreateInGameEntity(square, *prefab) : nullptr;
}

// --- fade-out

engine::Routine GridWorld::DisappearCoroutine() {
  // alpha runs 255, 248 and so on down to 3 over 37 frames, and the board is destroyed on the
  // next; the speed follows the frame rate.
  int alpha = 255;
  for (;;) {
    if (alpha == 0) {
      object()->destroy();
      co_return;
    }
    for (world::Square* s : squares_) s->SetAlpha(static_cast<std::uint8_t>(alpha));
    // Stops at 0 instead of going below: 3 less 7 would step past the value the loop ends on and
    // wrap round in the cast to a byte.
    alpha = alpha < 7 ? 0 : alpha - 7;
    co_await engine::NextFrame{};
  }
}

}  // namespace world
