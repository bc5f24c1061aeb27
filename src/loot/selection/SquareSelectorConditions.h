#pragma once
#include "loot/selection/SquareSelectorCondition.h"

namespace loot {

// The conditions the content names. Settings are read once from the authored object.

// A character seen two squares away or more, with no character on the straight run between.
class BowSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// A living character; the actor himself only when allowed.
class CharacterSquareSelector : public SquareSelectorCondition {
 public:
  bool canSelectActor = false;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// Another character on a diagonal ray from any of the actor's squares, up to what blocks view.
class DiagonalSquareSelector : public SquareSelectorCondition {
 public:
  std::string SelectorDescription() const override;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// A character, or something that burns, that the actor sees.
class FireBallSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// As the bow, and also what burns that is not on a corner next to the actor.
class FireBowSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// A free square the actor sees.
class FreeSquareSelector : public SquareSelectorCondition {
 public:
  bool onlyAdjacentSquares = false;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// An element that burns, on a square the actor sees.
class InflammableSquareSelector : public SquareSelectorCondition {
 public:
  bool onlyAdjacentSquares = false;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// Another character the actor sees on one of his rows or columns.
class LightningSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// Something mowable beside the actor.
class MowSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// Another character the actor sees, not next to him.
class SpearSquareSelector : public SquareSelectorCondition {
 public:
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// A locked element the actor sees; an entrance only from below or from its own squares.
class UnlockableSquareSelector : public SquareSelectorCondition {
 public:
  bool onlyAdjacentSquares = false;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

// A walkable square the actor sees.
class WalkableSquareSelector : public SquareSelectorCondition {
 public:
  bool onlyAdjacentSquares = false;
  bool IsSelectable(world::InGameEntity* actor, world::Square* square) const override;
};

}  // namespace loot
