/*
 * Runs the heads-up display of the game scene. On awake it records the shared instance and binds
 * the buttons to their methods; while enabled, it also follows signals of GameController and Hero,
 * which refresh the spell button, show the boss banner or pulse a button. What the hero carries is
 * asked of HeroInventory at each use and not stored here. The action-bar handlers do nothing
 * outside the hero's turn, while the two selection handlers pass the player's choice to the
 * running SquareSelection and bring the action bar back.
 */
#include "interface/GameUIManager.h"

#include "engine/objects/Runtime.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/LootIcon.h"
#include "interface/WidgetRefs.h"
#include "interface/inventory/HeroInventory.h"
#include "interface/Menu.h"
#include "interface/ScreenToggle.h"
#include "interface/SimplePopupMenu.h"
#include "loot/Loot.h"
#include "loot/Spell.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "services/Lang.h"
#include "services/PreferencesHelper.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"
#include "turn/GameController.h"
#include "turn/SquareSelection.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "world/GameContext.h"
#include "world/level/BossData.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

// ScreenToggle knows the screens by these names, so asking, opening and closing must use the same
// one.
const char* const kItemScreen = "ItemMenu";
const char* const kSpellScreen = "SpellMenu";
const char* const kEquipmentScreen = "EquipmentMenu";
const char* const kPauseScreen = "PauseMenu";

turn::GameController* Game() { return turn::GameController::instance(); }

bool IsHeroTurn() { return HeroInventory::IsHeroTurn(); }

world::InGameEntity* HeroEntity() { return HeroInventory::Hero(); }

void HideTutorial(const std::string& id) {
  if (auto* tutorials = services::TutorialManager::instance) tutorials->HideTutorial(id);
}

// Closes the notice when it is open, else opens it with the text of the key.
void ToggleNotice(const std::string& key) {
  if (SimplePopupMenu::IsOpen()) SimplePopupMenu::Hide();
  else SimplePopupMenu::Show(services::Lang::Str(key));
}

}  // namespace

// Data that sets a field by name depends on these strings, so a member can be renamed only while
// its string stays as it is.
void GameUIManager::describeFields(engine::Fields<GameUIManager>& f) {
  f.add("itemButton", &GameUIManager::itemButton)
      .add("spellButton", &GameUIManager::spellButton)
      .add("spellsButton", &GameUIManager::spellsButton)
      .add("manaCost", &GameUIManager::manaCost)
      .add("manaCostImage", &GameUIManager::manaCostImage)
      .add("equipmentButton", &GameUIManager::equipmentButton)
      .add("pauseButton", &GameUIManager::pauseButton)
      .add("passButton", &GameUIManager::passButton)
      .add("powers", &GameUIManager::powers)
      .add("canvasOnTop", &GameUIManager::canvasOnTop)
      .add("squareSelector", &GameUIManager::squareSelector)
      .add("squareSelectorOkButton", &GameUIManager::squareSelectorOkButton)
      .add("squareSelectorCancelButton", &GameUIManager::squareSelectorCancelButton)
      .add("passSound", &GameUIManager::passSound);
}

void GameUIManager::awake() {
  instance = this;
  // Taken before any tinting by SetSpellIcon, which needs the original colour to undo the disabled
  // one when mana suffices again.
  if (auto* background = componentOf<engine::ui::Image>(spellButton)) spellButtonEnabledColor = background->color;
  Bind(itemButton, &GameUIManager::ShowInventory);
  Bind(spellButton, &GameUIManager::SpellButtonClicked);
  Bind(spellsButton, &GameUIManager::ShowSpells);
  Bind(equipmentButton, &GameUIManager::ShowEquipment);
  Bind(pauseButton, &GameUIManager::PauseClicked);
  Bind(passButton, &GameUIManager::PassButtonClicked);
  Bind(squareSelectorOkButton, &GameUIManager::SubmitSquareSelection);
  Bind(squareSelectorCancelButton, &GameUIManager::CancelSquareSelection);
}

