/*
 * Keeps the values of named parameters and turns changes to them into playing clips. The setters
 * go through check, then start a clip directly or by way of changeValue; update advances the time,
 * samples the pose and sends out the events passed. Playback state is settled before tell is
 * called, because a receiver may start another clip from its callback.
 */
#include "engine/drawing/Animator.h"

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"

namespace engine {

void from_json(const nlohmann::json& j, AnimatorParameterType& type) {
  const std::string name = j.get<std::string>();
  if (name == "trigger") type = AnimatorParameterType::Trigger;
  else if (name == "bool") type = AnimatorParameterType::Bool;
  else if (name == "int") type = AnimatorParameterType::Int;
  else throw nlohmann::json::type_error::create(302, "a parameter type is \"trigger\", \"bool\" or \"int\"", &j);
}

namespace {
const char* typeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
  }
  return "?";
}
}  // namespace

bool Animator::check(const std::string& name, AnimatorParameterType type) const {
  auto it = parameters.find(name);
  const std::string owner = object() ? object()->name : std::string("?");
  if (it == parameters.end()) {
    Log::warning("Animator on \"" + owner + "\" has no parameter \"" + name + "\"");
    return false;
  }
  if (it->second != type) {
    Log::warning("Animator on \"" + owner + "\": parameter \"" + name + "\" is a " + typeName(it->second) +
                 ", not a " + typeName(type));
    return false;
  }
  return true;
}

void Animator::setTrigger(const std::string& name) {
  if (!check(name, AnimatorParameterType::Trigger)) return;
  if (clips.count(name)) {
    // Marked as used up before play, so a receiver of the clip's first events already sees the
    // trigger unset.
    values_[name] = 0;
    play(name);
  } else {
    values_[name] = 1;
  }
}

void Animator::resetTrigger(const std::string& name) {
  if (check(name, AnimatorParameterType::Trigger)) values_[name] = 0;
}

// Reads without check: a name that was never set gives false and no warning.
bool Animator::isTriggerSet(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second != 0;
}

void Animator::setBool(const std::string& name, bool value) {
  if (check(name, AnimatorParameterType::Bool)) changeValue(name, value ? 1 : 0, name + (value ? "=true" : "=false"));
}

// Bools are stored as 0 or 1 like triggers, so the same nonzero test serves both.
bool Animator::getBool(const std::string& name) const { return isTriggerSet(name); }

void Animator::setInteger(const std::string& name, int value) {
  if (check(name, AnimatorParameterType::Int)) changeValue(name, value, name + "=" + std::to_string(value));
}

int Animator::getInteger(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

void Animator::changeValue(const std::string& name, int value, const std::string& clipName) {
  auto it = values_.find(name);
  // A parameter never set counts as 0, so a first setBool to false is no change and plays no
  // "=false" clip.
  bool changed = it == values_.end() ? value != 0 : it->second != value;
  values_[name] = value;
  if (changed && clips.count(clipName)) play(clipName);
}

void Animator::play(const std::string& clip) {
  auto it = clips.find(clip);
  if (it == clips.end()) {
    Log::warning("Animator on \"" + (object() ? object()->name : std::string("?")) + "\" has no clip \"" + clip + "\"");
    return;
  }
  playing_ = clip;
  time_ = 0;
  pose_ = it->second.sample(0);
  // The interval leaves out its start, so -1 lets a key at time 0 send its event.
  tell(it->second.eventsBetween(-1, 0));
}

void Animator::update() {
  if (playing_.empty()) return;
  auto it = clips.find(playing_);
  // clips is public, so the entry being played may be gone by now.
  if (it == clips.end()) return stopClip();
  const AnimationClip& clip = it->second;
  const float before = time_;
  time_ += Runtime::current().clock().deltaTime();
  // Gathered before the time wraps, so the keys up to the clip's end are still found.
  std::vector<std::string> events = clip.eventsBetween(before, time_);
  if (time_ >= clip.duration()) {
    // A clip of zero duration stops even when it loops, since subtracting zero below would never
    // end.
    if (!clip.loop || clip.duration() <= 0) {
      stopClip();
      tell(events);
      return;
    }
    while (time_ >= clip.duration()) time_ -= clip.duration();
    // With a duration of 1, a step from 0.9 to 1.2 wraps to 0.2: the events after 0.9 come first,
    // then those up to 0.2.
    for (auto& event : clip.eventsBetween(-1, time_)) events.push_back(std::move(event));
  }
  pose_ = clip.sample(time_);
  tell(events);
}

void Animator::tell(const std::vector<std::string>& events) {
  if (events.empty()) return;
  // By index, the count read anew: a receiver may add components.
  for (const std::string& event : events)
    for (std::size_t i = 0; i < object()->components().size(); ++i)
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(object()->components()[i].get()))
        receiver->onAnimationEvent(event);
}

void Animator::onDisable() { stopClip(); }

// An ended clip leaves the identity pose, not that of its last key; parameter values are kept.
void Animator::stopClip() {
  playing_.clear();
  time_ = 0;
  pose_ = {};
}

}  // namespace engine
