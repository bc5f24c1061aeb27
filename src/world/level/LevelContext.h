#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace world {

// What the level progression asks of the rest of the run: the saved defeated bosses, the
// characters' registry and the sound manager. The game controller installs the real one;
// this base answers "nothing".
class LevelContext {
 public:
  virtual ~LevelContext() = default;
  static LevelContext& instance();
  static void set(LevelContext* context);

  virtual int StageNumber() { return 0; }
  virtual std::vector<std::string> DefeatedBosses(const std::string& /*heroId*/) { return {}; }
  virtual std::shared_ptr<const engine::Template> CharacterTemplate(const std::string&) { return nullptr; }
  // The award stage: every routine of the sound manager stops, then its music fades in.
  virtual void PlayAwardMusic(const std::string& /*music*/) {}
};

}  // namespace world
