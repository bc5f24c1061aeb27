#pragma once
#include <string>

#include "world/board/RarityLevel.h"

namespace world {

// What the board needs to know of the components that later rules attach to a board object.
// Those components derive from the role as well as from GameComponent, and the board finds
// them with getComponent<Role>(), so it never depends on the rules themselves.

// A character (hero or computer-controlled): it fills the Character slot and moves it along.
struct CharacterRole {
  virtual ~CharacterRole() = default;
};

// A character that level generation strengthens (or weakens) with a power value; the power it
// spent.
struct ImprovableRole {
  virtual ~ImprovableRole() = default;
  virtual int Improve(int stagePower) = 0;
};

// A character larger than one square that walks through what it can destroy.
struct EnormousRole {
  virtual ~EnormousRole() = default;
};

// A loot: it fills the Loot slot, lights its square by rarity and is drawn on the "Loot" layer
// while it lies on the board.
struct LootRole {
  virtual ~LootRole() = default;
  virtual RarityLevel Rarity() const = 0;
  // Carried by a character (not lying on the board).
  virtual bool HasOwner() const = 0;
  // "collectible", "rune", "weapon", ...
  virtual std::string LootType() const = 0;
};

// A surface covering a square (it reacts to walkers).
struct SurfaceRole {
  virtual ~SurfaceRole() = default;
};

// A depositable object.
struct DepositableRole {
  virtual ~DepositableRole() = default;
};

// A weapon: turned a little whenever it is placed.
struct WeaponRole {
  virtual ~WeaponRole() = default;
};

// An element an enormous character destroys by walking onto it.
struct DestroyableRole {
  virtual ~DestroyableRole() = default;
};

// An element a cutting tool can fell (a tree): traits count such elements around a character.
struct CuttableRole {
  virtual ~CuttableRole() = default;
};

// An element that can be broken: whether the board repair counts it as a way through.
struct BreakableRole {
  virtual ~BreakableRole() = default;
  virtual bool IsValidPath() const = 0;
};

// An element the board repair never clears.
struct UnalterableRole {
  virtual ~UnalterableRole() = default;
};

// An element that drops in with a bounce when it is placed.
struct BounceRole {
  virtual ~BounceRole() = default;
};

}  // namespace world
