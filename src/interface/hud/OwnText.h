#pragma once
#include <string>

namespace engine {
class Component;
}

namespace interface {

// Writes a widget's own label: the interface text on its object, else its board text.
void SetOwnText(const engine::Component& widget, const std::string& text);

}  // namespace interface
