#pragma once
#include <memory>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"

namespace engine {
class Template;
}

namespace interface {

// One hero of the collection: his picture, drawn black while his box is not owned, the mark
// of the chosen hero, and his records shown only when he is playable.
class HeroFigure : public engine::Component {
 public:
  static inline const engine::Color kLockedColor{0, 0, 0, 1};

  std::string heroPrefab;          // the hero's object template
  engine::ObjectRef heroSprite;    // an object with the figure's Image
  engine::ObjectRef isSelectedImage;
  std::string unlockableMessage;   // language key of what unlocks him
  engine::ObjectRef score;
  engine::Color heroColor;         // his banner on the hero screen

  // Raised when a playable figure is chosen.
  static inline engine::Signal<HeroFigure*> OnSelect;

  std::shared_ptr<const engine::Template> HeroPrefab() const;
  // The hero's id: his template's entity id.
  std::string HeroId() const;
  std::string HeroSprite() const;
  engine::Color HeroColor() const { return heroColor; }
  bool IsUnlocked() const { return isUnlocked_; }
  bool IsSelected() const { return isSelected_; }

  // Playable: records shown, picture as drawn; locked: records hidden, picture black.
  void SetUnlocked(bool unlocked);
  void SetSelected(bool selected);
  // The figure's touch: the hero's screen, or for a locked hero the notice of what unlocks him.
  void Clicked();
  void Select();

  static void describeFields(engine::Fields<HeroFigure>& f) {
    f.add("heroPrefab", &HeroFigure::heroPrefab)
        .add("heroSprite", &HeroFigure::heroSprite)
        .add("isSelectedImage", &HeroFigure::isSelectedImage)
        .add("unlockableMessage", &HeroFigure::unlockableMessage)
        .add("score", &HeroFigure::score)
        .add("heroColor", &HeroFigure::heroColor);
  }

 protected:
  void awake() override;

 private:
  bool isUnlocked_ = false;
  bool isSelected_ = false;
};

}  // namespace interface
