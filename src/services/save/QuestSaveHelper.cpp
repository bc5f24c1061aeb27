/*
 * Keeps the ids of finished quests in a stored list of strings. Both methods go through one
 * function-local save object, so an id just added is found by the next lookup.
 */
#include "services/save/QuestSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/ListBinaryHelper.h"

namespace services {

namespace {

CachedSave<StringList>& questsDone() {
  static CachedSave<StringList> save("/kr_quest_kr_quest_lsave.dat", &ListBinaryHelper::ReadList,
                                     &ListBinaryHelper::WriteList);
  return save;
}

}  // namespace

bool QuestSaveHelper::IsDone(const std::string& questId) {
  return questsDone().content().contains(questId);
}

void QuestSaveHelper::SaveIsDone(const std::string& questId) {
  // Skipping a known id avoids a file write and keeps duplicates out of the list.
  if (IsDone(questId)) return;
  questsDone().content().add(questId);
  questsDone().save();
}

}  // namespace services
