#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sound/AudioClip.h"

namespace engine {

// The game's clips by id, checked on first use and synthesised when first heard, from their
// parameters in content/sounds.json
// ({ "Click": { "waveform": "square", "frequency": 880, ... }, "HomeMusic": { "notes": [...] } }).
class SoundLibrary {
 public:
  // Null, with a logged error, for an id the table lacks or parameters that do not make a clip.
  static ClipPtr clip(const std::string& id);
  // Every id of the table, sorted.
  static std::vector<std::string> ids();
  // Reads the table again at the next use.
  static void clearCache();
};

// A clip named in a template by its id; resolved when the template is read.
struct ClipRef {
  std::string id;
  ClipPtr clip;
  explicit operator bool() const { return clip != nullptr; }
};

void from_json(const nlohmann::json& j, ClipRef& ref);

}  // namespace engine
