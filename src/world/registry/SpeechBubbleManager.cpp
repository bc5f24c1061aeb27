/*
 * Opens bubbles over characters from templates that awake loads into a dictionary by bubble id.
 * The three public display methods check the speaker and then share open, which creates the
 * bubble, colours it, hangs it on the speaker and mirrors it where needed. Icons are set
 * afterwards on the finished bubble, so a bubble that failed to open gets none.
 */
#include "world/registry/SpeechBubbleManager.h"

#include "engine/base/Log.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/BoardVisibility.h"
#include "world/registry/BubbleRoles.h"
#include "world/registry/ConfiguredList.h"

namespace world {

namespace {

bool isHero(const InGameEntity& speaker) { return speaker.object()->getComponentByClassName("Hero") != nullptr; }

// Columns from the middle of the board rightwards (3 to 5 of 6) show the bubble mirrored.
bool mirroredOver(const InGameEntity& speaker) {
  Square* square = speaker.CurrentSquare();
  GridWorld* grid = square ? square->Grid() : nullptr;
  // With 6 columns, column 2 gives 3 > 3 and stays as it is, while column 3 gives 4 > 3 and is
  // mirrored. With 5, the half rounds down to 2, so the middle column is mirrored too.
  return grid && square->ColumnIndex() + 1 > grid->Cols() / 2;
}

}  // namespace

void from_json(const nlohmann::json& j, SpeechBubblePrefab& data) {
  data.id = j.value("id", std::string());
  data.prefab = j.value("prefab", std::string());
}

void SpeechBubbleManager::awake() {
  claimInstance(this);
  fillFromConfiguredList(speechBubblePrefabs, speechBubbleDict, "SpeechBubbleManager",
                         [](const SpeechBubblePrefab& entry) { return loadConfiguredTemplate(entry.prefab, entry.id); });
}

engine::Object* SpeechBubbleManager::DisplayBubble(const std::string& id, InGameEntity* speaker, engine::Color colour,
                                                   const std::optional<std::string>& sprite) {
  if (!speaker || isHero(*speaker)) return nullptr;
  return DisplayBubbleEvenForHero(id, speaker, colour, sprite);
}

engine::Object* SpeechBubbleManager::DisplayBubbleEvenForHero(const std::string& id, InGameEntity* speaker,
                                                              engine::Color colour,
                                                              const std::optional<std::string>& sprite) {
  if (!speaker) return nullptr;
  engine::Object* bubble = open(id, *speaker, colour);
  // Without a sprite the template's own icon is left alone, whereas DisplayThinkBubble hands even
  // an empty sprite on to SetIcon.
  if (bubble && sprite)
    if (auto* role = bubble->getComponent<SpeechBubbleRole>()) role->SetIcon(sprite);
  return bubble;
}

engine::Object* SpeechBubbleManager::DisplayThinkBubble(InGameEntity* speaker, engine::Color colour,
                                                        const std::optional<std::string>& sprite,
                                                        const std::optional<std::string>& topIcon) {
  if (!speaker) return nullptr;
  engine::Object* bubble = open("ThinkBubble", *speaker, colour);
  if (!bubble) return nullptr;
  if (auto* role = bubble->getComponent<SpeechBubbleRole>()) role->SetIcon(sprite);
  if (auto* think = bubble->getComponent<ThinkBubbleRole>()) think->SetTopIcon(topIcon);
  return bubble;
}

engine::Object* SpeechBubbleManager::open(const std::string& id, InGameEntity& speaker, engine::Color colour) {
  auto* mouth = speaker.object()->getComponent<SpeakerRole>();
  // Tested before the id is looked up, so a speaker without a mouth gets no bubble and no log
  // entry, even for an unknown id.
  if (!mouth) return nullptr;
  const TemplatePtr* prefab = speechBubbleDict.find(id);
  if (!prefab || !*prefab) {
    engine::Log::error("No speech bubble " + id);
    return nullptr;
  }
  engine::Object* bubble = (*prefab)->instantiate();
  if (auto* role = bubble->getComponent<SpeechBubbleRole>()) role->SetColor(colour);
  bubble->setParent(speaker.object(), false);
  // Set after the parent, so that the bubble ends at the mouth wherever the speaker stands.
  bubble->setWorldPosition(mouth->MouthPosition());
  if (mirroredOver(speaker)) bubble->localScale.x = -bubble->localScale.x;
  return bubble;
}

}  // namespace world
