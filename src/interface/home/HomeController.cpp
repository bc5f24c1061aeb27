/*
 * Runs a visit to the home screen. awake publishes the controller and binds the buttons; start
 * then launches the badge loop and the music, and turns saved progress into a rating offer, a
 * quest reward and games-service reports. Play and OpenPage both leave through ShowPanel, which
 * hands a scene id to a loading panel, and they share isLoading so that one departure shuts out
 * another. A run's boss ids and seeds travel to the next scene through world::GameData.
 */
#include "interface/home/HomeController.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/platform/AdsService.h"
#include "engine/time/LocalClock.h"
#include "engine/ui/Button.h"
#include "interface/home/BossShelf.h"
#include "interface/home/OptionsMenu.h"
#include "interface/home/QuestDiamondsPopupMenu.h"
#include "interface/home/RateMenu.h"
#include "interface/loading/LoadingGamePanel.h"
#include "services/AchievementsHelper.h"
#include "services/GamesServiceConnection.h"
#include "services/GamesServiceIds.h"
#include "services/Lang.h"
#include "services/LeaderboardHelper.h"
#include "services/PreferencesHelper.h"
#include "services/SoundManager.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/QuestSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "world/GameData.h"

namespace interface {

namespace {

using Ids = services::GamesServiceIds;

std::size_t defeatedBosses(const std::string& heroId) {
  return services::DefeatedBossSaveHelper(heroId).DefeatedBoss().size();
}

// Builds the comma-separated form Play stores: "a" and "b" give "a,b", and an empty list gives "".
std::string joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

// A missing object or one without a Button is skipped, so a scene may leave a button out.
void onClick(const engine::ObjectRef& ref, std::function<void()> handler) {
  engine::Object* o = ref.get();
  if (auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr) button->AddListener(std::move(handler));
}

// The whole text must be a number that fits an int: "", "+5", " 5" and "12x" all fail. The end
// check catches trailing characters, which from_chars alone would accept.
bool parseSeed(std::string_view text, int& seed) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc() && end == text.data() + text.size();
}

// "12,-1": both seeds, or false.
bool parseSeeds(const std::string& seeds, int& envSeed, int& levelSeed) {
  // For "12,-1" the comma is at 2, giving "12" and "-1". A second comma stays in the level part,
  // so "1,2,3" is refused there.
  const auto comma = seeds.find(',');
  if (comma == std::string::npos) return false;
  return parseSeed(std::string_view(seeds).substr(0, comma), envSeed) &&
         parseSeed(std::string_view(seeds).substr(comma + 1), levelSeed);
}

}  // namespace

void HomeController::awake() {
  instance = this;
  // The intro shows at the first home visit of a launch only.
  if (isLaunched)
    if (engine::Object* intro = introCanvas.get()) intro->destroy();
  // Static, so it outlives this controller and tells the next home visit to drop the intro.
  isLaunched = true;
  BindButtons();
}

void HomeController::onDestroy() {
  // Another home controller may already have taken over instance in its awake; only the current
  // owner clears it.
  if (instance == this) instance = nullptr;
}

void HomeController::BindButtons() {
  // playSeeds is read at the click, not here, so a later change to the field still counts.
  onClick(playButton, [this] { Play(playSeeds); });
  onClick(boxesButton, [this] { Boxes(); });
  onClick(heroesButton, [this] { Heroes(); });
  onClick(optionsButton, [this] { Options(); });
}

void HomeController::start() {
  startRoutine(Badge());
  if (engine::Object* screen = loadingScreen.get()) screen->setActive(true);
  if (music && services::SoundManager::instance) services::SoundManager::instance->PlayMusic(music.clip, false);
  OfferRate();
  GrantFirstBossQuest();
  ReportToGamesService();
}

void HomeController::OfferRate() {
  // Both limits are strict: at least 7 games and 4 unlocked boxes. RateMenu::Show switches the
  // preference off, which ends the offers.
  if (services::PreferencesHelper::RatePopupIsEnabled() && services::HeroesGamesSaveHelper::TotalNumGames() > 6 &&
      services::BoxesSaveHelper::BoxesUnlocked().size() > 3)
    RateMenu::Show();
}

void HomeController::GrantFirstBossQuest() {
  if (defeatedBosses(kFirstHero) != 1 || services::QuestSaveHelper::IsDone(kFirstBossQuest)) return;
  // Done first: should the diamonds' save fail, the next visit does not grant them again.
  services::QuestSaveHelper::SaveIsDone(kFirstBossQuest);
  // The flag is read back to learn whether the save took. Paying without it would grant the
  // diamonds again on later visits.
  if (!services::QuestSaveHelper::IsDone(kFirstBossQuest)) {
    engine::Log::error("The first-boss quest could not be saved as done; its reward waits for the next visit");
    return;
  }
  services::SaveHelper::AddDiamonds(kQuestDiamonds);
  std::string gave = services::Lang::Str("we_gave_you_diamonds", {std::to_string(kQuestDiamonds)});
  // 15 is the length of " [diamond_logo]" with its leading space, so the icon tag directly follows
  // the text before it. A translation without the marker stays as it is.
  if (auto at = gave.find(" [diamond_logo]"); at != std::string::npos) gave.replace(at, 15, "<sprite index=0>");
  QuestDiamondsPopupMenu::Show(services::Lang::Str("you_defeated_your_first_boss") + "\n" + gave, goblinChiefSprite);
}

