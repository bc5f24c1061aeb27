#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/objects/Template.h"
#include "engine/sound/SoundLibrary.h"
#include "turn/AiFixture.h"
#include "turn/ai/Brain.h"
#include "turn/characters/Speaker.h"
#include "world/registry/BubbleRoles.h"
#include "world/registry/SpeechBubbleManager.h"

namespace turntest {

// Notes what each bubble shows: "SpeakBubble icon" or "ThinkBubble portrait/top icon".
struct NotedBubble : engine::Component, world::SpeechBubbleRole, world::ThinkBubbleRole {
  static inline Journal* journal = nullptr;
  void SetColor(engine::Color) override {}
  void SetIcon(const std::optional<std::string>& sprite) override { icon = sprite.value_or("none"); Note(); }
  void SetTopIcon(const std::optional<std::string>& sprite) override { top = sprite.value_or("none"); Note(); }
  void Note() {
    if (journal) journal->push_back(object()->name + " " + icon + (top.empty() ? "" : "/" + top));
  }
  std::string icon, top;
};

// The run around the traits, hearing the sounds played; its loot registry knows one template.
struct ListeningGame : FakeGameContext {
  Journal played;
  std::string lootId;
  world::TemplatePtr loot;
  void PlaySingle(const engine::ClipRef& clip) override { played.push_back(clip.id); }
  world::TemplatePtr LootTemplate(const std::string& id) override { return id == lootId ? loot : nullptr; }
};

// Characters with real legs, eyes and brains, under a bubble registry that notes each bubble.
class TraitTest : public AiTest {
 protected:
  ListeningGame run;
  world::ScopedGameContext scopedRun{run};
  Journal bubbles;

  TraitTest() {
    engine::ComponentRegistry::instance().add<NotedBubble>("NotedBubble");
    NotedBubble::journal = &bubbles;
    auto* registry = engine::Object::create("Bubbles")->addComponent<world::SpeechBubbleManager>();
    registry->speechBubbleDict["SpeakBubble"] = Prefab("SpeakBubble");
    registry->speechBubbleDict["ThinkBubble"] = Prefab("ThinkBubble");
  }
  ~TraitTest() override { NotedBubble::journal = nullptr; }

  static world::TemplatePtr Prefab(const std::string& name) {
    nlohmann::json root = {{"name", name}, {"components", {{{"type", "NotedBubble"}}}}};
    return std::make_shared<const engine::Template>(root, name, "test");
  }

  // A computer character that walks, sees, thinks and speaks.
  world::InGameEntity* Villager(world::GridWorld* grid, int col, int row, Sheet sheet) {
    auto* entity = Walking(grid, col, row, sheet);
    entity->object()->addComponent<turn::Brain>();
    entity->object()->addComponent<turn::Speaker>();
    return entity;
  }
  world::InGameEntity* Hero(world::GridWorld* grid, int col, int row) {
    auto* hero = HeroAt(grid, col, row);
    hero->object()->addComponent<turn::Speaker>();
    run.hero = hero;
    return hero;
  }

  // Plays computer turns until the condition holds; false after that many turns.
  bool PlayTurnsUntil(const std::function<bool()>& done, int turns) {
    for (int turn = 0; turn < turns && !done(); ++turn) {
      manager->PlayTurn();
      if (!driver.runUntil([&] { return !manager->IsPlayingTurn(); }, 10, "the end of the computer turn")) return false;
    }
    return done();
  }

  static engine::ClipRef Clip(const std::string& id) { return engine::ClipRef{id, nullptr}; }
};

}  // namespace turntest
