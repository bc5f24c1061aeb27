#include "world/GameContext.h"

namespace world {

namespace {
GameContext nothing;
GameContext* installed = nullptr;
ComputerCharacters* characters = nullptr;
}  // namespace

InGameEntity* GameContext::Spawn(const std::string& id, Square* square) {
  return characters ? characters->Spawn(id, square) : nullptr;
}

void GameContext::DispatchToComputerCharacters(const std::string& eventId, EventArgs* args) {
  if (characters) characters->DispatchEvent(eventId, args);
}

ComputerCharacters* ComputerCharacters::registered() { return characters; }

void ComputerCharacters::Register(ComputerCharacters* registering) { characters = registering; }

void ComputerCharacters::Unregister(ComputerCharacters* leaving) {
  if (characters == leaving) characters = nullptr;
}

GameContext& GameContext::instance() { return installed ? *installed : nothing; }

void GameContext::set(GameContext* context) { installed = context; }

ScopedGameContext::ScopedGameContext(GameContext& context) : previous_(installed) { installed = &context; }

ScopedGameContext::~ScopedGameContext() { installed = previous_; }

}  // namespace world
