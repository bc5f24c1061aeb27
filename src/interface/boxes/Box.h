#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Template.h"

namespace interface {

class BoxPrice;

// One tile of the box collection: the box's picture (the tile's own Image), its padlock and
// price while it is locked; touching it opens the box screen.
class Box : public engine::Component {
 public:
  std::string boxProductId;
  std::string title;            // the language key of its shown name; empty: the box id is shown
  engine::ObjectRef cost;       // an object with the box's BoxPrice
  std::vector<std::string> subBoxes;
  engine::ObjectRef padlock;
  float padlockScale = 1;
  engine::Vec3 titlePosition{0, -50, 0};
  engine::ObjectRef priceText;  // an object with a rich-text Text

  const std::string& BoxProductId() const { return boxProductId; }
  std::string Title() const;
  // The price; 0 (logged) when the tile has no BoxPrice.
  int Cost() const;
  const std::vector<std::string>& SubBoxes() const { return subBoxes; }
  float PadlockScale() const { return padlockScale; }
  engine::Vec3 TitlePosition() const { return titlePosition; }

  bool IsUnlocked() const;
  void RemovePadlock();
  void ShowBox();
  // The tile's own picture.
  std::string Picture() const;

  using Templates = std::vector<std::shared_ptr<const engine::Template>>;
  Templates Characters() const { return Folder("Characters"); }
  Templates Loots() const { return Folder("Loots"); }

  static void describeFields(engine::Fields<Box>& f) {
    f.add("boxProductId", &Box::boxProductId)
        .add("title", &Box::title)
        .add("cost", &Box::cost)
        .add("subBoxes", &Box::subBoxes)
        .add("padlock", &Box::padlock)
        .add("padlockScale", &Box::padlockScale)
        .add("titlePosition", &Box::titlePosition)
        .add("priceText", &Box::priceText);
  }

 protected:
  void awake() override;
  void start() override;

 private:
  Templates Folder(const std::string& folder) const;
};

}  // namespace interface
