#pragma once
#include <deque>
#include <string>

#include "engine/base/Vector.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/time/Routine.h"

namespace interface {

// A title and a description the banner shows.
struct Message {
  std::string title;
  std::string description;
};

// The message banner: messages wait in order and show one at a time, sliding in from the left
// (0.5 s), staying 1.75 s and leaving to the right (0.5 s).
class Banner : public engine::Component {
 public:
  static inline Banner* instance = nullptr;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr double kStaySeconds = 1.75;
  static constexpr float kEnterX = -100;
  static constexpr float kLeaveX = 1000;

  engine::ObjectRef image, titleText, descriptionText;

  void Display(const std::string& title, const std::string& description);
  bool MessageIsDisplayed() const { return messageIsDisplayed; }
  std::size_t Waiting() const { return messages.size(); }
  // An update only shows the next message, once none is shown.
  bool isAtRest() const override { return messages.empty() || messageIsDisplayed; }

  static void describeFields(engine::Fields<Banner>& f) {
    f.add("image", &Banner::image).add("titleText", &Banner::titleText).add("descriptionText", &Banner::descriptionText);
  }

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void ShowNext();
  engine::Routine StayThenLeave();
  void Hide();
  void ShowParts(bool shown);
  engine::Vec2 Position() const;
  void SetPosition(engine::Vec2 position);
  void SlideTo(engine::Vec2 to, std::function<void()> then);

  std::deque<Message> messages;
  bool messageIsDisplayed = false;
  engine::Vec2 startPosition;
};

}  // namespace interface
