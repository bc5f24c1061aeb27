/*
 * Looks the text up at each call, so only the key is stored.
 */
#include "interface/hud/Description.h"

#include "services/Lang.h"

namespace interface {

std::string Description::GetDescription() const { return services::Lang::Str(descriptionId); }

}  // namespace interface