// Runs on each start and derives everything from the saves, not from what was reported before. The
// limits differ in form: "> 2" means from the third boss, "> 4" from the fifth run, and ">= 30"
// from the thirtieth.
void HomeController::ReportToGamesService() {
  using services::AchievementsHelper;
  if (defeatedBosses(kFirstHero) > 2) AchievementsHelper::UnlockAchievement(Ids::achievement_super_dudodidev);
  if (defeatedBosses("village_FireMage") > 2) AchievementsHelper::UnlockAchievement(Ids::achievement_super_tirsa);
  if (defeatedBosses("mine_Dwarf") > 2) AchievementsHelper::UnlockAchievement(Ids::achievement_super_rukdart);
  const int bosses = services::TotalDefeatedBossesSaveHelper::TotalBossesDefeatedForAllHeroes();
  if (bosses > 0) services::LeaderboardHelper::SubmitBossesDefeatedScore(bosses);
  if (services::BoxesSaveHelper::IsUnlock("Village")) {
    AchievementsHelper::RevealAchievement(Ids::achievement_super_tirsa);
    AchievementsHelper::RevealAchievement(Ids::achievement_he_is_not_mad_anymore);
  }
  if (services::BoxesSaveHelper::IsUnlock("Mine")) {
    AchievementsHelper::RevealAchievement(Ids::achievement_super_rukdart);
    AchievementsHelper::RevealAchievement(Ids::achievement_a_true_hero);
  }
  const int runs = services::HeroesGamesSaveHelper::TotalNumGames();
  if (runs > 4) AchievementsHelper::UnlockAchievement(Ids::achievement_novice);
  if (runs >= 30) AchievementsHelper::UnlockAchievement(Ids::achievement_veteran);
  if (services::BoxesSaveHelper::IsUnlock("Money"))
    AchievementsHelper::UnlockAchievement(Ids::achievement_the_beginning_of_a_collection);
}

void HomeController::Play(const std::string& seeds, const std::string& bossIds) {
  if (isLoading) return;
  isLoading = true;
  std::string bosses = bossIds;
  // Bosses given by the caller win; otherwise the shelf's are used. With no shelf either, the list
  // stays empty.
  if (bosses.empty())
    if (engine::Object* o = bossShelf.get())
      if (auto* shelf = o->getComponent<BossShelf>()) bosses = joined(shelf->BossIds());
  world::GameData::bossIds = bosses;
  int envSeed = 0;
  int levelSeed = 0;
  if (!parseSeeds(seeds, envSeed, levelSeed)) {
    engine::Log::error("Play: the seeds \"" + seeds + "\" are not two numbers separated by \",\"");
    return;
  }
  world::GameData::envSeed = envSeed;
  world::GameData::levelSeed = levelSeed;
  ShowPanel(loadingGamePanel, "Game");
}

void HomeController::OpenPage(const std::string& sceneId) {
  if (isLoading) return;
  // A page this pack lacks would hold the loading panel up for good: stay home instead.
  if (!engine::Resources::loadTemplate("Scenes/" + sceneId)) {
    engine::Log::error("The " + sceneId + " page is not in the content pack; the home screen stays");
    return;
  }
  isLoading = true;
  // Played only once the page is known to exist, so a refused page makes no click.
  if (auto* sound = services::SoundManager::instance) sound->PlayGameSound("Click");
  ShowPanel(loadingPagePanel, sceneId);
}

void HomeController::ShowPanel(const engine::ObjectRef& panelRef, const std::string& sceneId) {
  engine::Object* o = panelRef.get();
  auto* panel = o ? o->getComponent<LoadingGamePanel>() : nullptr;
  if (!panel) {
    engine::Log::error("HomeController: no loading panel to open " + sceneId);
    return;
  }
  // The panel learns its scene before it becomes active.
  panel->LoadSceneId(sceneId);
  o->setActive(true);
}

void HomeController::Options() {
  engine::Object* o = gamesServiceConnection.get();
  // Without a connection object the menu still opens; its sign-in and sign-out clicks then do
  // nothing.
  OptionsMenu::Show(o ? o->getComponent<services::GamesServiceConnection>() : nullptr);
}

bool HomeController::RewardedAdAvailable() const {
  if (!engine::Reachability::internetReachable() || !engine::AdsService::current().isReady(placementId)) return false;
  // Both sides are in ticks. With the limit at 10 minutes, an ad watched 9 minutes ago keeps the
  // badge hidden, and one watched exactly 10 minutes ago shows it.
  const std::int64_t elapsed = engine::LocalClock::nowTicks() - services::SaveHelper::ShopAdLastDatetimeTicks();
  return elapsed >= kShopRewardedAdMinutes * engine::LocalClock::kTicksPerMinute;
}

// Polls without end, since connection, ad and elapsed time can all change while the screen is
// open. The badge is looked up anew in each round, so a missing one is just skipped.
engine::Routine HomeController::Badge() {
  for (;;) {
    if (engine::Object* badge = rewardedAdNotification.get()) badge->setActive(RewardedAdAvailable());
    co_await engine::WaitSeconds{delay};
  }
}

}  // namespace interface