// Hidden once every part awoke: a part hidden before would not awake until shown.
void GameUIManager::start() {
  ShowSelectionBar(false);
  UpdateSpellButton();
}

void GameUIManager::onDestroy() {
  // Clears only its own registration: if another manager has taken the slot in its awake
  // meanwhile, that one stays reachable.
  if (instance == this) instance = nullptr;
}

// A reference that leads to no Button is skipped silently, so a layout may leave a button out.
void GameUIManager::Bind(const engine::ObjectRef& button, void (GameUIManager::*handler)()) {
  if (auto* pressable = componentOf<engine::ui::Button>(button)) pressable->AddListener([this, handler] { (this->*handler)(); });
}

void GameUIManager::onEnable() {
  // Connections are made here and dropped in onDisable, so a hidden display is not called and
  // showing it again does not subscribe twice. They sit in separate members because
  // ScopedConnection is typed by the signal's arguments.
  auto update = [this] { UpdateSpellButton(); };
  runConnections_.emplace_back(turn::GameController::OnCreateHero, update);
  runConnections_.emplace_back(turn::GameController::OnNewLevel, [this] { ShowBossBanner(); });
  lootConnections_.emplace_back(turn::Hero::OnEquipSpell, [this](world::LootRole*) { UpdateSpellButton(); });
  lootConnections_.emplace_back(turn::Hero::OnUnequipLoot, [this](world::LootRole*) { UpdateSpellButton(); });
  lootConnections_.emplace_back(turn::Hero::OnPickUpLoot, [this](world::LootRole* loot) { OnPickUpLoot(loot); });
  // Mana matters to the spell button because its background shows whether the hero can pay for the
  // spell.
  manaConnection_ = {turn::Hero::OnManaChange, [this](int, int) { UpdateSpellButton(); }};
}

void GameUIManager::onDisable() {
  runConnections_.clear();
  lootConnections_.clear();
  manaConnection_.reset();
}

// --- the action bar

void GameUIManager::ShowInventory() {
  if (!IsHeroTurn()) return;
  HideTutorial("ActivatableItems");
  // One press does one thing, the first that applies: close the item screen, close an open notice,
  // open the item screen if there is at least one item, or say that the inventory is empty. With
  // no items, repeated presses therefore show and hide the notice in turn.
  if (ScreenToggle::IsOpen(kItemScreen)) ScreenToggle::Close(kItemScreen);
  else if (SimplePopupMenu::IsOpen()) SimplePopupMenu::Hide();
  else if (HeroItems() >= 1) ScreenToggle::Open(kItemScreen);
  else SimplePopupMenu::Show(services::Lang::Str("empty_inventory"));
}

void GameUIManager::ShowSpells() {
  if (IsHeroTurn()) ScreenToggle::Toggle(kSpellScreen);
}

void GameUIManager::ShowEquipment() {
  if (IsHeroTurn()) ScreenToggle::Toggle(kEquipmentScreen);
}

// The clock stops only while the pause screen is really open.
void GameUIManager::PauseClicked() {
  if (!IsHeroTurn()) return;
  if (ScreenToggle::IsOpen(kPauseScreen)) {
    // The clock returns to normal speed, not to whatever scale it had before the pause.
    engine::Time::setTimeScale(1);
    ScreenToggle::Close(kPauseScreen);
  } else if (ScreenToggle::Open(kPauseScreen)) {
    engine::Time::setTimeScale(0);
  }
}

