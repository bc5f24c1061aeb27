#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"

namespace world {

class LevelSpecialScript;
class LevelTemplate;
using LevelTemplatePtr = std::shared_ptr<const LevelTemplate>;

// The rows text of a level: one string of lines joined by "\n", or in a template a JSON
// array of lines (joined with "\n" when read), which is easier to author.
struct RowsText {
  std::string text;
};
void from_json(const nlohmann::json& j, RowsText& rows);

// An authored stage layout: its environment, where it may stand in its environment's run of
// stages, the rows text, the character weights and its extras. A level template is a content
// template whose root carries a "LevelTemplate" record; ordinary ones live in "<Box>/Levels".
class LevelTemplate : public engine::Component {
 public:
  std::string environment;
  bool environmentStartingLevel = true;
  // "" any; an environment name: opens only after that environment; "OnlyForStarting":
  // opens only on stage 1.
  std::string previousEnvironment;
  bool environmentMiddleLevel = true;
  bool environmentEndingLevel = true;
  RowsText rows;
  // Index = a number of characters.
  std::vector<float> charactersMax;
  // Content path of a ground template, "" for the environment's own ground.
  std::string specificGround;
  // Component records of the special scripts, run in order once the stage is built.
  std::vector<nlohmann::json> specialScripts;
  std::string specificMusic;
  bool cloudsEnabled = true;

  static constexpr const char* kOnlyForStarting = "OnlyForStarting";

  const std::string& Environment() const { return environment; }
  bool IsStartingLevel() const { return environmentStartingLevel; }
  const std::string& PreviousEnvironment() const { return previousEnvironment; }
  bool IsMiddleLevel() const { return environmentMiddleLevel; }
  bool IsEndingLevel() const { return environmentEndingLevel; }
  const std::string& Rows() const { return rows.text; }
  const std::vector<float>& CharactersMax() const { return charactersMax; }
  const std::string& SpecificGround() const { return specificGround; }
  const std::string& SpecificMusic() const { return specificMusic; }
  bool CloudsEnabled() const { return cloudsEnabled; }
  // The scripts built from their records; created anew for each call, in list order.
  std::vector<std::unique_ptr<LevelSpecialScript>> SpecialScripts() const;

  // The template's name (its file name) and its content path, for messages and output.
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }

  // The level template at a content path ("Forest/Levels/forest_Clearing"), cached so the
  // same path gives the same object; null (logged) when missing or not a level template.
  static LevelTemplatePtr Load(const std::string& path);
  // Every level template directly in a content folder, by file name (byte-wise order).
  static std::vector<LevelTemplatePtr> LoadFolder(const std::string& folder);
  static void ClearCache();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("environment", &LevelTemplate::environment)
        .add("environmentStartingLevel", &LevelTemplate::environmentStartingLevel)
        .add("previousEnvironment", &LevelTemplate::previousEnvironment)
        .add("environmentMiddleLevel", &LevelTemplate::environmentMiddleLevel)
        .add("environmentEndingLevel", &LevelTemplate::environmentEndingLevel)
        .add("rows", &LevelTemplate::rows)
        .add("charactersMax", &LevelTemplate::charactersMax)
        .add("specificGround", &LevelTemplate::specificGround)
        .add("specialScripts", &LevelTemplate::specialScripts)
        .add("specificMusic", &LevelTemplate::specificMusic)
        .add("cloudsEnabled", &LevelTemplate::cloudsEnabled);
  }

 private:
  std::string name_;
  std::string path_;
};

}  // namespace world
