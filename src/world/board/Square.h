#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "world/board/Direction.h"

namespace world {

class GridWorld;
class InGameEntity;

// The five things that can stand on a square, one of each.
enum class Slot { Element, Character, Loot, Surface, Depositable };

// One cell of a board: its place and neighbours, what stands on it, the walkability tests
// that movement and path search use, and the answer to an actor acting on it.
class Square : public engine::Component {
 public:
  int rowIndex = 0;
  int columnIndex = 0;
  // The loot-light template made under a lying loot (a content path).
  std::string lootParticles;
  // The selection outline, a child of the square template.
  engine::ObjectRef outline;

  // --- place
  int RowIndex() const { return rowIndex; }
  void SetRowIndex(int row) { rowIndex = row; }
  int ColumnIndex() const { return columnIndex; }
  void SetColumnIndex(int column) { columnIndex = column; }
  GridWorld* Grid() const { return grid_.get(); }
  void SetGrid(GridWorld* grid);
  world::Square* SquareAbove() const { return above_; }
  world::Square* SquareBelow() const { return below_; }
  world::Square* SquareLeft() const { return left_; }
  world::Square* SquareRight() const { return right_; }
  void SetNeighbours(world::Square* above, world::Square* below, world::Square* left, world::Square* right);

  // --- path-search scratch (one search at a time per board)
  world::Square* AStarParent() const { return aStarParent_; }
  void SetAStarParent(world::Square* parent) { aStarParent_ = parent; }
  int AStarDistanceValue() const { return aStarDistanceValue_; }
  void SetAStarDistanceValue(int value) { aStarDistanceValue_ = value; }
  // Open or closed in the running search; reset with the rest of the scratch.
  enum class SearchMark : std::uint8_t { None, Open, Closed };
  SearchMark AStarMark() const { return aStarMark_; }
  void SetAStarMark(SearchMark mark) { aStarMark_ = mark; }

  // --- occupants (referenced, not owned)
  InGameEntity* Element() const { return Occupant(Slot::Element); }
  InGameEntity* Character() const { return Occupant(Slot::Character); }
  InGameEntity* Loot() const { return Occupant(Slot::Loot); }
  InGameEntity* Surface() const { return Occupant(Slot::Surface); }
  InGameEntity* Depositable() const { return Occupant(Slot::Depositable); }
  void SetElement(InGameEntity* e) { SetOccupant(Slot::Element, e); }
  void SetCharacter(InGameEntity* e) { SetOccupant(Slot::Character, e); }
  // Also replaces the loot light: none for no loot or a collectible one.
  void SetLoot(InGameEntity* e) { SetOccupant(Slot::Loot, e); }
  void SetSurface(InGameEntity* e) { SetOccupant(Slot::Surface, e); }
  void SetDepositable(InGameEntity* e) { SetOccupant(Slot::Depositable, e); }
  InGameEntity* Occupant(Slot slot) const;
  void SetOccupant(Slot slot, InGameEntity* entity);
  // Empties the slot only when it holds that entity, so a newer occupant is never lost.
  void Vacate(Slot slot, const InGameEntity* entity);
  bool IsReservedForALoot() const { return reservedForALoot_; }
  void SetIsReservedForALoot(bool reserved) { reservedForALoot_ = reserved; }
  engine::Object* LightObject() const { return lightObject_.get(); }
  // The light template, when set in code rather than by path.
  void SetLootParticlesTemplate(std::shared_ptr<const engine::Template> light) { lootParticlesTemplate_ = std::move(light); }

  // --- tests
  bool IsFree() const;
  bool IsWalkable() const;
  bool IsWalkableForEnormous(const InGameEntity* enormous) const;
  bool IsValidPath() const;

  // --- neighbour lists, existing squares only
  std::vector<world::Square*> AdjacentSquares() const;
  std::vector<world::Square*> DiagonalSquares() const;
  std::vector<world::Square*> AdjacentAndDiagonalSquares() const;
  std::vector<world::Square*> WalkableAdjacentSquares() const;
  std::vector<world::Square*> WalkableForEnormousAdjacentSquares(const InGameEntity* enormous) const;
  // Appended to `out`, whose storage a search reuses for every square it expands.
  void ValidPathAdjacentSquares(std::vector<world::Square*>& out) const;
  std::vector<world::Square*> InvalidPathAdjacentSquares() const;
  std::vector<world::Square*> WalkableAdjacentSquaresFromDirection(Direction d) const;
  std::vector<world::Square*> WalkableAdjacentSquaresForEnormousFromDirection(Direction d, const InGameEntity* enormous) const;

  // --- actions
  bool Interact(InGameEntity* actor);
  void SquareIsStomped(InGameEntity* walker);
  void RemoveSurface();
  void Clear();
  void ClearExceptCharacter();
  void PlaceElement(const std::string& elementId);
  void PlaceLoot(const std::string& lootId);

  // --- looks
  // The level's own ground, else the environment's; none (logged) for a name that is no plain
  // name. Looked up once per board, not per square.
  static std::shared_ptr<const engine::Template> GroundTemplate(const std::string& environment);
  void CreateGround(const std::shared_ptr<const engine::Template>& prefab);
  engine::Object* Ground() const { return ground_.get(); }
  void SetAlpha(std::uint8_t alpha);
  std::uint8_t Alpha() const { return alpha_; }
  void ShowIcon(const std::string& sprite);
  void HideIcon();
  engine::SpriteRenderer* SquareIcon() const { return squareIcon_.get(); }
  const std::string& IconSprite() const { return iconSprite_; }
  bool IconShown() const { return iconShown_; }
  void ShowOutline();
  void HideOutline();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("rowIndex", &Square::rowIndex)
        .add("columnIndex", &Square::columnIndex)
        .add("lootParticles", &Square::lootParticles)
        .add("outline", &Square::outline);
  }

 protected:
  // Finds the icon child "SquareIcon".
  void awake() override;
  // Unlinks the square from its neighbours and its board, so nothing points at it any more.
  void onDestroy() override;

 private:
  void ReplaceLootLight(InGameEntity* loot);
  void DestroyOccupant(Slot slot);
  std::shared_ptr<const engine::Template> LootParticlesTemplate() const;

  engine::Handle<GridWorld> grid_;
  world::Square* above_ = nullptr;
  world::Square* below_ = nullptr;
  world::Square* left_ = nullptr;
  world::Square* right_ = nullptr;
  world::Square* aStarParent_ = nullptr;
  int aStarDistanceValue_ = 100;
  SearchMark aStarMark_ = SearchMark::None;
  engine::Handle<InGameEntity> occupants_[5];
  bool reservedForALoot_ = false;
  engine::Handle<engine::Object> lightObject_;
  engine::Handle<engine::Object> ground_;
  std::shared_ptr<const engine::Template> lootParticlesTemplate_;
  engine::Handle<engine::SpriteRenderer> squareIcon_;
  // The square's sprite renderers, gathered on the first SetAlpha.
  std::vector<engine::Handle<engine::SpriteRenderer>> theChildren_;
  bool childrenGathered_ = false;
  std::uint8_t alpha_ = 255;
  std::string iconSprite_;
  bool iconShown_ = false;
};

}  // namespace world
