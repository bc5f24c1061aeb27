#pragma once
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace turn {

// How characters show their state on screen: set by the drawing layer, empty headless.
struct CharacterLooks {
  std::function<void(engine::Object& text, const std::string& value)> setText;
  std::function<void(engine::Object& renderer, const std::string& spriteId)> setSprite;
  std::function<void(engine::Object& renderer, const std::string& layer)> setSortingLayer;

  static CharacterLooks& instance() {
    static CharacterLooks looks;
    return looks;
  }
};

}  // namespace turn
