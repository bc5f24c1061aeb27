#pragma once
#include <string>

#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"

namespace engine {

// A template field naming an object of the same template by its path of child names from the
// template's root ("Head/Eyes"; "" is the root). Resolved when the template is instantiated.
struct ObjectRef {
  std::string path;
  Handle<Object> object;
  Object* get() const { return object.get(); }
  explicit operator bool() const { return object.get() != nullptr; }
};

}  // namespace engine
