/*
 * Keeps one raw pointer to the installed context and answers with a static fallback while it is
 * null, so callers of instance() need no null check.
 */
#include "turn/TurnContext.h"

#include "services/AchievementsHelper.h"
#include "services/TutorialManager.h"

namespace turn {

namespace {
TurnContext nothing;
TurnContext* installed = nullptr;
}  // namespace

TurnContext& TurnContext::instance() { return installed ? *installed : nothing; }

// The pointer does not own its context, which must be replaced here before it is destroyed.
void TurnContext::set(TurnContext* context) { installed = context; }

void TurnContext::CreatureDestroyed() {
  for (const auto& id : services::AchievementsHelper::CREATURES_DESTROYED_ACHIEVEMENT_ID)
    services::AchievementsHelper::IncrementAchievement(id, 1);
}

void TurnContext::DisplayTutorial(const std::string& tutorialId) {
  if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial(tutorialId);
}

ScopedTurnContext::ScopedTurnContext(TurnContext& context) : previous_(installed) { installed = &context; }

// Puts back the context found at construction, so nested scopes must end in reverse order.
ScopedTurnContext::~ScopedTurnContext() { installed = previous_; }

}  // namespace turn
