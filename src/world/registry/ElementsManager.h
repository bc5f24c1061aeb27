#pragma once
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {

// The templates of board elements (trees, rocks, chests, doors, signs).
class ElementsManager : public PrefabsManager, public SceneInstance<ElementsManager> {
 protected:
  void awake() override { claimInstance(this); }
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace world
