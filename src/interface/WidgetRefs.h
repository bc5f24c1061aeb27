#pragma once
#include "engine/objects/ObjectRef.h"

namespace interface {

// The component of the object a field names; null when the object or the component is none.
template <class T>
T* componentOf(const engine::ObjectRef& ref) {
  engine::Object* o = ref.get();
  return o ? o->getComponent<T>() : nullptr;
}

// Shows or hides the object a field names, when there is one.
inline void show(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace interface
