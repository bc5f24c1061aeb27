#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "world/WorldComponents.h"
#include "world/GameContext.h"
#include "world/level/LevelTemplate.h"

namespace leveltest {

// The level side of the run: saved defeated bosses and the boss templates, set by each test.
class FakeLevelContext : public world::GameContext {
 public:
  int stage = 0;
  std::vector<std::string> defeated;
  std::map<std::string, std::shared_ptr<const engine::Template>> characters;
  std::vector<std::string> awardMusic;

  int StageNumber() override { return stage; }
  std::vector<std::string> DefeatedBosses(const std::string&) override { return defeated; }
  std::shared_ptr<const engine::Template> CharacterTemplate(const std::string& id) override {
    auto it = characters.find(id);
    return it == characters.end() ? nullptr : it->second;
  }
  void PlayAwardMusic(const std::string& music) override { awardMusic.push_back(music); }

  // A boss character template whose Boss record names its stage and award templates.
  void AddBoss(const std::string& id, const std::string& levelsJson, const std::string& award) {
    characters[id] = engine::Template::parse(
        R"({"name": ")" + id + R"(", "components": [{"type": "Boss", "bossLevels": )" + levelsJson +
            R"(, "awardLevel": ")" + award + R"("}]})",
        id);
  }
};

// Content from tests/fixtures/levels, a fresh cache and the fake context installed.
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::registerWorldComponents();
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/levels");
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
    world::GameContext::set(&context);
  }
  void TearDown() override {
    world::GameContext::set(nullptr);
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
  }

  engine::Runtime runtime;
  FakeLevelContext context;
};

}  // namespace leveltest
