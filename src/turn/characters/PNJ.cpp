#include "turn/characters/PNJ.h"

#include <algorithm>

#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"

namespace turn {

namespace {

bool AllyOf(const engine::Object& of, const world::InGameEntity* other) {
  auto* character = of.getComponent<Character>();
  if (!character) return false;
  for (const auto& ally : character->Allies())
    if (ally.get() == other) return true;
  return false;
}

}  // namespace

bool PNJ::FriendByOwnView(const world::InGameEntity* other) const {
  if (std::find(friendlyTypes.begin(), friendlyTypes.end(), other->Id()) != friendlyTypes.end()) return true;
  return AllyOf(*object(), other);
}

bool PNJ::IsFriend(const world::InGameEntity* other) const {
  if (!other) return false;
  if (FriendByOwnView(other)) return true;
  auto* own = object()->getComponent<Character>();
  auto* otherPnj = other->object()->getComponent<PNJ>();
  if (!otherPnj || !own || own->Allies().empty()) return false;
  auto* self = object()->getComponent<world::InGameEntity>();
  return self && otherPnj->FriendByOwnView(self);
}

bool PNJ::OnEvent(const std::string&, world::EventArgs*) { return false; }

}  // namespace turn
