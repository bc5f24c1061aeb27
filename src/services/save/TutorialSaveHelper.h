#pragma once
#include <string>

namespace services {

// The tutorial prompts and loading tips already shown, in "/kr_tutsv_kr_tutsv_lsave.dat".
class TutorialSaveHelper {
 public:
  static bool WasSeen(const std::string& eventId);
  // Appends and writes only a prompt not seen yet.
  static void SaveIsSeen(const std::string& eventId);
};

}  // namespace services
