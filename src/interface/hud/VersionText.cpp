/*
 * Builds a two-line label from the product name and version, which the build may define; the
 * values below are fallbacks.
 */
#include "interface/hud/VersionText.h"

#include "interface/hud/OwnText.h"

#ifndef UPWARD_PRODUCT_NAME
#define UPWARD_PRODUCT_NAME "Upward"
#endif
#ifndef UPWARD_VERSION
#define UPWARD_VERSION "0"
#endif

namespace interface {

std::string VersionText::Text() { return std::string(UPWARD_PRODUCT_NAME) + "\nVersion " + UPWARD_VERSION; }

void VersionText::start() { SetOwnText(*this, Text()); }

}  // namespace interface
