/*
 * Writes the saved diamond balance on awake and again at each change notified while the widget is
 * enabled.
 */
#include "interface/hud/DiamondsText.h"

#include <string>

#include "interface/hud/OwnText.h"
#include "services/save/SaveHelper.h"

namespace interface {

void DiamondsText::onEnable() {
  connection_ = {services::SaveHelper::OnDiamondsChange, [this] { Refresh(); }};
}

void DiamondsText::Refresh() { SetOwnText(*this, std::to_string(services::SaveHelper::Diamonds())); }

}  // namespace interface
