#pragma once
#include <string>

namespace services {

// The quests done, in "/kr_quest_kr_quest_lsave.dat".
class QuestSaveHelper {
 public:
  static bool IsDone(const std::string& questId);
  // Appends and writes only a quest not done yet.
  static void SaveIsDone(const std::string& questId);
};

}  // namespace services
