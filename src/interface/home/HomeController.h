#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"

namespace interface {

class LoadingGamePanel;

// The home screen: plays its music, grants what the saved progress earned, shows the
// free-diamonds badge, and starts a run or a collection through a loading panel.
class HomeController : public engine::Component {
 public:
  static constexpr int kQuestDiamonds = 80;
  static constexpr const char* kFirstHero = "base_SimpleAdventurer";
  static constexpr const char* kFirstBossQuest = "defeat_first_boss";
  static constexpr int kShopRewardedAdMinutes = 10;

  engine::ClipRef music;
  engine::ObjectRef loadingGamePanel;
  engine::ObjectRef loadingPagePanel;
  engine::ObjectRef bossShelf;
  engine::ObjectRef rewardedAdNotification;
  engine::ObjectRef loadingScreen;
  engine::ObjectRef gamesServiceConnection;
  engine::ObjectRef introCanvas;
  std::string goblinChiefSprite;
  bool isLoading = false;
  std::string placementId = "shopdiamonds";
  float delay = 0.15f;
  // The buttons, each an object with a Button; the play button's seeds are its editor text.
  engine::ObjectRef playButton;
  std::string playSeeds = "-1,-1";
  engine::ObjectRef boxesButton;
  engine::ObjectRef heroesButton;
  engine::ObjectRef optionsButton;

  static inline bool isLaunched = false;
  // The home scene's controller; none outside the home scene.
  static inline HomeController* instance = nullptr;

  // The play button: seeds "<environment>,<level>" (-1 draws one) and boss ids joined by ","
  // (empty: the shelf's).
  void Play(const std::string& seeds, const std::string& bossIds = "");
  void Boxes() { OpenPage("Boxes"); }
  void Heroes() { OpenPage("Heroes"); }
  void Options();

  static void describeFields(engine::Fields<HomeController>& f) {
    f.add("music", &HomeController::music)
        .add("loadingGamePanel", &HomeController::loadingGamePanel)
        .add("loadingPagePanel", &HomeController::loadingPagePanel)
        .add("bossShelf", &HomeController::bossShelf)
        .add("rewardedAdNotification", &HomeController::rewardedAdNotification)
        .add("loadingScreen", &HomeController::loadingScreen)
        .add("gamesServiceConnection", &HomeController::gamesServiceConnection)
        .add("introCanvas", &HomeController::introCanvas)
        .add("goblinChiefSprite", &HomeController::goblinChiefSprite)
        .add("placementId", &HomeController::placementId)
        .add("delay", &HomeController::delay)
        .add("playButton", &HomeController::playButton)
        .add("playSeeds", &HomeController::playSeeds)
        .add("boxesButton", &HomeController::boxesButton)
        .add("heroesButton", &HomeController::heroesButton)
        .add("optionsButton", &HomeController::optionsButton);
  }

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void BindButtons();
  void OfferRate();
  void GrantFirstBossQuest();
  void ReportToGamesService();
  void OpenPage(const std::string& sceneId);
  void ShowPanel(const engine::ObjectRef& panelRef, const std::string& sceneId);
  bool RewardedAdAvailable() const;
  engine::Routine Badge();
};

}  // namespace interface
