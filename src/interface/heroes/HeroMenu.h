#pragma once
#include <string>

#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "interface/Menu.h"

namespace interface {

class HeroFigure;

// A playable hero's screen: his picture on his banner, his name, what he can do and his
// records, with a button to choose him.
class HeroMenu : public Menu<HeroMenu> {
 public:
  static constexpr const char* kTypeName = "HeroMenu";
  static constexpr float kCloseSeconds = 0.35f;

  engine::ClipRef closeSound;
  engine::ObjectRef heroImage;       // an Image
  engine::ObjectRef banner;          // an Image
  engine::ObjectRef heroTitle;       // the Texts below
  engine::ObjectRef specialSkills;
  engine::ObjectRef numGamesText;
  engine::ObjectRef prestigeNumber;
  engine::ObjectRef prestigeText;
  engine::ObjectRef totalBossText;
  engine::ObjectRef animator;        // an Animator with the trigger "Close"
  engine::ObjectRef chooseButton;    // Buttons
  engine::ObjectRef closeButton;
  engine::Handle<HeroFigure> figure;

  static void Show(HeroFigure& shown);
  static void Hide() { Close(); }
  void Init(HeroFigure& shown);
  // The choose button: the figure's hero becomes the current one, and the screen closes.
  void SelectHero();
  // The close button: its sound and animation, then the screen closes. A close already
  // under way takes no further close.
  void CloseMenu();
  // A close under way has the back key's answer already.
  void OnBackPressed() override;

  static void describeFields(engine::Fields<HeroMenu>& f) {
    describeMenuFields(f);
    f.add("closeSound", &HeroMenu::closeSound)
        .add("heroImage", &HeroMenu::heroImage)
        .add("banner", &HeroMenu::banner)
        .add("heroTitle", &HeroMenu::heroTitle)
        .add("specialSkills", &HeroMenu::specialSkills)
        .add("numGamesText", &HeroMenu::numGamesText)
        .add("prestigeNumber", &HeroMenu::prestigeNumber)
        .add("prestigeText", &HeroMenu::prestigeText)
        .add("totalBossText", &HeroMenu::totalBossText)
        .add("animator", &HeroMenu::animator)
        .add("chooseButton", &HeroMenu::chooseButton)
        .add("closeButton", &HeroMenu::closeButton);
  }

 protected:
  void awake() override;

 private:
  void ShowRecords(const std::string& heroId);
  engine::Routine CloseAfterAnimation();

  bool closing_ = false;
};

}  // namespace interface
