/*
 * Hands out the installed context, or a shared do-nothing one while none is installed.
 */
#include "world/level/LevelContext.h"

namespace world {

namespace {
LevelContext nothing;
LevelContext* installed = nullptr;
}  // namespace

LevelContext& LevelContext::instance() { return installed ? *installed : nothing; }
void LevelContext::set(LevelContext* context) { installed = context; }

}  // namespace world
