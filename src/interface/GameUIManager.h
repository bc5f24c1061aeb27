#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"

namespace loot {
class Loot;
class Spell;
}  // namespace loot
namespace world {
struct LootRole;
class Square;
}  // namespace world

namespace interface {

class LootIcon;

// The heads-up display of the game scene: the action bar (inventory, spell, spells,
// equipment, pause, pass), the square-selection bar that replaces it while an aimed action
// waits for its square, and the pulses that follow a pick-up. It never reads the board: it
// follows the run's notifications and its own buttons.
class GameUIManager : public engine::Component {
 public:
  static inline GameUIManager* instance = nullptr;
  static inline const engine::Color kSpellButtonDisabledColor{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};
  static inline const engine::Color kNoTargetColor{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr float kPulseSeconds = 1.0f;
  static inline const engine::Vec3 kBossBannerPosition{0, 70, 0};

  // LootIcons with buttons
  engine::ObjectRef itemButton, spellButton, spellsButton;
  engine::ObjectRef manaCost, manaCostImage;  // the single spell's cost
  // buttons
  engine::ObjectRef equipmentButton, pauseButton, passButton;
  engine::ObjectRef powers;       // the action bar
  engine::ObjectRef canvasOnTop;  // where the boss banner shows
  // the square-selection bar, with a child label "Text"
  engine::ObjectRef squareSelector, squareSelectorOkButton, squareSelectorCancelButton;
  engine::ClipRef passSound;

  // --- the action bar
  void ShowInventory();
  void ShowSpells();
  void ShowEquipment();
  void PauseClicked();
  void SpellButtonClicked();
  // Ends the hero's turn: all his remaining points spent, then OnPassAction.
  void PassButtonClicked();

  // --- the square-selection bar
  void DisplaySquareSelector(const std::string& text, const std::vector<world::Square*>& selectable);
  void SubmitSquareSelection();
  void CancelSquareSelection();
  bool SquareSelectorShown() const;

  // --- the spell button
  void UpdateSpellButton();
  void SetSpellIcon(const loot::Spell* spell);

  static void describeFields(engine::Fields<GameUIManager>& f);

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void Bind(const engine::ObjectRef& button, void (GameUIManager::*handler)());
  void OnPickUpLoot(world::LootRole* loot);
  // A boss stage: its banner, with the boss's name.
  void ShowBossBanner();
  void ShowSelectionBar(bool shown);
  static void Pulse(const engine::ObjectRef& button);
  LootIcon* SpellIcon() const;
  static std::vector<loot::Loot*> HeroSpells();
  static int HeroItems();
  static int HeroMana();

  engine::Color spellButtonEnabledColor;
  std::vector<engine::ScopedConnection<>> runConnections_;
  std::vector<engine::ScopedConnection<world::LootRole*>> lootConnections_;
  engine::ScopedConnection<int, int> manaConnection_;
};

}  // namespace interface
