/*
 * Keeps one pointer to the installed service; the first call of current() builds the local
 * fallback whether needed or not.
 */
#include "engine/platform/GamesService.h"

#include "engine/platform/LocalGamesService.h"

namespace engine {

namespace {
GamesService* installed = nullptr;
}

GamesService& GamesService::current() {
  static LocalGamesService local;
  return installed ? *installed : local;
}

void GamesService::install(GamesService* service) { installed = service; }

}  // namespace engine
