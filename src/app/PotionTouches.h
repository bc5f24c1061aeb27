#pragma once

namespace world {
class InGameEntity;
}

namespace app {

// Drinks as a person would when his health runs low: taps the backpack, on the item screen
// taps a healing potion's icon, then the use button. Gives up on a screen that does not lead
// there, so the bot closes it.
class PotionTouches {
 public:
  // Health below this share of the maximum calls for a potion.
  static constexpr float kLowHealthShare = 0.5f;

  // Taps the backpack when he is low and carries a healing potion; false otherwise.
  bool touch(const world::InGameEntity& hero);
  // With the item screen open: the next tap towards drinking; false when there is none.
  bool touchScreen();

 private:
  bool drinking_ = false;
  int screenTaps_ = 0;
};

}  // namespace app
