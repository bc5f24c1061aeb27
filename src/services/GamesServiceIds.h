/*
 * Gives the game compile-time names for achievements and leaderboards, and one function that turns
 * such a name into the id the service knows. Resolve searches the single map that ServicesConfig
 * fills from both the achievements and the leaderboards tables. Since both kinds share that map,
 * their names must stay distinct, which the two prefixes ensure.
 */
#pragma once
#include <string>

namespace services {

// The games service's achievements and leaderboards by the game's names; the ids the service
// issued for them are configuration (services.json).
struct GamesServiceIds {
  // Each constant's text equals its own identifier, and that text is the lookup key in the
  // configuration. Changing the text without changing services.json makes Resolve miss and send
  // the bare name.
  static constexpr const char* achievement_creature_killer = "achievement_creature_killer";
  static constexpr const char* achievement_creature_hunter = "achievement_creature_hunter";
  static constexpr const char* achievement_creature_predator = "achievement_creature_predator";
  static constexpr const char* achievement_creature_exterminator = "achievement_creature_exterminator";
  static constexpr const char* achievement_runes_eater = "achievement_runes_eater";
  static constexpr const char* achievement_no_help_needed = "achievement_no_help_needed";
  static constexpr const char* achievement_the_beginning_of_a_collection = "achievement_the_beginning_of_a_collection";
  static constexpr const char* achievement_another_hero = "achievement_another_hero";
  static constexpr const char* achievement_novice = "achievement_novice";
  static constexpr const char* achievement_veteran = "achievement_veteran";
  // Unlocked by LeaderboardHelper::SubmitBestScore from a score of 500.
  static constexpr const char* achievement_adventurer = "achievement_adventurer";
  // Unlocked by the same call from 750, together with the one above.
  static constexpr const char* achievement_master_adventurer = "achievement_master_adventurer";
  static constexpr const char* achievement_super_dudodidev = "achievement_super_dudodidev";
  static constexpr const char* achievement_super_tirsa = "achievement_super_tirsa";
  static constexpr const char* achievement_super_rukdart = "achievement_super_rukdart";
  static constexpr const char* achievement_he_is_not_mad_anymore = "achievement_he_is_not_mad_anymore";
  static constexpr const char* achievement_a_true_hero = "achievement_a_true_hero";
  static constexpr const char* achievement_goblin_slayer = "achievement_goblin_slayer";
  static constexpr const char* achievement_sproutch = "achievement_sproutch";
  static constexpr const char* achievement_bye = "achievement_bye";
  static constexpr const char* achievement_like_link = "achievement_like_link";

  // Leaderboards go through Resolve before a score is reported, as LeaderboardHelper does.
  static constexpr const char* leaderboard_best_scores = "leaderboard_best_scores";
  static constexpr const char* leaderboard_bosses_defeated = "leaderboard_bosses_defeated";

  // Kept by hand: the 21 achievements, then the 2 leaderboards. A constant added above must be
  // added here too, or code that walks this array will not see it.
  static constexpr const char* all[] = {
      achievement_creature_killer, achievement_creature_hunter, achievement_creature_predator,
      achievement_creature_exterminator, achievement_runes_eater, achievement_no_help_needed,
      achievement_the_beginning_of_a_collection, achievement_another_hero, achievement_novice,
      achievement_veteran, achievement_adventurer, achievement_master_adventurer,
      achievement_super_dudodidev, achievement_super_tirsa, achievement_super_rukdart,
      achievement_he_is_not_mad_anymore, achievement_a_true_hero, achievement_goblin_slayer,
      achievement_sproutch, achievement_bye, achievement_like_link, leaderboard_best_scores,
      leaderboard_bosses_defeated};

  // The service's id for a name. A name the configuration lacks is logged and used as it is,
  // so an id written directly in a template still reaches the service.
  static std::string Resolve(const std::string& name);
};

}  // namespace services
