/*
 * Shows one box on a single shared screen and handles buying it. Show opens the screen and fills
 * it: the lock state is set first, the unlock condition may then override it, and the content
 * icons are rebuilt last. currentBox carries the box from that fill to a later press of the buy
 * button, where it is checked again. A purchase is saved before anything on the screen changes.
 * Closing waits in a routine, which a new fill stops so that the screen stays up.
 */
#include "interface/boxes/BoxMenu.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TextCase.h"
#include "engine/drawing/Animator.h"
#include "engine/objects/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/ScreenSound.h"
#include "interface/WidgetRefs.h"
#include "interface/boxes/Box.h"
#include "interface/boxes/BoxContentIcon.h"
#include "interface/boxes/HeroesAvailableData.h"
#include "interface/boxes/RevealAchievement.h"
#include "services/AchievementsHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/GamesServiceIds.h"
#include "services/Lang.h"
#include "services/UnlockableCondition.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/DiscoveredEntitySaveHelper.h"
#include "services/save/SaveHelper.h"

namespace interface {

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kConditionColor{1, 0.92f, 0.016f, 1};
constexpr float kConditionHeight = -20;

// A reference that leads to no Text is passed over, so one missing label does not stop the rest of
// the fill.
void setText(const engine::ObjectRef& ref, const std::string& text) {
  if (auto* label = componentOf<engine::ui::Text>(ref)) label->text = text;
}

// BoxMenu tells heroes apart by these ids, compared with the ids of the box's own characters.
std::vector<std::string> heroIds(const std::string& assetPath) {
  std::vector<std::string> ids;
  for (const auto& hero : HeroesAvailableData::Load(assetPath)) ids.push_back(BoxContentIcon::EntityId(*hero));
  return ids;
}

// A grid of icons as tall as its rows, so the sections under it follow it closely.
void fitGridHeight(const engine::ObjectRef& parent, int icons) {
  auto* grid = componentOf<engine::ui::GridLayoutGroup>(parent);
  auto* rect = componentOf<engine::ui::RectTransform>(parent);
  // With no icons, or no column count to divide by, the rect keeps the height it has.
  if (!grid || !rect || grid->constraintCount <= 0 || icons <= 0) return;
  // Rounds up so that a part-filled last row counts: 7 icons in 3 columns give (7 + 3 - 1) / 3 = 3
  // rows. With cells 40 high, spacing 10 and padding 5 above and below, the height is 10 + 3 * 40
  // + 2 * 10 = 150.
  const int rows = (icons + grid->constraintCount - 1) / grid->constraintCount;
  rect->sizeDelta.y = static_cast<float>(grid->paddingTop + grid->paddingBottom) + rows * grid->cellSize.y +
                      (rows - 1) * grid->spacing.y;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void BoxMenu::awake() {
  Menu<BoxMenu>::awake();
  if (auto* buy = componentOf<engine::ui::Button>(buyButton)) buy->AddListener([this] { BuyBox(); });
  if (auto* close = componentOf<engine::ui::Button>(closeButton)) close->AddListener([this] { CloseMenu(); });
}

void BoxMenu::Show(Box& box, const std::string& picture) {
  Open();
  // Open can leave no instance or a screen that is not open; the box is then dropped rather than
  // filled into nothing.
  if (!instance || !IsOpen()) return;
  instance->Fill(box, picture);
}

// Filling the screen again (another box, or the same one) starts from an empty screen that
// no closing still under way takes away.
void BoxMenu::Fill(Box& box, const std::string& picture) {
  currentBox = &box;
  // Left running, the routine of an earlier CloseMenu would reach its Close and take away the
  // screen just filled for this box.
  if (closing_) stopRoutine(closeRoutine_);
  closing_ = false;
  if (auto* image = componentOf<engine::ui::Image>(boxImage)) image->sprite = picture;
  setText(boxTitle, box.Title());
  if (auto* rect = componentOf<engine::ui::RectTransform>(boxTitle))
    rect->anchoredPosition = {box.TitlePosition().x, box.TitlePosition().y};
  setText(boxTitleLocked, box.Title());
  if (engine::Object* lock = padlock.get()) lock->localScale = {box.PadlockScale(), box.PadlockScale(), 1};
  // Must come before ShowCondition: this shows the buy button for a locked box, and ShowCondition
  // hides it again when the condition is not met. The other way round the button would reappear.
  ShowLockState(box);
  setText(buyText, services::Lang::Str("buy") + " (" + std::to_string(box.Cost()) + "<sprite index=\"0\"/>)");
  ShowCondition(box);
  FillContent(box);
  // The id goes into the text key in lower case: an id "Forest" looks up
  // "box_forest_additional_content".
  const std::string id = engine::lowerCaseAscii(box.BoxProductId());
  setText(additionalContentText, "\n" + engine::upperCase(services::Lang::Str("box_" + id + "_additional_content")));
}

void BoxMenu::ShowLockState(const Box& box) {
  const bool unlocked = box.IsUnlocked();
  show(padlock, !unlocked);
  show(boxTitleLocked, !unlocked);
  show(buyButton, !unlocked);
  show(boxOwnedText, unlocked);
}

// An owned box needs no condition any more; a locked one whose condition fails says what
// unlocks it in place of the buy button.
void BoxMenu::ShowCondition(const Box& box) {
  // Only the wording changes here; whether the label is seen stays as ShowLockState left it, and
  // the condition is not looked at.
  if (services::BoxesSaveHelper::IsOnTheHouse(box.BoxProductId())) {
    setText(boxOwnedText, services::Lang::Str("box_on_the_house"));
    return;
  }
  auto* condition = box.object()->getComponent<services::UnlockableCondition>();
  // An owned box, a box without a condition and a box whose condition is met all keep what
  // ShowLockState set.
  if (box.IsUnlocked() || !condition || condition->IsUnlocked()) return;
  show(buyButton, false);
  show(boxOwnedText, true);
  if (auto* label = componentOf<engine::ui::Text>(boxOwnedText)) label->color = kConditionColor;
  if (auto* rect = componentOf<engine::ui::RectTransform>(boxOwnedText)) rect->anchoredPosition.y = kConditionHeight;
  setText(boxOwnedText, services::Lang::Str("unlockable_condition_for_" + engine::lowerCaseAscii(box.BoxProductId()) + "_box"));
}

// Runs before each fill, since AddIcon only adds: without it the icons of the last box would stay
// beside the new ones.
void BoxMenu::ClearIcons() {
  for (const engine::ObjectRef* parent : {&heroesParent, &bossParent, &charactersParent, &lootsParent})
    if (engine::Object* under = parent->get())
      for (engine::Object* icon : under->children()) icon->destroy();
}

void BoxMenu::FillContent(const Box& box) {
  ClearIcons();
  const bool unlocked = box.IsUnlocked();
  const std::vector<std::string> heroes = heroIds(heroesAvailable);
  int heroCount = 0, bossCount = 0, characterCount = 0, lootCount = 0;
  for (const auto& character : box.Characters()) {
    const std::string id = BoxContentIcon::EntityId(*character);
    // Both must hold for an icon in full colour: the box is owned and the character was
    // discovered. One met in play still shows black while its box is locked.
    const bool revealed = unlocked && services::DiscoveredEntitySaveHelper::IsDiscovered(id);
    const std::string portrait = BoxContentIcon::Portrait(*character);
    // Tested before the hero list, so a boss that is also listed as a hero lands in the boss
    // section and is counted once.
    if (character->hasComponent("Boss")) {
      AddIcon(bossParent, portrait, revealed);
      ++bossCount;
    } else if (contains(heroes, id)) {
      AddIcon(heroesParent, portrait, revealed);
      ++heroCount;
    } else {
      AddIcon(charactersParent, portrait, revealed);
      ++characterCount;
    }
  }
  for (const auto& loot : box.Loots()) {
    const std::string id = BoxContentIcon::EntityId(*loot);
    // The hidden loot is matched by entity id or by template name, and is skipped before the count
    // so that the section's title does not include it.
    if (id == kHiddenLoot || loot->name() == kHiddenLoot) continue;
    AddIcon(lootsParent, BoxContentIcon::LootIcon(*loot), unlocked && services::DiscoveredEntitySaveHelper::IsDiscovered(id));
    ++lootCount;
  }
  ShowSection(heroesTitle, heroesParent, "hero", heroCount);
  ShowSection(bossTitle, bossParent, "boss", bossCount);
  ShowSection(charactersTitle, charactersParent, "character", characterCount);
  ShowSection(lootsTitle, lootsParent, "loot", lootCount);
}

void BoxMenu::AddIcon(const engine::ObjectRef& parent, const std::string& sprite, bool revealed) {
  engine::Object* under = parent.get();
  auto prefab = engine::Resources::loadTemplate(boxIconContentPrefab);
  // The error costs this one icon only; the caller goes on with the rest of the content.
  if (!under || !prefab) {
    engine::Log::error("BoxMenu: no content icon template \"" + boxIconContentPrefab + "\" or no section to put it in");
    return;
  }
  engine::Object* icon = prefab->instantiate(under);
  icon->localScale = {1, 1, 1};
  if (auto* image = icon->getComponent<engine::ui::Image>()) {
    image->sprite = sprite;
    image->color = revealed ? kWhite : kBlack;
  }
}

void BoxMenu::ShowSection(const engine::ObjectRef& title, const engine::ObjectRef& parent, const std::string& key,
                          int count) {
  // An empty section loses both its title and its grid, so a box without a boss shows no boss
  // heading.
  show(title, count > 0);
  show(parent, count > 0);
  fitGridHeight(parent, count);
  if (count > 0) setText(title, "\n" + std::to_string(count) + " " + services::Lang::StrPlural(key, count));
}

void BoxMenu::BuyBox() {
  Box* box = currentBox.get();
  // Checked again at the press, since the box may be gone or owned by now. The balance may equal
  // the cost: with a cost of 100, 100 diamonds go on and 99 stop here without a message.
  if (!box || box->IsUnlocked() || services::SaveHelper::Diamonds() < box->Cost()) return;
  // The sound, the animation, the achievements and the analytics event all come after this line,
  // so a purchase that failed to save sets off none of them.
  if (!PayAndUnlock(*box)) return;
  PlayScreenSound(buySound);
  show(buyButton, false);
  show(boxOwnedText, true);
  Fire("Buy");
  box->RemovePadlock();
  // The box's object may carry several of these components, or none; each one reveals its own
  // achievement.
  for (auto* reveal : box->object()->getComponents<RevealAchievement>()) reveal->Reveal();
  services::AchievementsHelper::UnlockAchievement(services::GamesServiceIds::achievement_the_beginning_of_a_collection);
  services::AnalyticsHelper::SendEvent("BuyBox", services::AnalyticsHelper::BuyBox(box->BoxProductId()));
}

// Paid first: a balance that cannot be saved must not leave a box unlocked for nothing. What a
// failed save changed in memory is given back, so the player keeps his diamonds either way.
bool BoxMenu::PayAndUnlock(const Box& box) {
  // Read once, so that the amount given back is the amount taken.
  const int price = box.Cost();
  if (!services::SaveHelper::PayDiamonds(price)) {
    engine::Log::error("The payment for the box " + box.BoxProductId() + " could not be saved: the box stays locked");
    services::SaveHelper::AddDiamonds(price);
    return false;
  }
  bool unlocked = services::BoxesSaveHelper::Unlock(box.BoxProductId());
  // Unlock stands left of && on purpose of order: each sub-box is tried even after an earlier one
  // failed. Swapping the operands would skip the rest after the first failure.
  for (const std::string& sub : box.SubBoxes()) unlocked = services::BoxesSaveHelper::Unlock(sub) && unlocked;
  // One failure among the box and its sub-boxes is enough to refund the whole price and report
  // false to BuyBox.
  if (!unlocked) {
    engine::Log::error("The box " + box.BoxProductId() + " could not be saved as bought: its price is given back");
    services::SaveHelper::AddDiamonds(price);
  }
  return unlocked;
}

void BoxMenu::Fire(const std::string& trigger) {
  if (auto* animation = componentOf<engine::Animator>(animator)) animation->setTrigger(trigger);
}

void BoxMenu::CloseMenu() {
  // closing_ covers the wait for the animation, IsClosing the close that follows it. closing_ is
  // not reset when the routine ends but by the next Fill.
  if (closing_ || IsClosing()) return;
  closing_ = true;
  PlayScreenSound(closeSound);
  Fire("Close");
  // The handle is kept so that Fill can stop the wait.
  closeRoutine_ = startRoutine(CloseAfterAnimation());
}

engine::Routine BoxMenu::CloseAfterAnimation() {
  // The screen has to stay up for kCloseSeconds, or the "Close" animation just triggered would be
  // cut off.
  co_await engine::WaitSeconds{kCloseSeconds};
  Close();
}

}  // namespace interface
