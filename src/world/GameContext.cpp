#include "world/GameContext.h"

namespace world {

namespace {
GameContext nothing;
GameContext* installed = nullptr;
}  // namespace

GameContext& GameContext::instance() { return installed ? *installed : nothing; }

void GameContext::set(GameContext* context) { installed = context; }

ScopedGameContext::ScopedGameContext(GameContext& context) : previous_(installed) { installed = &context; }

ScopedGameContext::~ScopedGameContext() { installed = previous_; }

}  // namespace world
