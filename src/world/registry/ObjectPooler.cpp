#include "world/registry/ObjectPooler.h"

namespace world {

namespace {
// A copy whose destruction was asked this frame is as good as gone: handing it out would give
// the caller an object that vanishes at the end of the frame.
bool isGone(const engine::Handle<engine::Object>& copy) { return !copy || copy->destroyRequested(); }
}  // namespace

ObjectPooler::ObjectPooler(TemplatePtr pooled, int pooledAmount, bool grow, engine::Object* parent)
    : pooledObject(std::move(pooled)), willGrow(grow) {
  for (int i = 0; i < pooledAmount; ++i)
    if (engine::Object* copy = createCopy(parent)) pooledObjects.emplace_back(copy);
}

engine::Object* ObjectPooler::PooledObject() {
  engine::Object* found = nullptr;
  for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
    if (isGone(*it)) {
      it = pooledObjects.erase(it);
      continue;
    }
    if (!found && !(*it)->activeInHierarchy()) found = it->get();
    ++it;
  }
  if (!found && willGrow) {
    found = createCopy(nullptr);
    if (found) pooledObjects.emplace_back(found);
  }
  if (found) found->setActive(false);
  return found;
}

engine::Object* ObjectPooler::createCopy(engine::Object* parent) {
  if (!pooledObject) return nullptr;
  engine::Object* copy = pooledObject->instantiate(parent);
  copy->setActive(false);
  return copy;
}

}  // namespace world
