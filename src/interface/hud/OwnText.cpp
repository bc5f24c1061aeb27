/*
 * Lets a widget set its label without knowing which kind of text its object holds. Interface text
 * wins if both are present, and with neither the call does nothing.
 */
#include "interface/hud/OwnText.h"

#include "engine/drawing/TextRenderer.h"
#include "engine/objects/Object.h"
#include "engine/ui/Text.h"

namespace interface {

void SetOwnText(const engine::Component& widget, const std::string& text) {
  engine::Object* self = widget.object();
  if (auto* label = self->getComponent<engine::ui::Text>()) label->text = text;
  else if (auto* board = self->getComponent<engine::TextRenderer>()) board->text = text;
}

}  // namespace interface
