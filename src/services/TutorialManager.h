#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/base/Vector.h"

namespace services {

// An authored pair: a prompt's id and its speech bubble in the scene (inactive until shown).
struct TutorialData {
  std::string id;
  engine::ObjectRef messageBubble;  // a path from the scene's root
};
void from_json(const nlohmann::json& j, TutorialData& data);

// The tutorial prompts of a scene: each shown at most once ever, never while another is on
// screen, gone by itself after 7 s or when the rule it explains was used.
class TutorialManager : public engine::Component {
 public:
  static inline TutorialManager* instance = nullptr;

  engine::ClipRef sound;
  std::vector<TutorialData> tutorialData;
  std::map<std::string, engine::Handle<engine::Object>> tutorialDataDict;
  engine::Vec3 tutorialScale{1.5f, 1.5f, 1};
  engine::Vec3 scaleZero{0, 0, 0};

  static void describeFields(engine::Fields<TutorialManager>& f) {
    f.add("sound", &TutorialManager::sound).add("tutorialData", &TutorialManager::tutorialData);
  }

  void DisplayTutorial(const std::string& tutorialDataId);
  bool TutorialPopupIsOpen() const;
  void HideTutorial(const std::string& tutorialDataId);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  static constexpr float kPunchSeconds = 0.8f;
  static constexpr float kHideSeconds = 0.25f;
  static constexpr double kLifeSeconds = 7;

  engine::Object* showing(const std::string& tutorialDataId) const;
  engine::Object* resolve(engine::ObjectRef& ref) const;
};

}  // namespace services
