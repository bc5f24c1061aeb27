/*
 * Forwards registerGameComponents to registerInterfaceComponents and does nothing else.
 */
#include "interface/GameComponents.h"

#include "interface/InterfaceComponents.h"

namespace interface {

void registerGameComponents() { registerInterfaceComponents(); }

}  // namespace interface
