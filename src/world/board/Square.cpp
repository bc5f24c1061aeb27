/*
 * Keeps track of what stands on a square, one occupant per slot, and answers walkability and
 * neighbour questions from it. SetOccupant does the writing for Vacate and DestroyOccupant and
 * rebuilds the light whenever the loot slot is set. Straight neighbours come from links given by
 * SetNeighbours, while diagonals are looked up in the grid. Interactions and steps are passed on
 * as events to the occupants, whose answers decide what happens next.
 */
#include "world/board/Square.h"

#include <map>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "engine/objects/Resources.h"
#include "world/GameContext.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/LootLight.h"

namespace world {

namespace {

// A null square is dropped even when the condition holds, so lists built with this contain no
// nulls.
void addIf(std::vector<Square*>& list, Square* square, bool condition) {
  if (square && condition) list.push_back(square);
}

// The environment's ground, looked up once per content folder: every square of a board asks.
std::shared_ptr<const engine::Template> environmentGround(const std::string& environment) {
  static std::map<std::string, std::shared_ptr<const engine::Template>> grounds;
  // The content folder is part of the key, so the same environment name in another folder is
  // loaded separately.
  const std::string key = engine::ContentFolder::path().string() + "|" + environment;
  auto found = grounds.find(key);
  if (found != grounds.end()) return found->second;
  // An environment "Cave" loads "Cave/Cave_Ground". The result is stored whatever it is, so a null
  // is not looked up again either.
  auto ground = engine::Resources::loadTemplate(environment + "/" + environment + "_Ground");
  grounds[key] = ground;
  return ground;
}

}  // namespace

void Square::SetGrid(GridWorld* grid) { grid_ = grid; }

// Sets this square's side of the links only; each neighbour needs a call of its own to point back.
void Square::SetNeighbours(Square* above, Square* below, Square* left, Square* right) {
  above_ = above;
  below_ = below;
  left_ = left;
  right_ = right;
}

// Without a "SquareIcon" child the handle stays empty, and ShowIcon and HideIcon then only update
// the stored state.
void Square::awake() {
  if (engine::Object* icon = object()->findChild("SquareIcon")) squareIcon_ = icon->getComponent<engine::SpriteRenderer>();
}

void Square::onDestroy() {
  // Clears the links from both ends, so no neighbour is left pointing at a destroyed square.
  for (Square* n : {above_, below_, left_, right_}) {
    if (!n) continue;
    if (n->above_ == this) n->above_ = nullptr;
    if (n->below_ == this) n->below_ = nullptr;
    if (n->left_ == this) n->left_ = nullptr;
    if (n->right_ == this) n->right_ = nullptr;
  }
  SetNeighbours(nullptr, nullptr, nullptr, nullptr);
  if (auto* grid = Grid()) grid->ForgetSquare(this);
}

InGameEntity* Square::Occupant(Slot slot) const { return occupants_[static_cast<int>(slot)].get(); }

void Square::SetOccupant(Slot slot, InGameEntity* entity) {
  occupants_[static_cast<int>(slot)] = entity;
  // Runs for a null loot as well, which is how the light goes out when the loot leaves.
  if (slot == Slot::Loot) ReplaceLootLight(entity);
}

// Empties the slot only if this entity still holds it, so one that leaves late cannot push out
// another that has moved in.
void Square::Vacate(Slot slot, const InGameEntity* entity) {
  if (entity && Occupant(slot) == entity) SetOccupant(slot, nullptr);
}

// The old light goes first, so each early return below leaves the square unlit: no loot, a
// collectible, or no template.
void Square::ReplaceLootLight(InGameEntity* loot) {
  if (auto* light = lightObject_.get()) light->destroy();
  lightObject_ = nullptr;
  auto* role = loot ? loot->getComponent<LootRole>() : nullptr;
  if (!role || role->Rarity() == RarityLevel::COLLECTIBLE) return;
  auto prefab = LootParticlesTemplate();
  if (!prefab) return;
  engine::Object* light = prefab->instantiate(object());
  light->localPosition = {0, 0, -0.3f};
  // The light gets its colour before it is activated.
  if (auto* lootLight = light->getComponent<LootLight>()) lootLight->SetRarity(role->Rarity());
  light->setActive(true);
  lightObject_ = light;
}

// A template already held by the square wins over the path in lootParticles.
std::shared_ptr<const engine::Template> Square::LootParticlesTemplate() const {
  if (lootParticlesTemplate_) return lootParticlesTemplate_;
  return lootParticles.empty() ? nullptr : engine::Resources::loadTemplate(lootParticles);
}

// Stricter than IsWalkable: an occupant in any slot, even a surface, makes the square not free,
// and so does a reservation for a loot.
bool Square::IsFree() const {
  for (const auto& occupant : occupants_)
    if (occupant) return false;
  return !reservedForALoot_;
}

// Only characters and elements can block; loot, surfaces and depositables do not.
bool Square::IsWalkable() const {
  if (Character()) return false;
  auto* element = Element();
  return !element || element->IsWalkable();
}

bool Square::IsWalkableForEnormous(const InGameEntity* enormous) const {
  auto* character = Character();
  // The enormous entity does not block itself, which lets it step onto squares its footprint
  // already covers.
  if (character && character != enormous) return false;
  auto* element = Element();
  // A destroyable element counts as open here even when it is not walkable.
  if (!element || element->getComponent<DestroyableRole>()) return true;
  return element->IsWalkable();
}

// Ignores characters, unlike IsWalkable. A breakable element that is not walkable decides for
// itself whether a path may lead through it.
bool Square::IsValidPath() const {
  auto* element = Element();
  if (!element || element->IsWalkable()) return true;
  if (auto* breakable = element->getComponent<BreakableRole>()) return breakable->IsValidPath();
  return false;
}

// Lists neighbours in the order above, below, left, right; missing ones are skipped.
std::vector<Square*> Square::AdjacentSquares() const {
  std::vector<Square*> list;
  for (Square* s : {above_, below_, left_, right_}) addIf(list, s, true);
  return list;
}

std::vector<Square*> Square::DiagonalSquares() const {
  std::vector<Square*> list;
  if (!grid_) return list;
  GridWorld* grid = grid_.get();
  const int c = columnIndex, r = rowIndex;
  addIf(list, grid->Square(c - 1, r - 1), true);
  addIf(list, grid->Square(c + 1, r - 1), true);
  addIf(list, grid->Square(c + 1, r + 1), true);
  addIf(list, grid->Square(c - 1, r + 1), true);
  return list;
}

std::vector<Square*> Square::AdjacentAndDiagonalSquares() const {
  auto list = AdjacentSquares();
  auto diagonals = DiagonalSquares();
  list.insert(list.end(), diagonals.begin(), diagonals.end());
  return list;
}

std::vector<Square*> Square::WalkableAdjacentSquares() const {
  std::vector<Square*> list;
  for (Square* s : {above_, below_, left_, right_}) addIf(list, s, s && s->IsWalkable());
  return list;
}

std::vector<Square*> Square::WalkableForEnormousAdjacentSquares(const InGameEntity* enormous) const {
  std::vector<Square*> list;
  for (Square* s : {above_, below_, left_, right_}) addIf(list, s, s && s->IsWalkableForEnormous(enormous));
  return list;
}

// Appends to the given list without clearing it, so the caller must empty a list it reuses.
void Square::ValidPathAdjacentSquares(std::vector<Square*>& out) const {
  for (Square* s : {above_, below_, left_, right_}) addIf(out, s, s && s->IsValidPath());
}

std::vector<Square*> Square::InvalidPathAdjacentSquares() const {
  std::vector<Square*> list;
  for (Square* s : {above_, below_, left_, right_}) addIf(list, s, s && !s->IsValidPath());
  return list;
}

namespace {

// The neighbours a step towards d may use, in order.
std::vector<Square*> towards(Direction d, Square* above, Square* below, Square* left, Square* right) {
  // A diagonal direction gives its two straight neighbours, the vertical one first. The result can
  // hold nulls at the edge of the board, which the callers filter out.
  switch (d) {
    case Direction::NORTH: return {above};
    case Direction::SOUTH: return {below};
    case Direction::WEST: return {left};
    case Direction::EAST: return {right};
    case Direction::NORTH_EAST: return {above, right};
    case Direction::SOUTH_EAST: return {below, right};
    case Direction::NORTH_WEST: return {above, left};
    case Direction::SOUTH_WEST: return {below, left};
    default: return {};
  }
}

}  // namespace

std::vector<Square*> Square::WalkableAdjacentSquaresFromDirection(Direction d) const {
  std::vector<Square*> list;
  for (Square* s : towards(d, above_, below_, left_, right_)) addIf(list, s, s && s->IsWalkable());
  return list;
}

std::vector<Square*> Square::WalkableAdjacentSquaresForEnormousFromDirection(Direction d,
                                                                             const InGameEntity* enormous) const {
  std::vector<Square*> list;
  for (Square* s : towards(d, above_, below_, left_, right_))
    addIf(list, s, s && s->IsWalkableForEnormous(enormous));
  return list;
}

// The character is asked first, then the element; if neither answers the event, the actor is told
// to move here and its answer is returned.
bool Square::Interact(InGameEntity* actor) {
  if (!actor) return false;
  bool characterAnswered = false;
  if (auto* character = Character()) characterAnswered = character->FireEvent("Interaction", EventArgs(actor));
  if (!characterAnswered) {
    auto* element = Element();
    if (!element) return actor->FireEvent("MoveToSquare", EventArgs(this));
    if (!element->FireEvent("Interaction", EventArgs(actor))) return actor->FireEvent("MoveToSquare", EventArgs(this));
  }
  // Fetched again because the interaction may have removed or replaced the element. It is told
  // even when the character was the one who answered.
  if (auto* element = Element()) element->FireEvent("AfterInteraction", EventArgs(actor));
  return true;
}

void Square::SquareIsStomped(InGameEntity* walker) {
  auto* surface = Surface();
  if (!surface || !walker) return;
  // A walker that answers this event is spared the surface's effect.
  if (walker->FireEvent("IgnoreSurface")) return;
  surface->FireEvent("SquareIsStomped", EventArgs(walker, this));
}

// Destroy empties the occupant's slot across its whole footprint, so a large entity vanishes from
// its other squares too. Setting the slot to null afterwards also covers an occupant that
// BoardSlot assigns to a different slot.
void Square::DestroyOccupant(Slot slot) {
  if (auto* occupant = Occupant(slot)) occupant->Destroy();
  SetOccupant(slot, nullptr);
}

void Square::RemoveSurface() { DestroyOccupant(Slot::Surface); }

void Square::Clear() {
  for (Slot slot : {Slot::Element, Slot::Character, Slot::Loot, Slot::Surface, Slot::Depositable})
    DestroyOccupant(slot);
  HideIcon();
}

// Unlike Clear, this leaves the icon as it is.
void Square::ClearExceptCharacter() {
  for (Slot slot : {Slot::Element, Slot::Loot, Slot::Surface, Slot::Depositable}) DestroyOccupant(slot);
}

void Square::PlaceElement(const std::string& elementId) {
  if (auto* grid = Grid()) grid->PlaceElement(this, elementId);
}

void Square::PlaceLoot(const std::string& lootId) {
  if (auto* grid = Grid()) grid->PlaceLoot(this, lootId);
}

std::shared_ptr<const engine::Template> Square::GroundTemplate(const std::string& environment) {
  // A specific ground overrides every environment, so the name is not even checked then.
  if (auto prefab = GameContext::instance().SpecificGround()) return prefab;
  // Environment names come from content and saves: they become a content path.
  if (!engine::isPlainName(environment)) {
    engine::Log::error("No ground for the environment \"" + environment + "\"");
    return nullptr;
  }
  return environmentGround(environment);
}

// The previous ground is removed first, so a null template leaves the square without any.
void Square::CreateGround(const std::shared_ptr<const engine::Template>& prefab) {
  if (auto* previous = ground_.get()) previous->destroy();
  ground_ = nullptr;
  if (!prefab) return;
  engine::Object* ground = prefab->instantiate(object());
  ground->localPosition = {0, 0, 0};
  ground->localScale = {1, 1, 1};
  ground_ = ground;
}

// The enabled sprites are collected on the first call only, and later calls reach just those that
// still exist. Alpha 51 becomes 51 / 255 = 0.2.
void Square::SetAlpha(std::uint8_t alpha) {
  alpha_ = alpha;
  if (!childrenGathered_) {
    childrenGathered_ = true;
    for (auto* sprite : object()->getComponentsInChildren<engine::SpriteRenderer>())
      if (sprite->enabled()) theChildren_.emplace_back(sprite);
  }
  for (const auto& child : theChildren_)
    if (auto* sprite = child.get()) sprite->setAlpha(alpha / 255.0f);
}

// The sprite name and shown state are stored even when there is no icon renderer to display them.
void Square::ShowIcon(const std::string& sprite) {
  iconSprite_ = sprite;
  iconShown_ = true;
  if (auto* icon = squareIcon_.get()) {
    icon->sprite = sprite;
    icon->visible = true;
    icon->object()->setActive(true);
  }
}

void Square::HideIcon() {
  iconSprite_.clear();
  iconShown_ = false;
  if (auto* icon = squareIcon_.get()) {
    icon->sprite.clear();
    icon->object()->setActive(false);
  }
}

void Square::ShowOutline() {
  if (auto* o = outline.get()) o->setActive(true);
}

void Square::HideOutline() {
  if (auto* o = outline.get()) o->setActive(false);
}

}  // namespace world
