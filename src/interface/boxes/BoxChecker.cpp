#include "interface/boxes/BoxChecker.h"

#include "interface/boxes/BoxPrice.h"
#include "interface/boxes/YouCanBuyBoxPopupMenu.h"
#include "services/PreferencesHelper.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/SaveHelper.h"

namespace interface {

const BoxPrice* BoxChecker::FirstAffordableBox() const {
  const int diamonds = services::SaveHelper::Diamonds();
  for (const auto& ref : boxPrices) {
    const BoxPrice* price = BoxPrice::Of(ref, "BoxChecker");
    if (price && !services::BoxesSaveHelper::IsUnlock(price->BoxId()) && price->Price() <= diamonds) return price;
  }
  return nullptr;
}

// Only the first affordable box is offered: once its popup was seen, no later box is.
void BoxChecker::start() {
  const BoxPrice* price = FirstAffordableBox();
  if (!price || services::PreferencesHelper::BuyBoxPopupWasSeen(price->BoxId())) return;
  services::PreferencesHelper::SaveBuyBoxPopupIsDisplayed(price->BoxId());
  YouCanBuyBoxPopupMenu::Show(*price);
}

}  // namespace interface
