#include "interface/loading/LoadingScreenTip.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Lang.h"
#include "services/save/TutorialSaveHelper.h"

namespace interface {

namespace {
// The tips every new player sees first, in this order: tip id and picture index.
constexpr std::array<std::pair<const char*, int>, 3> kForcedTips{{{"BossTip", 6}, {"ActionPointsTip", 12}, {"GreenChestsTip", 14}}};
}  // namespace

void LoadingScreenTip::start() {
  if (tipSprites.empty()) {
    engine::Log::error("LoadingScreenTip on " + object()->name + " has no tip pictures");
    return;
  }
  ShowTip(ChooseTip());
}

int LoadingScreenTip::ChooseTip() const {
  // Drawn in every case, so the random source moves on the same way.
  int index = engine::Random::shared().range(0, static_cast<int>(tipSprites.size()));
  for (const auto& [tipId, forced] : kForcedTips) {
    if (services::TutorialSaveHelper::WasSeen(tipId)) continue;
    services::TutorialSaveHelper::SaveIsSeen(tipId);
    if (forced < static_cast<int>(tipSprites.size())) index = forced;
    break;
  }
  return index;
}

void LoadingScreenTip::ShowTip(int index) {
  tipIndex_ = index;
  if (engine::Object* picture = icon.get())
    if (auto* image = picture->getComponent<engine::ui::Image>()) image->sprite = tipSprites[index];
  if (engine::Object* label = text.get())
    if (auto* textWidget = label->getComponent<engine::ui::Text>())
      textWidget->text = services::Lang::Str("loading_screen_tip_" + std::to_string(index + 1));
}

}  // namespace interface
