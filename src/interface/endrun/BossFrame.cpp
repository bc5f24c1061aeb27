#include "interface/endrun/BossFrame.h"

#include "engine/ui/Image.h"
#include "interface/WidgetRefs.h"

namespace interface {

// The boss's sprite goes by its template id.
void BossFrame::SetBoss(const std::string& bossId) {
  auto* image = bossImage ? componentOf<engine::ui::Image>(bossImage) : object()->getComponent<engine::ui::Image>();
  if (image) image->sprite = bossId;
}

}  // namespace interface
