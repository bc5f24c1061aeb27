/*
 * Shows the current hero's defeated bosses in saved order, followed by his next one, and uncovers
 * them one at a time. The steps in start depend on each other: CheckForNewBoss may change the
 * saved next boss, FillBossIds reads it into bossIds, LayoutSlots picks a layout by the length of
 * that list, and Reveal switches on the slots it prepared. When no next boss is to be had, a
 * message takes his place.
 */
#include "interface/home/BossShelf.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/ScreenSound.h"
#include "interface/home/BossManager.h"
#include "services/Lang.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/NewBossSaveHelper.h"
#include "services/save/SaveHelper.h"

namespace interface {

void BossShelf::start() {
  if (!BossManager::instance) {
    engine::Log::error("BossShelf: the scene has no BossManager; the shelf stays empty");
    return;
  }
  BossManager::instance->CheckForNewBoss();
  FillBossIds();
  // Handles, not pointers: Reveal runs over several waits, and a slot may be destroyed meanwhile.
  std::vector<engine::Handle<engine::Object>> slots;
  for (engine::Object* slot : LayoutSlots()) slots.emplace_back(slot);
  startRoutine(Reveal(std::move(slots)));
}

void BossShelf::FillBossIds() {
  const BossManager& bosses = *BossManager::instance;
  const std::string heroId = services::SaveHelper::CurrentHeroId();
  const std::vector<std::string> defeated = services::DefeatedBossSaveHelper(heroId).DefeatedBoss();
  // A save from older content may name bosses this pack no longer has: they are left out.
  std::string unknown;
  bossIds.clear();
  for (const std::string& id : defeated) {
    if (bosses.Boss(id))
      bossIds.push_back(id);
    else
      unknown += (unknown.empty() ? "" : ", ") + id;
  }
  if (!unknown.empty()) engine::Log::error("BossShelf: no boss template for the saved bosses " + unknown + "; not shown");
  const std::string next = services::NewBossSaveHelper::NewBoss(heroId);
  // CheckForNewBoss has just run, so a defeated next boss means that no other could be drawn. With
  // 3 of 5 defeated the rest are still locked and the first message shows; with 5 of 5 it is the
  // second.
  if (std::find(defeated.begin(), defeated.end(), next) != defeated.end()) {
    ShowMessage(defeated.size() < bosses.BossCount() ? "unlock_box_for_boss" : "no_boss_available");
    return;
  }
  if (bosses.Boss(next))
    bossIds.push_back(next);
  else
    engine::Log::error("BossShelf: no boss template for the next boss " + next + "; not shown");
  // Reached only when the next boss is undefeated, so the message has nothing to say.
  if (engine::Object* message = bossMessage.get()) message->setActive(false);
}

void BossShelf::ShowMessage(const std::string& key) {
  engine::Object* message = bossMessage.get();
  if (!message) return;
  message->setActive(true);
  if (auto* text = message->getComponent<engine::ui::Text>()) text->text = services::Lang::Str(key);
}

std::vector<engine::Object*> BossShelf::LayoutSlots() {
  // Every layout is switched off first, since one at most is switched on below; a layoutIndex_ of
  // -1 means none was chosen.
  for (const auto& layout : bossPositions)
    if (engine::Object* o = layout.get()) o->setActive(false);
  layoutIndex_ = -1;
  // Either list being empty would make the index below -1.
  if (bossIds.empty() || bossPositions.empty()) return {};
  // More bosses than layouts (a pack that grew): the last layout shows what it can hold.
  layoutIndex_ = std::min<int>(static_cast<int>(bossIds.size()), static_cast<int>(bossPositions.size())) - 1;
  engine::Object* layout = bossPositions[layoutIndex_].get();
  if (!layout) return {};
  std::vector<engine::Object*> slots;
  const auto& children = layout->children();
  // Bounded by both lists: bosses beyond the last slot are not shown, and slots beyond the last
  // boss are not touched.
  for (std::size_t i = 0; i < bossIds.size() && i < children.size(); ++i) {
    engine::Object* slot = children[i];
    // The slots go dark before the layout is switched on, so no boss shows ahead of his reveal.
    slot->setActive(false);
    if (engine::Object* sprite = slot->findChild("BossSprite"))
      if (auto* image = sprite->getComponent<engine::ui::Image>()) image->sprite = BossManager::instance->BossSprite(bossIds[i]);
    slots.push_back(slot);
  }
  layout->setActive(true);
  return slots;
}

// The list is taken by value, so the routine owns it after start has returned.
engine::Routine BossShelf::Reveal(std::vector<engine::Handle<engine::Object>> slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool last = i + 1 == slots.size();
    // The last step has its own delay only when others came before it: 3 slots wait kRevealStep
    // twice and then kLastRevealStep, while a single slot waits kRevealStep but still gets the
    // last boss's sound.
    co_await engine::WaitSeconds{last && slots.size() >= 2 ? kLastRevealStep : kRevealStep};
    // A slot that is gone is passed over; its delay and sound remain.
    if (engine::Object* slot = slots[i].get()) slot->setActive(true);
    PlayScreenSound(last ? lastBossSound : bossSound);
  }
}

}  // namespace interface
