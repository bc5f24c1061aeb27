#include "effects/summons/SummonCharacter.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/summons/AimedProposal.h"
#include "effects/summons/Arrival.h"
#include "effects/summons/Footprint.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/characters/CharacterHelper.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/PNJ.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"
#include "world/registry/ParticlesHelper.h"

namespace effects {

namespace {

// What makes a character more than a fighter: a summoned one keeps none of it.
constexpr const char* kStripped[] = {"Boss",           "CharacterInvasion", "GoblinChiefIntro",
                                     "MadWizardIntro", "RaccusBrexIntro",   "RandomLootDropper"};

world::InGameEntity* Actor(const engine::Object& object) { return EffectRules::OwnerOrSelf(object); }

}  // namespace

bool SummonCharacter::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "RunicUpgrade") {
    probability += runeProbability;
    return true;
  }
  if (eventId == "AttackAction" || eventId == "BoringAction") return AimedProposal::Offer(eventId, args, *object());
  if (randomAdjacentSquare) return SummonNextToActor(eventId, args);
  return SummonOnSelection(args);
}

bool SummonCharacter::SummonNextToActor(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "TakeDamage") {
    auto* damage = args && !args->empty() ? args->get<world::DamageObject>(0) : nullptr;
    if (!damage || damage->Amount() <= 0) return false;
  }
  world::InGameEntity* actor = Actor(*object());
  if (!actor || !EffectRules::Chance(probability)) return false;
  const std::string id = DrawTemplateId();
  const world::Point size = TemplateSize(id);
  std::vector<world::Square*> squares = actor->WalkableAdjacentSquares();
  std::erase_if(squares, [size](world::Square* s) { return !Footprint::Fits(s, size, nullptr); });
  if (squares.empty()) return false;
  world::Square* square = squares[engine::Random::shared().range(0, static_cast<int>(squares.size()))];
  return Summon(square, id) != nullptr;
}

bool SummonCharacter::SummonOnSelection(world::EventArgs* args) {
  if (!args || args->size() != 2) return false;
  const auto id = args->instanceId(1);
  if (!id || !EffectRules::IsOwnInstance(*object(), world::InstanceIdArg{*id})) return false;
  return Summon(args->get<world::Square>(0), DrawTemplateId()) != nullptr;
}

world::InGameEntity* SummonCharacter::Summon(world::Square* square, const std::string& templateId) {
  auto* characters = turn::CharactersManager::instance;
  world::InGameEntity* actor = Actor(*object());
  // Nobody already standing there is ever replaced.
  if (!characters || !actor || templateId.empty() || !Footprint::Fits(square, TemplateSize(templateId), nullptr))
    return nullptr;
  EffectRules::PlaySoundOnHeroBoard(sound, square);
  world::InGameEntity* newcomer = characters->Spawn(square, templateId);
  if (!newcomer) return nullptr;
  if (!particlesPrefab.empty())
    if (auto prefab = engine::Resources::loadTemplate(particlesPrefab))
      world::ParticlesHelper::EmitParticles(prefab->instantiate(), newcomer->object());
  Strip(*newcomer);
  turn::CharacterHelper::ImproveCharacter(newcomer);
  actor->FireEvent("AddAlly", world::EventArgs(newcomer));
  Arrival::Arrive(*newcomer);
  return newcomer;
}

std::string SummonCharacter::DrawTemplateId() const {
  if (!pnjIds.empty()) return pnjIds[engine::Random::shared().range(0, static_cast<int>(pnjIds.size()))];
  auto* characters = turn::CharactersManager::instance;
  return characters ? characters->TotallyRandomGameObjectId() : "";
}

world::Point SummonCharacter::TemplateSize(const std::string& templateId) {
  auto* characters = turn::CharactersManager::instance;
  auto prefab = characters && !templateId.empty() ? characters->GameObject(templateId) : nullptr;
  const auto size = prefab ? prefab->field("InGameEntity", "size") : std::nullopt;
  if (!size) return {1, 1};
  world::Point point;
  world::from_json(*size, point);
  return point;
}

void SummonCharacter::Strip(world::InGameEntity& newcomer) const {
  engine::Object& node = *newcomer.object();
  for (const char* className : kStripped)
    if (engine::Component* part = node.getComponentByClassName(className)) part->destroy();
  if (auto* goal = node.getComponent<turn::KillSomethingGoal>()) {
    goal->SetAttackHumans(true);
    goal->SetAttackCreatures(true);
  }
  if (auto* pnj = node.getComponent<turn::PNJ>()) pnj->ClearFriendlyTypes();
}

std::string SummonCharacter::Describe(const std::string& probabilityText) const {
  using services::Lang;
  if (effectDescriptionId.empty()) return "";
  const auto& events = listenEvents;
  const auto listens = [&events](const char* id) { return std::find(events.begin(), events.end(), id) != events.end(); };
  if (listens("PickUpMana"))
    return EffectText::Describe(Lang::Str("when_you_pick_up_mana_bubble"), effectDescriptionId, {probabilityText});
  if (listens("ApplyDamageEffect"))
    return EffectText::Describe(Lang::Str("when_you_deal_damage"), effectDescriptionId, {});
  if (listens("TakeDamage")) {
    if (probability >= 100)
      return EffectText::Describe(Lang::Str("when_you_take_damage"), effect100PercentDescriptionId, {});
    return EffectText::Describe(Lang::Str("when_you_take_damage"), effectDescriptionId, {probabilityText});
  }
  return Lang::Str(effectDescriptionId);
}

std::string SummonCharacter::EffectDescription() { return Describe(std::to_string(probability)); }

std::string SummonCharacter::RunicUpgradeDescription() {
  if (std::find(listenEvents.begin(), listenEvents.end(), "PickUpMana") == listenEvents.end()) return "???";
  return Describe(EffectText::Coloured(std::to_string(probability + runeProbability)));
}

}  // namespace effects
