/*
 * Remembers which prompts were shown as a stored list of event ids. Both methods share one
 * function-local save object, so a prompt marked here counts as seen at the next lookup.
 */
#include "services/save/TutorialSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/ListBinaryHelper.h"

namespace services {

namespace {

CachedSave<StringList>& eventsViewed() {
  static CachedSave<StringList> save("/kr_tutsv_kr_tutsv_lsave.dat", &ListBinaryHelper::ReadList,
                                     &ListBinaryHelper::WriteList);
  return save;
}

}  // namespace

bool TutorialSaveHelper::WasSeen(const std::string& eventId) {
  return eventsViewed().content().contains(eventId);
}

void TutorialSaveHelper::SaveIsSeen(const std::string& eventId) {
  // A repeated prompt causes no write and no duplicate entry.
  if (WasSeen(eventId)) return;
  eventsViewed().content().add(eventId);
  eventsViewed().save();
}

}  // namespace services
