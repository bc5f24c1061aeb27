/*
 * Strikes the characters on a list of squares through the RandomDamage that sits on the same
 * object. DefaultEffect checks the arguments, the asking instance, the attacker and the damage
 * component before anything is heard or shown. Then it plays the sound, draws the projectile,
 * strikes, and pays for the spell last.
 */
#include "effects/combat/MultipleRandomDamage.h"

#include "effects/combat/RandomDamage.h"
#include "effects/core/EffectRules.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "turn/ai/SquareList.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool MultipleRandomDamage::DefaultEffect(world::EventArgs* args) {
  const char* eventId = "its default";
  if (!args || args->size() < 2) {
    ReportArgumentError(*this, eventId, "without its squares and an instance id");
    return false;
  }
  auto* squares = args->get<turn::SquareList>(0);
  // Counted from the end, so further arguments may stand between the squares and the id; with just
  // two, it is at index 1.
  auto id = args->instanceId(args->size() - 1);
  if (!squares || !id) {
    ReportArgumentError(*this, eventId, "without its squares and an instance id");
    return false;
  }
  // Every copy of the spell hears the event: only the one that asked acts, and pays.
  if (!EffectRules::IsOwnInstance(*object(), world::InstanceIdArg{*id})) return false;
  world::InGameEntity* attacker = EffectRules::OwnerOrSelf(*object());
  auto* damage = object()->getComponent<RandomDamage>();
  if (!attacker) return false;
  if (!damage) {
    ReportArgumentError(*this, eventId, "without a RandomDamage on its object");
    return false;
  }
  EffectRules::PlaySoundOnHeroBoard(sound, attacker->CurrentSquare());
  ShowProjectile(*attacker, squares->squares);
  bool hit = false;
  // Null and empty squares are passed over. The attack stands to the left of the || so that it
  // runs for each character: the other way round, the first hit would keep the rest from being
  // struck.
  for (world::Square* square : squares->squares)
    if (world::InGameEntity* character = square ? square->Character() : nullptr)
      hit = damage->AttackEffect(attacker, character) || hit;
  // One payment however many characters were struck, and none when nobody stood on the squares.
  if (hit) CheckSpell();
  return hit;
}

void MultipleRandomDamage::ShowProjectile(world::InGameEntity& attacker,
                                          const std::vector<world::Square*>& squares) const {
  // The projectile is only for show: without a prefab the strikes still follow.
  if (projectilePrefab.empty()) return;
  auto prefab = engine::Resources::loadTemplate(projectilePrefab);
  if (!prefab || squares.empty()) return;
  // Drawn from the bearer; the line's far end towards the furthest square comes with the
  // line projectile's own drawing.
  engine::Object* line = prefab->instantiate(attacker.object());
  line->localPosition = {0, 0, 0};
}

}  // namespace effects
