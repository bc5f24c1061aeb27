#pragma once
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"
#include "world/registry/PrefabsManager.h"

namespace world {

// Reusable copies of one template: a free copy is one that is not active in the scene.
class ObjectPooler {
 public:
  // Makes pooledAmount deactivated copies at once, each a child of parent when one is given.
  ObjectPooler(TemplatePtr pooledObject, int pooledAmount, bool willGrow, engine::Object* parent = nullptr);

  // The first free copy, deactivated (the caller activates it); a new one when none is free
  // and the pool may grow; null otherwise. Destroyed copies leave the pool on the way.
  engine::Object* PooledObject();

  TemplatePtr pooledObject;
  bool willGrow = false;
  std::vector<engine::Handle<engine::Object>> pooledObjects;

 private:
  engine::Object* createCopy(engine::Object* parent);
};

}  // namespace world
