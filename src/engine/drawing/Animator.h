#pragma once
#include <map>
#include <string>

#include "engine/drawing/AnimationClip.h"
#include "engine/objects/ComponentRegistry.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int };

// A component told the events of the keys its object's animator passes.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void onAnimationEvent(const std::string& event) = 0;
};

void from_json(const nlohmann::json& j, AnimatorParameterType& type);

// Plays data-driven clips, driven by named parameters the template declares:
//   { "type": "Animator", "parameters": { "Move": "trigger", "Open": "bool", "EyesValue": "int" },
//     "clips": { "Move": { "keys": [ ... ] }, "EyesValue=2": { "loop": true, "keys": [ ... ] } } }
// setTrigger("Move") plays the clip "Move" when there is one (the trigger is then used up;
// without a clip it stays set until resetTrigger). A bool or integer that changes plays the clip
// "Name=value" ("Open=true", "EyesValue=2") when there is one. Setting an undeclared parameter,
// or one of another type, is a logged warning and changes nothing.
// The pose of the playing clip bends every renderer of the object and its children.
class Animator : public Component {
 public:
  std::map<std::string, AnimatorParameterType> parameters;
  std::map<std::string, AnimationClip> clips;

  bool hasParameter(const std::string& name) const { return parameters.count(name) > 0; }
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool isTriggerSet(const std::string& name) const;
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;

  // Starts the clip from its beginning; an unknown clip is a logged warning.
  void play(const std::string& clip);
  bool isPlaying() const { return !playing_.empty(); }
  bool isAtRest() const override { return !isPlaying(); }
  const std::string& currentClip() const { return playing_; }
  AnimationPose pose() const { return pose_; }

  static void describeFields(Fields<Animator>& f) {
    f.add("parameters", &Animator::parameters).add("clips", &Animator::clips);
  }

 protected:
  void update() override;
  void onDisable() override;

 private:
  bool check(const std::string& name, AnimatorParameterType type) const;
  void changeValue(const std::string& name, int value, const std::string& clipName);
  void stopClip();
  void tell(const std::vector<std::string>& events);

  std::map<std::string, int> values_;
  std::string playing_;
  float time_ = 0;
  AnimationPose pose_;
};

}  // namespace engine
