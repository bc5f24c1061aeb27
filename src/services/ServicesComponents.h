#pragma once

namespace services {

// Adds every component class of the services to the engine's registry, so templates can name
// them.
void registerServicesComponents();

}  // namespace services
