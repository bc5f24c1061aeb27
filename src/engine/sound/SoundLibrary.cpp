/*
 * Loads the sound table on first use and hands out shared clips by id. Each id is resolved once
 * and its result cached, null included, so repeated requests share one clip and its samples.
 * Templates reach the same cache through from_json().
 */
#include "engine/sound/SoundLibrary.h"

#include <map>
#include <optional>

#include "engine/sound/ClipSynth.h"
#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

struct Table {
  bool loaded = false;
  nlohmann::json records = nlohmann::json::object();
  std::map<std::string, ClipPtr> clips;
};

Table& table() {
  static Table t;
  if (!t.loaded) {
    // Set before reading, so a missing or broken file leaves an empty table and is not read again
    // until clearCache().
    t.loaded = true;
    if (auto text = ContentFolder::readText("sounds.json")) {
      try {
        auto parsed = nlohmann::json::parse(*text);
        if (parsed.is_object())
          t.records = std::move(parsed);
        else
          Log::error("sounds.json: the sound table is not an object");
      } catch (const nlohmann::json::exception& e) {
        Log::error(std::string("sounds.json: ") + e.what());
      }
    }
  }
  return t;
}

}  // namespace

ClipPtr SoundLibrary::clip(const std::string& id) {
  Table& t = table();
  if (auto found = t.clips.find(id); found != t.clips.end()) return found->second;
  ClipPtr made;
  if (!t.records.contains(id)) {
    Log::error("No sound \"" + id + "\" in sounds.json");
  } else if (auto clip = ClipSynth::deferredFromJson(id, t.records.at(id))) {
    made = std::make_shared<const AudioClip>(std::move(*clip));
  }
  t.clips[id] = made;  // a broken entry is reported once
  return made;
}

std::vector<std::string> SoundLibrary::ids() {
  std::vector<std::string> out;
  for (const auto& [id, record] : table().records.items()) out.push_back(id);
  return out;
}

// Clips already handed out live on through their shared pointers; only later requests make new
// ones.
void SoundLibrary::clearCache() { table() = Table{}; }

void from_json(const nlohmann::json& j, ClipRef& ref) {
  ref.id = j.get<std::string>();
  // An empty id means no clip and skips the lookup, which would log an error for an id not in the
  // table.
  ref.clip = ref.id.empty() ? nullptr : SoundLibrary::clip(ref.id);
}

}  // namespace engine