void GameUIManager::SpellButtonClicked() {
  if (!IsHeroTurn()) return;
  HideTutorial("Spells");
  const auto spells = HeroSpells();
  // UpdateSpellButton hides this button once the hero has two spells, so a count other than one
  // normally means he has none.
  if (spells.size() != 1) {
    ToggleNotice("empty_spells");
    return;
  }
  auto* spell = dynamic_cast<loot::Spell*>(spells.front());
  if (spell && HeroMana() < spell->ManaCost()) ToggleNotice("not_enough_mana");
  world::InGameEntity* hero = HeroEntity();
  // An action is charged only when FireEvent returns true, so a refused cast costs none.
  if (hero && hero->FireEvent("CastSpell", world::EventArgs(static_cast<engine::Component*>(spells.front()))))
    Game()->HeroUseAction(1);
}

void GameUIManager::PassButtonClicked() {
  turn::GameController* game = Game();
  // Passing is also refused while a toggled screen is open, so a press meant for that screen
  // cannot end the turn.
  if (!game || !game->IsHeroTurn() || ScreenToggle::AnyOpen()) return;
  if (passSound && services::PreferencesHelper::PassSoundIsEnabled())
    if (auto* sound = services::SoundManager::instance) sound->PlaySingle(passSound.clip);
  turn::Character* hero = game->HeroCharacter();
  // Spends everything at once: with 2 action points left this is HeroUseAction(2), and without a
  // hero character HeroUseAction(0).
  game->HeroUseAction(hero ? hero->ActionPoints() : 0);
  world::GameContext::OnPassAction.raise();
}

// --- the square-selection bar

void GameUIManager::DisplaySquareSelector(const std::string& text, const std::vector<world::Square*>& selectable) {
  show(powers, false);
  engine::Object* bar = squareSelector.get();
  engine::Object* labelObject = bar ? bar->findChild("Text") : nullptr;
  auto* label = labelObject ? labelObject->getComponent<engine::ui::Text>() : nullptr;
  // With nothing to select, the bar still opens: the label says so in its own colour and the OK
  // button is disabled, but Cancel is left alone, so the player has a way out.
  const bool anyTarget = !selectable.empty();
  if (label) {
    label->text = anyTarget ? text : services::Lang::Str("no_target_available");
    label->color = anyTarget ? engine::Color{1, 1, 1, 1} : kNoTargetColor;
  }
  if (auto* confirm = componentOf<engine::ui::Button>(squareSelectorOkButton)) confirm->interactable = anyTarget;
  show(squareSelector, true);
}

void GameUIManager::SubmitSquareSelection() {
  turn::GameController* game = Game();
  // The selection is told first, then the bars are swapped whether or not one was running, so a
  // press here cannot leave the action bar hidden.
  if (turn::SquareSelection* selector = game ? game->SquareSelector() : nullptr) selector->SubmitSquareSelection();
  ShowSelectionBar(false);
}

void GameUIManager::CancelSquareSelection() {
  turn::GameController* game = Game();
  if (turn::SquareSelection* selector = game ? game->SquareSelector() : nullptr) selector->CancelSquareSelection();
  ShowSelectionBar(false);
}

bool GameUIManager::SquareSelectorShown() const {
  engine::Object* bar = squareSelector.get();
  return bar && bar->activeSelf();
}

void GameUIManager::ShowSelectionBar(bool shown) {
  show(powers, !shown);
  show(squareSelector, shown);
}

// --- the spell button

LootIcon* GameUIManager::SpellIcon() const { return componentOf<LootIcon>(spellButton); }

void GameUIManager::UpdateSpellButton() {
  // Both buttons are hidden first, then the number of spells picks one. With 0 it is the single
  // button with a blank icon and no cost, with 1 the same button with that spell's icon and cost,
  // and with 2 or more the button that opens the spell screen.
  show(spellButton, false);
  show(spellsButton, false);
  const auto spells = HeroSpells();
  if (spells.size() >= 2) {
    show(spellsButton, true);
    return;
  }
  SetSpellIcon(spells.empty() ? nullptr : dynamic_cast<const loot::Spell*>(spells.front()));
  show(spellButton, true);
}

