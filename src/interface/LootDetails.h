#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace loot {
class Loot;
}
namespace world {
class GameComponent;
}

namespace interface {

class LootIcon;

// The detail panel of a loot: picture, kind, rarity, title, description, damage, accuracy,
// mana cost and runic level, optionally as they will read after one more rune.
class LootDetails : public engine::Component {
 public:
  static inline const engine::Color kPlainColor{1, 1, 1, 1};
  static inline const engine::Color kPreviewColor{0, 227 / 255.0f, 39 / 255.0f, 1};
  static inline const engine::Color kItemBackground{39 / 255.0f, 145 / 255.0f, 201 / 255.0f, 1};
  static inline const engine::Color kSpellBackground{155 / 255.0f, 22 / 255.0f, 144 / 255.0f, 1};

  engine::ObjectRef lootIconSelected;  // a LootIcon
  engine::ObjectRef manaCost, manaIcon;
  engine::ObjectRef typeText, rarityText, titleText, descriptionText, levelText;
  engine::ObjectRef damagesText, damagesIcon;
  engine::ObjectRef accuracyText, accuracyIcon;

  // The selected icon takes the background of the loot's kind.
  void DisplayDescription(loot::Loot& loot);
  // The selected icon takes the given icon's background.
  void DisplayDescription(const LootIcon& icon, loot::Loot& loot, bool preview);
  void UpdateDescription(loot::Loot& loot, bool preview);

  // The background of an item's or a spell's icon; the icon's default for other loot.
  static void SetKindBackground(LootIcon& icon, const loot::Loot& loot);
  // The key of a rarity's text: its lower-case name, "banal" for the levels without a text.
  static std::string RarityKey(int rarity);

  static void describeFields(engine::Fields<LootDetails>& f) {
    f.add("lootIconSelected", &LootDetails::lootIconSelected)
        .add("manaCost", &LootDetails::manaCost)
        .add("manaIcon", &LootDetails::manaIcon)
        .add("typeText", &LootDetails::typeText)
        .add("rarityText", &LootDetails::rarityText)
        .add("titleText", &LootDetails::titleText)
        .add("descriptionText", &LootDetails::descriptionText)
        .add("levelText", &LootDetails::levelText)
        .add("damagesText", &LootDetails::damagesText)
        .add("damagesIcon", &LootDetails::damagesIcon)
        .add("accuracyText", &LootDetails::accuracyText)
        .add("accuracyIcon", &LootDetails::accuracyIcon);
  }

 private:
  LootIcon* SelectedIcon() const;
  void ShowStatistics(loot::Loot& loot, bool preview);
  void ShowDamage(loot::Loot& loot, bool preview);
  void ShowAccuracy(loot::Loot& loot, bool preview);
  void ShowManaCost(loot::Loot& loot, bool preview);
  void ShowLevel(loot::Loot& loot, bool preview);
  void ShowDamageIcon(const std::string& damageTypes);
};

}  // namespace interface
