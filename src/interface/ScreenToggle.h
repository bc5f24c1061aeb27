#pragma once
#include <string>

namespace interface {

// Opens and closes screens of the scene's stack by their type name, for the buttons that
// toggle a screen whatever its class.
class ScreenToggle {
 public:
  static bool IsOpen(const std::string& typeName);
  // True when the screen is open afterwards.
  static bool Open(const std::string& typeName);
  static void Close(const std::string& typeName);
  static void Toggle(const std::string& typeName);
  static bool AnyOpen();
};

}  // namespace interface
