#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

// What a box costs and how it is pictured: authored once per box (Base/Boxes/...) and copied
// wherever a price is shown or checked.
class BoxPrice : public engine::Component {
 public:
  static constexpr int kDefaultPrice = 100;

  std::string boxId;
  int price = kDefaultPrice;
  std::string boxImage;  // a sprite id

  const std::string& BoxId() const { return boxId; }
  int Price() const { return price; }
  const std::string& BoxImage() const { return boxImage; }

  // The price on the referenced object; none (logged) when it carries none.
  static BoxPrice* Of(const engine::ObjectRef& ref, const std::string& user);

  static void describeFields(engine::Fields<BoxPrice>& f) {
    f.add("boxId", &BoxPrice::boxId).add("price", &BoxPrice::price).add("boxImage", &BoxPrice::boxImage);
  }
};

}  // namespace interface
