#pragma once
#include <optional>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace interface {

// A square loot button: the loot's picture (child "Icon"), a small verb picture, a short text,
// an outline (child "Outline") and a shadow (child "Shadow") over its own background image.
class LootIcon : public engine::Component {
 public:
  // The loot type an equipment slot stands for; empty elsewhere.
  std::string lootType;
  engine::ObjectRef actionIcon;  // the verb picture's image
  engine::ObjectRef text;        // may be absent

  // A picture in white, or none to empty the icon.
  void SetIcon(const std::optional<std::string>& sprite);
  // The empty picture in its colour, and no text.
  void Reinit();
  void SetActionIcon(const std::optional<std::string>& sprite);
  void SetText(const std::string& value);
  void SetBackgroundColor(engine::Color colour);
  void SetDefaultBackgroundColor();
  engine::Color BackgroundColor() const;
  // Shows or hides everything drawn at once; the object itself stays.
  void Display(bool shown);
  void DisplayOutline();
  void HideOutline();
  // Takes the other's pictures, colours and text.
  void Copy(const LootIcon& other);

  engine::ui::Button* Button() const { return button_.get(); }
  engine::ui::Image* Icon() const { return icon_.get(); }
  engine::ui::Image* ActionIcon() const;
  engine::ui::Text* Label() const;
  std::string TextValue() const;

  static void describeFields(engine::Fields<LootIcon>& f) {
    f.add("lootType", &LootIcon::lootType).add("actionIcon", &LootIcon::actionIcon).add("text", &LootIcon::text);
  }

 protected:
  void awake() override;

 private:
  engine::ui::Image* ImageOf(const char* child) const;

  engine::Handle<engine::ui::Button> button_;
  engine::Handle<engine::ui::Image> icon_;
  engine::Handle<engine::ui::Image> image_;
  std::string emptyIcon_;
  engine::Color emptyIconColor_;
  engine::Color defaultImageColor_;
};

}  // namespace interface
