#include "effects/states/BurnState.h"

#include "effects/elements/InflammableElement.h"
#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "turn/TurnContext.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/registry/SpeechBubbleManager.h"

namespace effects {

namespace {

InflammableElement* Flammable(world::InGameEntity* entity) {
  return entity ? entity->object()->getComponent<InflammableElement>() : nullptr;
}

}  // namespace

void BurnState::OnStateAdded() {
  // Flames show on every board: a fire in a world the hero is not in still burns.
  PlayAnimation("BurnState", 0, false);
  SortParticlesAboveSprite();
}

bool BurnState::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "AfterInteraction" && eventId != "IsCut" && eventId != "IsBroken") return false;
  world::InGameEntity* actor = args ? args->get<world::InGameEntity>(0) : nullptr;
  if (!actor) {
    engine::Log::error("\"" + eventId + "\" reached a burning " + object()->name + " without an actor");
    return false;
  }
  Burn(*actor);
  return false;
}

bool BurnState::TryToIgnite(world::InGameEntity& target) {
  InflammableElement* flammable = Flammable(&target);
  if (!flammable) return false;
  const int draw = engine::Random::shared().range(0, 100);
  if (flammable->FireResistance() >= draw || target.object()->getComponent<BurnState>()) return false;
  Add<BurnState>(*target.object());
  return true;
}

void BurnState::OnEndIATurn() {
  if (turn::TurnContext::instance().IsGameOver()) return;
  world::InGameEntity* self = Bearer();
  if (!self) return;
  std::vector<world::Square*> squares = self->AdjacentSquares();
  if (world::Square* own = self->CurrentSquare()) squares.push_back(own);
  for (world::Square* square : squares) SpreadTo(*square);
  WearDown();
}

void BurnState::SpreadTo(world::Square& square) {
  if (world::InGameEntity* element = square.Element(); Flammable(element)) TryToIgnite(*element);
  else if (world::InGameEntity* surface = square.Surface(); Flammable(surface)) TryToIgnite(*surface);
  if (world::InGameEntity* character = square.Character())
    if (engine::Random::shared().range(0, 4) == 0) Burn(*character);
}

void BurnState::Burn(world::InGameEntity& victim) {
  if (auto* bubbles = world::SpeechBubbleManager::instance)
    bubbles->DisplayBubbleEvenForHero("SpeakBubble", &victim, engine::Color{1, 1, 1, 1}, RegisteredSprite("Fire"));
  world::DamageObject::Create(Bearer(), 1, "Fire")->ApplyDamage(&victim);
}

void BurnState::WearDown() {
  InflammableElement* flammable = Flammable(Bearer());
  if (!flammable) return;
  flammable->SetFireResistance(flammable->FireResistance() - engine::Random::shared().range(0, 15));
  if (flammable->FireResistance() <= 0) Bearer()->FireEvent("Destroy", world::EventArgs(Bearer()));
}

}  // namespace effects
