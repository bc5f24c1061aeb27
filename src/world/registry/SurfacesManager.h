#pragma once
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {

// The templates of surfaces (grass, puddles, fire).
class SurfacesManager : public PrefabsManager, public SceneInstance<SurfacesManager> {
 protected:
  void awake() override { claimInstance(this); }
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace world
