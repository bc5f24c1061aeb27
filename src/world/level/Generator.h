#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Template.h"
#include "world/core/GameComponent.h"
#include "world/level/ElementRarityForEnvironment.h"
#include "world/board/RarityLevel.h"

namespace world {

class SeededRandom;
class Square;

// The component of an element template that knows where that element may go. Stage
// generation runs it on the template itself (no copy of the element exists yet); a placement
// puts the template's own element on the square.
class Generator : public GameComponent {
 public:
  // How many squares a generator draws before it gives up.
  static constexpr int kMaxDraws = 5;

  RarityLevel elementRarity = RarityLevel::BANAL;
  std::vector<ElementRarityForEnvironment> specificRarities;

  bool OnEvent(const std::string&, EventArgs*) override { return false; }

  // The rarity of the first entry for that environment, else the general one.
  RarityLevel ElementRarity(const std::string& environment) const;
  // True when the element was placed (or is taken as placed). The list may be changed in
  // place for the rest of the stage's alterations.
  virtual bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) = 0;

  // The element id this generator places: its object's entity id, or, on a template, the id
  // of the template's entity.
  const std::string& ElementId() const { return elementId_; }
  void SetElementId(std::string id) { elementId_ = std::move(id); }

  // The generator of a template, made from its record; null when it has none.
  static std::unique_ptr<Generator> FromTemplate(const engine::Template& prefab);

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("elementRarity", &Generator::elementRarity).add("specificRarities", &Generator::specificRarities);
  }

 protected:
  // Up to kMaxDraws squares drawn from the list; the first one that fits gets the element.
  bool PlaceOnFirstFitting(const std::vector<Square*>& squares, SeededRandom& random);
  virtual bool Fits(const Square&) const { return false; }

 private:
  std::string elementId_;
};

}  // namespace world