void GameUIManager::SetSpellIcon(const loot::Spell* spell) {
  LootIcon* icon = SpellIcon();
  // Null means no spell: the icon is reset and both parts of the cost are hidden, however many
  // spells the hero has.
  if (!spell) {
    if (icon) icon->Reinit();
    show(manaCost, false);
    show(manaCostImage, false);
    return;
  }
  // This method is public, so the count is checked again: with two or more spells the single
  // button is not in use, and the call changes nothing.
  if (HeroSpells().size() != 1) return;
  if (icon) {
    icon->SetIcon(spell->Icon());
    // The comparison is strict, so exact mana is enough: for a cost of 3, mana 2 gives the
    // disabled colour and mana 3 the enabled one.
    icon->SetBackgroundColor(HeroMana() < spell->ManaCost() ? kSpellButtonDisabledColor : spellButtonEnabledColor);
  }
  if (auto* cost = componentOf<engine::ui::Text>(manaCost)) cost->text = std::to_string(spell->ManaCost());
  show(manaCost, true);
  show(manaCostImage, true);
}

// --- the boss banner

void GameUIManager::ShowBossBanner() {
  // Called for each OnNewLevel, so ordinary levels leave here. Below, each lookup passes null on
  // to the next, and a missing manager, banner or label only skips the steps that need it.
  if (!world::LevelHelper::IsBossLevel()) return;
  auto* animations = world::AnimatedPrefabManager::instance;
  engine::Object* banner = animations ? animations->PlayAnimationUI("BossBanner", canvasOnTop.get(), kBossBannerPosition)
                                      : nullptr;
  if (auto* place = banner ? banner->getComponent<engine::ui::RectTransform>() : nullptr)
    place->anchoredPosition = {kBossBannerPosition.x, kBossBannerPosition.y};
  engine::Object* nameObject = banner ? banner->findChild("BossName") : nullptr;
  auto* name = nameObject ? nameObject->getComponent<engine::ui::Text>() : nullptr;
  turn::GameController* game = Game();
  // When no boss is found, the banner still plays and keeps the name text it came with.
  const world::BossData* boss = game && game->LevelManager() ? game->LevelManager()->CurrentBoss() : nullptr;
  if (name && boss) name->text = services::Lang::Str(boss->bossNameId);
}

// --- what follows a pick-up

void GameUIManager::OnPickUpLoot(world::LootRole* picked) {
  // A null loot gives an empty kind, which pulses nothing, and neither does "collectible". A kind
  // not named here counts as equipment, so a new loot type pulses the equipment button until it
  // gets a branch of its own.
  const std::string kind = picked ? picked->LootType() : "";
  if (kind == "item") {
    Pulse(itemButton);
    if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial("ActivatableItems");
  } else if (kind == "spell") {
    Pulse(spellButton);
    if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial("Spells");
  } else if (kind != "collectible" && !kind.empty()) {
    Pulse(equipmentButton);
    if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial("Equipments");
  }
  // Runs for every kind, since the pick-up may have changed the number of spells.
  UpdateSpellButton();
}

void GameUIManager::Pulse(const engine::ObjectRef& button) {
  engine::Object* o = button.get();
  if (!o) return;
  const engine::Vec3 scale = o->localScale;
  // The punch is what the current scale lacks to reach 1.5: 0.5 from scale 1, but 0.3 from scale
  // 1.2. A pulse started during another thus aims at the same size and does not pile up on it.
  // Depth is left alone.
  engine::tweens().punchScale(*o, {1.5f - scale.x, 1.5f - scale.y, 0}, kPulseSeconds);
}

// --- what the hero carries

std::vector<loot::Loot*> GameUIManager::HeroSpells() { return HeroInventory::Loots("Spell"); }

int GameUIManager::HeroItems() { return static_cast<int>(HeroInventory::Loots("Item").size()); }

int GameUIManager::HeroMana() { return HeroInventory::Mana(); }

}  // namespace interface
