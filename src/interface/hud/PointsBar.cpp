/*
 * Shows a pair of points and maximum as text and as a fill, driven by the signal the child class
 * passed in.
 */
#include "interface/hud/PointsBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/WidgetRefs.h"

namespace interface {

float PointsBar::Fill(int points, int maximum) {
  if (maximum <= 0) return 0;
  // The casts avoid integer division: 3 of 4 fills 0.75. 12 of 10 fills 1, while the label still
  // reads "12/10".
  return std::clamp(static_cast<float>(points) / static_cast<float>(maximum), 0.0f, 1.0f);
}

void PointsBar::Show(int points, int maximum) {
  if (auto* label = componentOf<engine::ui::Text>(barText)) label->text = std::to_string(points) + "/" + std::to_string(maximum);
  if (auto* image = componentOf<engine::ui::Image>(bar)) image->fillAmount = Fill(points, maximum);
}

void PointsBar::onEnable() {
  connection_ = {notification_, [this](int points, int maximum) { Show(points, maximum); }};
}

void PointsBar::onDisable() { connection_.reset(); }

}  // namespace interface
