/*
 * Ties a collection tile to the saved unlock state, its price and the box screen. On start an
 * unlocked tile hides its padlock and price, while a locked one writes its cost as rich text. A
 * click hands the tile and its picture to BoxMenu.
 */
#include "interface/boxes/Box.h"

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "engine/objects/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/boxes/BoxMenu.h"
#include "interface/boxes/BoxPrice.h"
#include "services/Lang.h"
#include "services/save/BoxesSaveHelper.h"

namespace interface {

void Box::awake() {
  if (auto* button = object()->getComponent<engine::ui::Button>()) button->AddListener([this] { ShowBox(); });
}

void Box::start() {
  if (IsUnlocked()) {
    RemovePadlock();
    if (engine::Object* price = priceText.get()) price->setActive(false);
    return;
  }
  // A cost of 50 becomes the number 50, a space and the rich-text tag for sprite 0.
  if (engine::Object* price = priceText.get())
    if (auto* text = price->getComponent<engine::ui::Text>())
      text->text = std::to_string(Cost()) + " <sprite index=\"0\"/>";
}

std::string Box::Title() const { return title.empty() ? boxProductId : services::Lang::Str(title); }

int Box::Cost() const {
  const BoxPrice* price = BoxPrice::Of(cost, "The box " + boxProductId);
  return price ? price->Price() : 0;
}

bool Box::IsUnlocked() const { return services::BoxesSaveHelper::IsUnlock(boxProductId); }

void Box::RemovePadlock() {
  if (engine::Object* lock = padlock.get()) lock->setActive(false);
}

void Box::ShowBox() { BoxMenu::Show(*this, Picture()); }

std::string Box::Picture() const {
  auto* image = object()->getComponent<engine::ui::Image>();
  return image ? image->sprite : std::string();
}

Box::Templates Box::Folder(const std::string& folder) const {
  // The id becomes part of a resource path, so one that is not a plain name is refused before the
  // two are joined, and the list comes back empty.
  if (!engine::isPlainName(boxProductId)) {
    engine::Log::error("The box id \"" + boxProductId + "\" is not a plain name: its content is not listed");
    return {};
  }
  return engine::Resources::loadTemplates(boxProductId + "/" + folder);
}

}  // namespace interface
