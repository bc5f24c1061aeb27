#pragma once
#include <string>

namespace world {

// Fixed values of the game.
struct Constants {
  static constexpr int ACTION_POINTS_MAX = 5;
  static constexpr int REVIVE_COST = 20;
  static constexpr int DIAMONDS_MAX = 1000000;
  static constexpr int NUM_GREEN_CHESTS = 2;
  static constexpr int STORM_DISTANCE_TO_SPAWN = 7;
  static constexpr int STORM_NUM_PASS_TURN_ALLOWED = 2;
  static constexpr int STORM_NUM_SQUARES_ALREADY_VISITED_ALLOWED = 6;
  static constexpr int SHOP_REWARDED_AD_TIME = 10;  // minutes

  // The store page, the web site and the privacy policy: configuration in content/config.json.
  static const std::string& APPLICATION_URL();
  static const std::string& WEBSITE_URL();
  static const std::string& PRIVACY_POLICY_URL();
};

}  // namespace world
