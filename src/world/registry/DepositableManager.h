#pragma once
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {

// The templates of depositable objects left on a square.
class DepositableManager : public PrefabsManager, public SceneInstance<DepositableManager> {
 protected:
  void awake() override { claimInstance(this); }
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace world
