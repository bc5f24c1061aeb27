#pragma once
#include <memory>
#include <string>

#include "world/core/EventArgs.h"

namespace world {

class Entity;

// A mutable integer handed through value-query events; handlers add to it and the asker
// reads the result back. No clamping.
class IntObject : public EventCarrier {
 public:
  explicit IntObject(int v) : value(v) {}
  int Value() const { return value; }
  void Add(int n) { value = static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(n)); }
  void Substract(int n) { value = static_cast<int>(static_cast<unsigned>(value) - static_cast<unsigned>(n)); }

  int value;
};

// A value query: fires the query event on the entity with a list holding only an IntObject
// set to the base value, and returns what the listeners made of it (the answer is ignored).
int QueryValue(Entity* entity, const std::string& queryEventId, int baseValue);

}  // namespace world
