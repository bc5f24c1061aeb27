/*
 * Keeps a list of targets and turns it into at most one action per call. Finished prunes the list
 * and refills it from the board; TakeAction tries to attack, then to approach a target it can see,
 * then to defend, then to idle, and stops at the first step that succeeds. The steps send proposal
 * requests to the character and pass on the answer. The board scan and AddTarget feed the same
 * list of handles.
 */
#include "turn/ai/KillSomethingGoal.h"

#include <algorithm>
#include <memory>

#include "engine/time/Random.h"
#include "turn/ai/ProposalRequest.h"
#include "turn/ai/SquareList.h"
#include "turn/characters/Character.h"
#include "turn/characters/PNJ.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/SpeechBubbleManager.h"

namespace turn {

namespace {

bool Gone(const engine::Handle<world::InGameEntity>& target) {
  return !target || target->object()->destroyRequested();
}

}  // namespace

// Without a PNJ component the character counts nobody as a friend.
bool KillSomethingGoal::IsFriend(const world::InGameEntity* character) const {
  auto* pnj = object()->getComponent<PNJ>();
  return pnj && pnj->IsFriend(character);
}

bool KillSomethingGoal::Targets(const world::InGameEntity* character) {
  return character && std::find(targets_.begin(), targets_.end(), character) != targets_.end();
}

// Friends are not refused here, so another rule can name one; the next call to Finished takes it
// out again.
bool KillSomethingGoal::AddTarget(world::InGameEntity* character) {
  if (!character || character == Entity() || Targets(character)) return false;
  targets_.emplace_back(character);
  return true;
}

bool KillSomethingGoal::Matches(world::InGameEntity* character) const {
  auto* kind = character->object()->getComponent<Character>();
  if (!kind) return false;
  return (attackHumans && kind->IsHuman()) || (attackCreatures && kind->IsCreature());
}

std::vector<world::InGameEntity*> KillSomethingGoal::Targets() {
  auto* self = Entity();
  // A character never hunts itself, whichever rule named it.
  std::erase_if(targets_, [self](const auto& t) { return t.get() == self; });
  // The scan only appends, and the check against the current list keeps repeated calls from adding
  // a character twice.
  if (auto* board = Board())
    for (auto* character : board->Characters())
      if (character != self && !Targets(character) && Matches(character) && !IsFriend(character))
        targets_.emplace_back(character);
  std::vector<world::InGameEntity*> list;
  for (auto& target : targets_)
    if (target) list.push_back(target.get());
  return list;
}

void KillSomethingGoal::DropGone() { std::erase_if(targets_, Gone); }

bool KillSomethingGoal::Finished() {
  DropGone();
  Targets();
  // Runs after the scan to drop friends that came in through AddTarget or were befriended since.
  // The scan in the last call skips friends, so it cannot bring them back.
  std::erase_if(targets_, [this](const auto& t) { return IsFriend(t.get()); });
  return Targets().empty();
}

bool KillSomethingGoal::TakeAction() {
  if (!Entity()) return false;
  return Attack() || SeeAndApproach() || Defend() || Bored();
}

bool KillSomethingGoal::Attack() {
  auto* self = Entity();
  // A copy, because carrying out a proposal may change targets_ during the loop. Gone is tested
  // again for each target, as an earlier proposal may have destroyed it.
  std::vector<engine::Handle<world::InGameEntity>> targets = targets_;
  for (auto& target : targets)
    if (!Gone(target) && ProposalRequest(*self, "AttackAction", self, target.get())) return true;
  return false;
}

bool KillSomethingGoal::SeeAndApproach() {
  auto* self = Entity();
  // Reset first, so that a search that sees nobody does not leave the target of an earlier call in
  // place.
  targetVisible_ = nullptr;
  std::vector<engine::Handle<world::InGameEntity>> targets = targets_;
  for (auto& target : targets)
    if (!Gone(target) && ProposalRequest(*self, "SeeAction", self, target.get())) {
      targetVisible_ = target;
      break;
    }
  // Covers both a search that found nobody and a target destroyed while the proposal was carried
  // out.
  if (Gone(targetVisible_)) return false;
  auto origins = std::make_shared<SquareList>(self->CurrentSquares());
  auto destinations = std::make_shared<SquareList>(targetVisible_->CurrentSquares());
  return ProposalRequest(*self, "MoveToAction", origins, destinations);
}

bool KillSomethingGoal::Defend() { return ProposalRequest(*Entity(), "DefenseAction"); }

bool KillSomethingGoal::Bored() {
  MaybePickBoredTarget();
  auto* self = Entity();
  return ProposalRequest(*self, "BoringAction", self);
}

void KillSomethingGoal::MaybePickBoredTarget() {
  auto* pnj = object()->getComponent<PNJ>();
  auto* board = Board();
  if (!pnj || !board) return;
  auto& random = engine::Random::shared();
  // The draw from 0 to 200 is held against a tenth of the aggressivity: at 100 the limit is 10, so
  // about one call in twenty goes on to pick a target.
  if (random.range(0.0f, 200.0f) >= pnj->Aggressivity() / 10.0f) return;
  auto characters = board->Characters();
  if (characters.empty()) return;
  // The upper bound is excluded, so 4 characters give an index from 0 to 3. An unsuitable pick is
  // not drawn again: this call then adds nobody.
  auto* picked = characters[static_cast<std::size_t>(random.range(0, static_cast<int>(characters.size())))];
  if (picked == Entity() || Targets(picked) || IsFriend(picked) || !AddTarget(picked)) return;
  ShowNewTarget(Entity(), picked);
}

void KillSomethingGoal::ShowNewTarget(world::InGameEntity* character, world::InGameEntity* target) {
  auto* bubbles = world::SpeechBubbleManager::instance;
  if (!bubbles || !character || !target) return;
  auto* kind = target->object()->getComponent<Character>();
  std::optional<std::string> portrait;
  if (kind) portrait = kind->Portrait();
  bubbles->DisplayThinkBubble(character, engine::Color{1, 1, 1, 1}, portrait, "Cross");
}

}  // namespace turn
