#include "effects/states/PoisonState.h"

#include "engine/time/Random.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/registry/SpeechBubbleManager.h"

namespace effects {

namespace {
constexpr int kSureDamages = 3;
constexpr int kWearDraws = 15;
}  // namespace

void PoisonState::OnStateAdded() {
  PlayAnimation("PoisonState", 1, true);
  SortParticlesAboveSprite();
  ThinkBubble(std::nullopt);
}

PoisonState* PoisonState::PoisonOnce(world::InGameEntity* target) {
  if (!target || target->object()->getComponent<PoisonState>()) return nullptr;
  return Add<PoisonState>(*target->object());
}

void PoisonState::OnEndIATurn() {
  if (numTurns >= kSureDamages && engine::Random::shared().range(0, kWearDraws) < numTurns) {
    ThinkBubble(RegisteredSprite("Cross"));
    End();
    return;
  }
  // Poison has no source: the death it brings is the poison's.
  world::DamageObject::Create(nullptr, 1, "Poison")->ApplyDamage(Bearer());
  ++numTurns;
}

void PoisonState::ThinkBubble(const std::optional<std::string>& topIcon) {
  if (auto* bubbles = world::SpeechBubbleManager::instance)
    bubbles->DisplayThinkBubble(Bearer(), engine::Color{1, 1, 1, 1}, RegisteredSprite("PoisonState"), topIcon);
}

}  // namespace effects
