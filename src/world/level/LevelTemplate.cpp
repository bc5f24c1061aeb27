/*
 * Reads level templates from content and shares them through a cache for the whole process. Load
 * finds the template's record, binds its fields through the component registry and stores the
 * finished object; LoadFolder calls it for each file. The special scripts stay raw JSON records
 * until SpecialScripts() turns them into components.
 */
#include "world/level/LevelTemplate.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "world/level/LevelSpecialScript.h"

namespace world {

namespace {

constexpr const char* kClass = "LevelTemplate";

std::string lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::map<std::string, LevelTemplatePtr>& cache() {
  static std::map<std::string, LevelTemplatePtr> levels;
  return levels;
}

}  // namespace

// An array ["ab", "cd"] becomes "ab\ncd", with no newline after the last line; an entry that is
// not a string throws.
void from_json(const nlohmann::json& j, RowsText& rows) {
  if (j.is_string()) {
    rows.text = j.get<std::string>();
    return;
  }
  std::string text;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (i > 0) text += '\n';
    text += j.at(i).get<std::string>();
  }
  rows.text = std::move(text);
}

std::vector<std::unique_ptr<LevelSpecialScript>> LevelTemplate::SpecialScripts() const {
  std::vector<std::unique_ptr<LevelSpecialScript>> scripts;
  const auto& registry = engine::ComponentRegistry::instance();
  for (std::size_t i = 0; i < specialScripts.size(); ++i) {
    const auto& record = specialScripts[i];
    std::string type = record.is_object() ? record.value("type", std::string()) : std::string();
    const auto* entry = registry.find(type);
    std::unique_ptr<engine::Component> created = entry ? registry.create(type) : nullptr;
    auto* script = dynamic_cast<LevelSpecialScript*>(created.get());
    if (!script) {
      // A bad record is logged and skipped, so the result can be shorter than the list while the
      // other scripts still run.
      engine::Log::error(path_ + ": special script " + std::to_string(i) + " (\"" + type +
                         "\") is not a level special script");
      continue;
    }
    engine::FieldContext context;
    context.source = path_;
    context.pointer = "/specialScripts/" + std::to_string(i);
    entry->bind(*script, record, context);
    // Ownership passes on only after binding, so a bind that throws still frees the component.
    created.release();
    scripts.emplace_back(script);
  }
  return scripts;
}

LevelTemplatePtr LevelTemplate::Load(const std::string& path) {
  // Paths that differ only in case share one object, which keeps the spelling of the first load as
  // its Path().
  const std::string key = lower(path);
  if (auto it = cache().find(key); it != cache().end()) return it->second;
  auto source = engine::Resources::loadTemplate(path);
  // Failures are not cached: the next call for this path tries again and logs again.
  if (!source) {
    engine::Log::error("No level template at " + path);
    return nullptr;
  }
  const nlohmann::json* record = source->component(kClass);
  const auto* entry = engine::ComponentRegistry::instance().find(kClass);
  if (!record || !entry) {
    engine::Log::error(path + " is not a level template (no " + kClass + " record)");
    return nullptr;
  }
  auto level = std::make_shared<LevelTemplate>();
  level->name_ = source->name();
  level->path_ = path;
  engine::FieldContext context;
  context.source = source->source();
  context.pointer = "/components/" + std::string(kClass);
  entry->bind(*level, *record, context);
  // Stored only once bound, so the cache never holds a half-read template.
  cache()[key] = level;
  return level;
}

std::vector<LevelTemplatePtr> LevelTemplate::LoadFolder(const std::string& folder) {
  std::vector<LevelTemplatePtr> levels;
  // Cuts the five characters of ".json", so "forest_Clearing.json" loads as "forest_Clearing";
  // files that fail to load are left out.
  for (const auto& file : engine::Resources::listFolder(folder, ".json"))
    if (auto level = Load(folder + "/" + file.substr(0, file.size() - 5))) levels.push_back(level);
  return levels;
}

// Templates still held elsewhere live on, but a later Load of the same path gives a different
// object.
void LevelTemplate::ClearCache() { cache().clear(); }

}  // namespace world
