#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

class BoxPrice;

// Offers, once per box, the popup of the first locked box the saved diamonds can pay for.
class BoxChecker : public engine::Component {
 public:
  std::vector<engine::ObjectRef> boxPrices;  // objects with a BoxPrice, in the order checked

  // The first locked box the balance pays for; none when there is none.
  const BoxPrice* FirstAffordableBox() const;

  static void describeFields(engine::Fields<BoxChecker>& f) { f.add("boxPrices", &BoxChecker::boxPrices); }

 protected:
  void start() override;
};

}  // namespace interface
