/*
 * Asks the box save data on each call and keeps no result.
 */
#include "services/RequireBox.h"

#include "services/save/BoxesSaveHelper.h"

namespace services {

bool RequireBox::IsUnlocked() const { return BoxesSaveHelper::IsUnlock(boxRequired); }

}  // namespace services
