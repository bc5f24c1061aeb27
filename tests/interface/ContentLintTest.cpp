// The authored pack, checked whole: every template loads and instantiates without an error,
// names only known component classes, and every sprite or template it references exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/EngineComponents.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "interface/GameComponents.h"
#include "loot/Loot.h"
#include "loot/carriers/LootCarrier.h"
#include "services/LangFile.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "engine/drawing/TextRenderer.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/MaterialManager.h"
#include "world/registry/SpriteManager.h"
#include "world/registry/SurfacesManager.h"
#include "world/level/BossData.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelTemplate.h"
#include "world/level/LevelToken.h"
#include "world/level/SplitText.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Box folders whose sub-folders the template registries load by entity id.
const std::set<std::string> kRegistryFolders = {"Characters", "Elements", "Loots", "Surfaces", "Depositables"};
// The pack's boxes, free and sold: the registries of a run load some of them.
const std::vector<std::string> kBoxes = {"Base", "Forest", "Village", "Mine"};
// Folders of the pack that hold no object templates.
const std::set<std::string> kDataFolders = {"Lang"};
// The component class whose record carries a board object's id and environments.
const char* const kEntityClass = "InGameEntity";

// Decides where a name is looked up: a sprite in sprites.json, a sound in sounds.json, and a
// template as a file of the pack.
enum class RefKind { Sprite, TemplatePath, Sound };

// Fields that name something outside their template: "list[].field" walks a list of records.
struct ReferenceField {
  // Compared with the whole "type" of a component record, so a row does not cover other classes
  // that happen to have the same field.
  const char* className;
  // A path without [] reads a single value. One that ends in [] reads the entries of the list
  // themselves, so "bossLevels[]" yields each string in bossLevels.
  const char* field;
  RefKind kind;
};
// The reference check follows these rows alone: a new component field that names a sprite, a sound
// or a template needs a row here to be checked. A row that appears twice merely repeats its check.
const ReferenceField kReferenceFields[] = {
    {"SpriteRenderer", "sprite", RefKind::Sprite},
    {"ParticleSystem", "sprite", RefKind::Sprite},
    {"SpriteManager", "sprites[].sprite", RefKind::Sprite},
    {"AnimatedPrefabManager", "animatedPrefabs[].prefab", RefKind::TemplatePath},
    {"SpeechBubbleManager", "speechBubblePrefabs[].prefab", RefKind::TemplatePath},
    {"GridWorld", "squarePrefab", RefKind::TemplatePath},
    {"GridWorld", "arrowPrefab", RefKind::TemplatePath},
    {"Square", "lootParticles", RefKind::TemplatePath},
    {"Boss", "sprite", RefKind::Sprite},
    {"SpriteVariations", "spritesVariations[]", RefKind::Sprite},
    {"Boss", "bossLevels[]", RefKind::TemplatePath},
    {"Portal", "parallelGridWorldPrefab", RefKind::TemplatePath},
    {"Portal", "levels[]", RefKind::TemplatePath},
    {"Exit", "exitSound", RefKind::Sound},
    {"Boss", "awardLevel", RefKind::TemplatePath},
    {"SpriteRenderer", "sprite", RefKind::Sprite},
    {"ParticleSystem", "sprite", RefKind::Sprite},
    {"Character", "portrait", RefKind::Sprite},
    {"Ring", "ringAccessory", RefKind::Sprite},
    {"CharactersManager", "healthPrefab", RefKind::TemplatePath},
    {"CharactersManager", "killParticles", RefKind::TemplatePath},
    {"LevelTemplate", "specificMusic", RefKind::Sound},
    {"GameController", "gameOverSound", RefKind::Sound},
    {"TutorialManager", "sound", RefKind::Sound},
    {"SoundManager", "gameSounds[].sound", RefKind::Sound},
    {"SoundManager", "gameMusics[].sound", RefKind::Sound},
    {"Image", "sprite", RefKind::Sprite},
    {"Text", "spriteSet[]", RefKind::Sprite},
    {"MenuManager", "SimplePopupMenu", RefKind::TemplatePath},
    {"SimplePopupMenu", "closeSound", RefKind::Sound},
    {"CharacterNest", "sound", RefKind::Sound},
    {"Fearful", "sound", RefKind::Sound},
    {"CanRunAway", "bubbleIcon", RefKind::Sprite},
    {"CanRunAway", "runAwaySound", RefKind::Sound},
    {"Guard", "sound", RefKind::Sound},
    {"Guard", "icon", RefKind::Sprite},
    {"ImageVariations", "images[]", RefKind::Sprite},
    {"BoxPrice", "boxImage", RefKind::Sprite},
    {"MenuManager", "BoxMenu", RefKind::TemplatePath},
    {"MenuManager", "YouCanBuyBoxPopupMenu", RefKind::TemplatePath},
    {"BoxMenu", "boxIconContentPrefab", RefKind::TemplatePath},
    {"BoxMenu", "heroesAvailable", RefKind::TemplatePath},
    {"BoxMenu", "closeSound", RefKind::Sound},
    {"BoxMenu", "buySound", RefKind::Sound},
    {"YouCanBuyBoxPopupMenu", "closeSound", RefKind::Sound},
    {"BoxesController", "music", RefKind::Sound},
    {"AudioSource", "playOnEnable", RefKind::Sound},
    {"SoundEmitter", "sound", RefKind::Sound},
    {"SoundEmitterWithConditions", "sound", RefKind::Sound},
    {"RandomSoundEmitter", "sounds[]", RefKind::Sound},
};

struct Pack {
  fs::path root;
  std::vector<fs::path> templates;  // relative to root, with extension
  // Both tables are parsed without exceptions. Malformed text becomes a discarded value, which is
  // no object and contains no key, so the checks that use it fail with a message.
  json sprites;
  json sounds;
};

std::string slashed(const fs::path& path) { return path.generic_string(); }

// Cuts the five characters of ".json" to get the path that Resources::loadTemplate takes:
// "Base/Board/Grid.json" becomes "Base/Board/Grid". The path has to end in that extension, which
// readPack ensures for those it lists.
std::string stem(const fs::path& path) {
  std::string s = slashed(path);
  return s.substr(0, s.size() - 5);
}

// Walks the content folder for .json files below its top level, leaves out the data folders, and
// then reads the sprite and sound tables by name. Template paths are kept relative to the root, so
// their first part is the box or scene folder and the second often tells the kind of template.
Pack readPack() {
  Pack pack;
  pack.root = engine::ContentFolder::path();
  for (const auto& entry : fs::recursive_directory_iterator(pack.root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    fs::path relative = fs::relative(entry.path(), pack.root);
    if (relative.parent_path().empty()) continue;  // top-level tables (sprites, config)
    if (kDataFolders.count(relative.begin()->string())) continue;
    pack.templates.push_back(relative);
  }
  // The order of a directory walk is unspecified; sorting keeps failures in the same order from
  // run to run.
  std::sort(pack.templates.begin(), pack.templates.end());
  std::ifstream in(pack.root / "sprites.json");
  pack.sprites = json::parse(in, nullptr, false);
  std::ifstream sounds(pack.root / "sounds.json");
  pack.sounds = json::parse(sounds, nullptr, false);
  return pack;
}

// Every object record of a template tree, the root first.
void collectObjects(const json& node, std::vector<const json*>& out) {
  // Ends the walk at a child that is no object. The pointers collected lead into the caller's
  // json, which has to outlive them.
  if (!node.is_object()) return;
  out.push_back(&node);
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children) collectObjects(child, out);
}

// Follows one path of the reference tables through a record and appends the strings it reaches.
// The part before the first dot is handled here and the rest by recursion: for "sprites[].sprite"
// this call walks the list "sprites" and a nested call reads "sprite" from each entry.
void collectValues(const json& node, const std::string& path, std::vector<std::string>& out) {
  auto dot = path.find('.');
  std::string head = path.substr(0, dot);
  bool list = head.size() > 2 && head.compare(head.size() - 2, 2, "[]") == 0;
  if (list) head.resize(head.size() - 2);
  // A field that is left out yields nothing, so an optional reference may be missing. The same
  // happens when the node is no object, because find then returns end.
  auto it = node.find(head);
  if (it == node.end()) return;
  std::vector<const json*> values;
  // A field marked as a list but holding something else leaves the values empty and adds nothing.
  if (list && it->is_array())
    for (const auto& item : *it) values.push_back(&item);
  else if (!list)
    values.push_back(&*it);
  for (const json* value : values) {
    // With more of the path to go, the value is a record to descend into. At the end of the path a
    // value that is not a string is replaced by a marker text that no table or file name matches,
    // so the caller reports it.
    if (dot != std::string::npos) collectValues(*value, path.substr(dot + 1), out);
    else if (value->is_string()) out.push_back(value->get<std::string>());
    else out.push_back("<not a string>");
  }
}

// The portals of the pack by element id: the size of their worlds and the levels they draw.
struct PortalRecord {
  // The size used when a portal's record leaves it out; readPortals falls back to the same
  // numbers.
  int cols = 5, rows = 4;
  std::vector<std::string> levels;
};
// Loads every listed template and keeps those with a Portal component. The key is the file name
// without folder or extension, such as base_X for Base/Elements/base_X.json, because level tokens
// name portals in that form.
std::map<std::string, PortalRecord> readPortals(const Pack& pack) {
  std::map<std::string, PortalRecord> portals;
  for (const auto& file : pack.templates) {
    auto loaded = engine::Resources::loadTemplate(stem(file));
    const json* record = loaded ? loaded->component("Portal") : nullptr;
    if (!record) continue;
    PortalRecord portal;
    portal.cols = record->value("cols", 5);
    portal.rows = record->value("rows", 4);
    portal.levels = record->value("levels", std::vector<std::string>{});
    portals[stem(file.filename())] = portal;
  }
  return portals;
}

class ContentLint : public ::testing::Test {
 protected:
  // Runs once before the first fixture object is built, so the component classes are registered,
  // the content folder is set and the cache is empty by the time readPack and the templates are
  // used.
  static void SetUpTestSuite() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
  }
  // Built anew for each test, since the test framework makes a fixture object per test; no test
  // sees another's changes.
  Pack pack = readPack();
};

TEST_F(ContentLint, SpriteTableGivesEveryIdAGlyph) {
  ASSERT_TRUE(pack.sprites.is_object()) << "sprites.json is not a JSON object";
  for (const auto& [id, sprite] : pack.sprites.items()) {
    // The object check comes first because value throws on json that is not an object.
    EXPECT_TRUE(sprite.is_object() && sprite.value("glyph", "") != "") << "sprite " << id << " has no glyph";
    if (sprite.contains("tint")) {
      std::string tint = sprite.value("tint", "");
      // Counts the # as well: "#ff0000" has 7 characters and a colour with alpha has 9. Only the
      // length is checked here, not the digits.
      EXPECT_TRUE(tint.size() == 7 || tint.size() == 9) << "sprite " << id << ": tint is \"#rrggbb\" or \"#rrggbbaa\"";
    }
  }
}

// A sprite named after its colour shows that colour: its drawn pixels are mostly that hue.
TEST_F(ContentLint, TheGreenChestIsDrawnGreen) {
  engine::Runtime runtime;
  engine::Object::create("camera")->addComponent<engine::Camera>()->orthographicSize = 0.5f;
  auto* chest = engine::Object::create("chest")->addComponent<engine::SpriteRenderer>();
  chest->sprite = "base_GreenChest";
  engine::HeadlessRenderer image(100, 100);
  ASSERT_TRUE(image.ok());
  image.drawScene(runtime);
  // The screen size is static, so the usual one is put back for whatever runs after this square
  // picture.
  engine::Camera::setScreenSize(540, 960);
  // The corner pixel stands for the background, which requires that the chest does not reach it.
  const engine::Rgba8 background = image.pixel(0, 0);
  int drawn = 0, green = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const engine::Rgba8 p = image.pixel(x, y);
      if (p == background) continue;
      ++drawn;
      // Green has to lead red and blue by more than 30 and be brighter than 90. So (40, 150, 60)
      // counts, while a pale (200, 220, 200) and a dark (10, 60, 10) do not.
      if (p.g > p.r + 30 && p.g > p.b + 30 && p.g > 90) ++green;
    }
  ASSERT_GT(drawn, 0);
  // Doubling the count asks for more than half without rounding; the assertion before it rules out
  // an empty picture.
  EXPECT_GT(green * 2, drawn) << green << " of " << drawn << " drawn pixels are green";
}

TEST_F(ContentLint, EveryTemplateLoadsAndInstantiatesWithoutError) {
  ASSERT_FALSE(pack.templates.empty());
  for (const auto& file : pack.templates) {
    // A runtime for each template keeps the objects of one from meeting those of another. The log
    // capture starts before the load, so errors from loading, instantiating and stepping all
    // count.
    engine::Runtime runtime;
    engine::LogCapture log;
    auto loaded = engine::Resources::loadTemplate(stem(file));
    // Stops the test here because the next line uses the result; logged errors are merely added,
    // so one run can list those of many templates.
    ASSERT_TRUE(loaded) << slashed(file) << " does not load";
    loaded->instantiate();
    // One step lets the new components run their first frame, where errors appear that
    // instantiating alone does not raise.
    runtime.step(1.0 / 60);
    for (const auto& record : log.records())
      if (record.level == engine::LogLevel::Error) ADD_FAILURE() << slashed(file) << ": " << record.message;
  }
}

TEST_F(ContentLint, TemplatesNameOnlyKnownComponentsAndExistingReferences) {
  const auto& registry = engine::ComponentRegistry::instance();
  for (const auto& file : pack.templates) {
    // Reads the raw file rather than the loaded template, so that class names and fields are
    // checked as they were written. The root has to stay alive while the collected pointers are in
    // use.
    json root = json::parse(std::ifstream(pack.root / file), nullptr, false);
    std::vector<const json*> objects;
    collectObjects(root, objects);
    for (const json* object : objects) {
      // A child may be a reference to another template instead of a full record; the path carries
      // no extension, so it is added for the search.
      if (auto nested = object->find("template"); nested != object->end()) {
        EXPECT_TRUE(engine::ContentFolder::find(nested->get<std::string>() + ".json"))
            << slashed(file) << ": no template " << *nested;
      }
      auto components = object->find("components");
      if (components == object->end()) continue;
      for (const auto& component : *components) {
        std::string type = component.value("type", "");
        EXPECT_TRUE(registry.contains(type)) << slashed(file) << ": unknown component class \"" << type << "\"";
        // Goes through the whole table, as one class can have several rows: BoxMenu, for example,
        // names two templates and two sounds.
        for (const auto& ref : kReferenceFields) {
          if (type != ref.className) continue;
          std::vector<std::string> values;
          collectValues(component, ref.field, values);
          for (const auto& value : values) {
            if (value.empty()) continue;  // names nothing, draws nothing
            if (ref.kind == RefKind::Sprite)
              EXPECT_TRUE(pack.sprites.contains(value)) << slashed(file) << ": no sprite \"" << value << "\"";
            else if (ref.kind == RefKind::Sound)
              EXPECT_TRUE(pack.sounds.contains(value)) << slashed(file) << ": no sound \"" << value << "\"";
            else
              EXPECT_TRUE(engine::ContentFolder::find(value + ".json")) << slashed(file) << ": no template " << value;
          }
        }
      }
    }
  }
}

// The registries find a template by "<box>_<name>" and load "<box>/<folder>/<id>" on demand, and
// split environments at "," without trimming: ids and texts that break this are found here.
TEST_F(ContentLint, BoardObjectTemplatesHaveUniqueIdsTheRegistriesCanFind) {
  // Maps an id to the first file that uses it, across all boxes and folders, so that a duplicate
  // can be reported with both files.
  std::map<std::string, std::string> seen;
  for (const auto& file : pack.templates) {
    std::vector<std::string> parts;
    for (const auto& part : file) parts.push_back(part.string());
    // Board objects lie exactly three parts deep, as in Base/Loots/base_X.json, with the folder in
    // the middle. Templates at other depths or in other folders are left alone.
    if (parts.size() != 3 || !kRegistryFolders.count(parts[1])) continue;
    auto loaded = engine::Resources::loadTemplate(stem(file));
    ASSERT_TRUE(loaded) << slashed(file);
    const json* entity = loaded->component(kEntityClass);
    ASSERT_TRUE(entity) << slashed(file) << " has no " << kEntityClass << ", so no registry lists it";

    std::string id = entity->value("id", "");
    std::string box = parts[0];
    // Goes through unsigned char because std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(box.begin(), box.end(), box.begin(), [](unsigned char c) { return std::tolower(c); });
    // A single underscore makes the split into box and name unambiguous: base_GreenChest is box
    // "base" and name "GreenChest".
    EXPECT_EQ(std::count(id.begin(), id.end(), '_'), 1) << slashed(file) << ": id \"" << id << "\"";
    EXPECT_EQ(id.substr(0, id.find('_')), box) << slashed(file) << ": the id starts with its box";
    EXPECT_EQ(fs::path(parts[2]).stem().string(), id) << slashed(file) << ": the file is named as its id";
    EXPECT_EQ(loaded->name(), id) << slashed(file) << ": templates sort by name, which must be the id";
    std::string environments = entity->value("environments", "");
    // Since names are not trimmed after the split, "Forest, Mine" would list an environment called
    // " Mine" that nothing asks for.
    EXPECT_EQ(environments.find(' '), std::string::npos) << slashed(file) << ": blank in \"" << environments << "\"";
    // emplace does not replace an existing entry, so on a duplicate previous still points at the
    // first file.
    auto [previous, added] = seen.emplace(id, slashed(file));
    EXPECT_TRUE(added) << "id " << id << " in both " << previous->second << " and " << slashed(file);
  }
}

// The pack's own board, built by the game's registries: squares with their ground, and
// elements and surfaces placed by id.
TEST_F(ContentLint, TheGameRegistriesBuildABoardFromThePack) {
  engine::Runtime runtime;
  // Capturing starts before the registries exist, so whatever they log while being set up is
  // judged at the end too.
  engine::LogCapture log;
  auto registries = engine::Resources::loadTemplate("Scenes/GameRegistries");
  ASSERT_TRUE(registries);
  registries->instantiate();
  // The managers must be reachable as soon as the template is instantiated; no step has run yet.
  ASSERT_TRUE(world::ElementsManager::instance && world::SurfacesManager::instance);
  // The prefabs have to be initialised before anything is looked up by environment or placed by
  // id.
  world::ElementsManager::instance->InitPrefabs(kBoxes);
  world::SurfacesManager::instance->InitPrefabs(kBoxes);
  EXPECT_FALSE(world::ElementsManager::instance->GameObjectsFromEnvironment("Forest").empty());
  EXPECT_TRUE(world::SpriteManager::instance->Sprite("StormIcon"));
  for (const char* material : {"Default", "NotSelectable", "Red", "Selectable"})
    EXPECT_TRUE(world::MaterialManager::instance->Material(material)) << material;

  auto grid = engine::Resources::loadTemplate("Base/Board/Grid");
  ASSERT_TRUE(grid);
  auto* board = grid->instantiate()->getComponent<world::GridWorld>();
  ASSERT_TRUE(board);
  board->GenerateSquares("Forest");
  // One row less than the grid has, because a stage leaves its bottom row to the stage before. A
  // grid of 6 columns and 8 rows would give 6 * 7 = 42 squares.
  ASSERT_EQ(board->Squares().size(), static_cast<std::size_t>(board->Cols() * (board->Rows() - 1)));
  world::Square* square = board->Square(2, 3);
  EXPECT_TRUE(square->Ground()) << "each environment has its ground";
  for (const char* id : {"forest_PineTree", "base_Chest", "base_GreenChest", "base_BossSign", "base_BossChest"}) {
    ASSERT_TRUE(board->PlaceElement(square, id)) << id;
    EXPECT_EQ(square->Element()->Id(), id);
    // The ids take turns on the same square. Destroying the element and then carrying out the
    // pending destruction clears it before the next one is placed.
    square->Element()->Destroy();
    runtime.destroyPending();
  }
  EXPECT_TRUE(board->PlaceSurface(board->Square(1, 1), "forest_Grass"));
  board->GenerateDirectionalSigns();
  // A step after everything is placed brings out errors that arise when the new objects first run.
  runtime.step(1.0 / 60);
  for (const auto& record : log.records())
    if (record.level == engine::LogLevel::Error) ADD_FAILURE() << record.message;
}

// Every character of the pack (bosses aside) spawns on a board with its health shown, its
// points for a turn, and what stage generation needs of it.
TEST_F(ContentLint, ThePacksCharactersSpawnWithTheirHealthAndPoints) {
  engine::Runtime runtime;
  engine::LogCapture log;
  engine::Resources::loadTemplate("Scenes/GameRegistries")->instantiate();
  auto* characters = turn::CharactersManager::instance;
  ASSERT_TRUE(characters);
  // Comes before any query or spawn, as PrefabsById and the environments are read from what it
  // loads.
  characters->InitPrefabs(kBoxes);
  EXPECT_FALSE(characters->GameObjectsFromEnvironment("Forest").empty());
  auto* board = engine::Resources::loadTemplate("Base/Board/Grid")->instantiate()->getComponent<world::GridWorld>();
  board->GenerateSquares("Forest");
  int spawned = 0;
  for (const auto& [id, prefab] : characters->PrefabsById()) {
    // Walks the registry rather than the files, so a character is tested as the game would find
    // it. Bosses and entries that are no characters are passed over.
    if (!prefab->hasComponent("Character") || prefab->hasComponent("Boss")) continue;
    EXPECT_TRUE(prefab->hasComponent("PNJ")) << id << ": stage generation places only characters with a PNJ";
    world::InGameEntity* character = characters->Spawn(board->Square(2, 2), id);
    ASSERT_TRUE(character) << id;
    ++spawned;
    auto* health = character->object()->getComponent<world::IsAlive>();
    ASSERT_TRUE(health) << id;
    EXPECT_GT(health->Health(), 0) << id;
    auto* text = character->object()->getComponent<turn::Character>()->GetPNJHealthText();
    ASSERT_TRUE(text) << id << ": no health number";
    // The label has to show the current health as plain digits, with nothing before or after them.
    EXPECT_EQ(text->text, std::to_string(health->Health())) << id;
    EXPECT_GT(character->object()->getComponent<turn::Character>()->ActionPoints(), 0) << id;
    // Characters share one square, so this one is killed and a step is run before the next is
    // spawned there.
    characters->Kill(character, nullptr, false);
    runtime.step(1.0 / 60);
  }
  // Without this the test would pass with nothing checked if the registry held no characters.
  EXPECT_GT(spawned, 0);
  for (const auto& record : log.records())
    if (record.level == engine::LogLevel::Error) ADD_FAILURE() << record.message;
}

// Level templates: a rows text with a line for every row of the board the level fills (all
// but the bottom row) and a token for every column, so that mirrored lines keep their length;
// blanks around a token would change what it names; every token names an existing template.
TEST_F(ContentLint, LevelTemplatesFitTheirBoardAndNameExistingTemplates) {
  auto board = engine::Resources::loadTemplate("Base/Board/Grid");
  ASSERT_TRUE(board);
  // Reads a size from the GridWorld component of the grid template, so the expected level size
  // follows the board. The fallback applies when the field is missing or is no whole number.
  auto size = [&](const char* field, int fallback) {
    auto value = board->field("GridWorld", field);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
  };
  // A portal's world covers all its rows; a stage leaves its bottom row to the stage before.
  std::map<std::string, std::pair<int, int>> worldSizes;
  // Portals are walked in id order, so a level listed by two of them keeps the size of the later
  // one.
  for (const auto& [id, portal] : readPortals(pack))
    for (const auto& level : portal.levels) worldSizes[level] = {portal.cols, portal.rows};
  int checked = 0;
  for (const auto& file : pack.templates) {
    auto loaded = engine::Resources::loadTemplate(stem(file));
    if (!loaded || !loaded->hasComponent("LevelTemplate")) continue;
    auto level = world::LevelTemplate::Load(stem(file));
    ASSERT_TRUE(level) << slashed(file);
    ++checked;
    // Works because portals write level paths the way stem does, relative to the pack and without
    // extension.
    auto world = worldSizes.find(stem(file));
    const int cols = world == worldSizes.end() ? size("cols", 6) : world->second.first;
    // With the fallback sizes a stage level needs 8 - 1 = 7 lines of 6 tokens; for a portal of
    // default size it is 4 lines of 5, with no row taken off.
    const int lineCount = world == worldSizes.end() ? size("rows", 8) - 1 : world->second.second;
    auto lines = world::SplitText(level->Rows(), '\n');
    EXPECT_EQ(static_cast<int>(lines.size()), lineCount) << slashed(file) << ": one line per row it covers";
    for (const auto& line : lines) {
      auto tokens = world::SplitText(line, ',');
      EXPECT_EQ(static_cast<int>(tokens.size()), cols) << slashed(file) << ": line \"" << line << "\"";
      for (const auto& token : tokens) {
        // The token "o" names no template, so there is nothing to look up for it.
        if (token == "o") continue;
        auto parsed = world::LevelToken::Parse(token);
        // Running the token through the game's own tokenizer must give it back unchanged. The kind
        // is tested first, so the first entry is not asked for when the token is empty.
        EXPECT_TRUE(parsed.kind != world::LevelToken::Kind::Empty && token == world::LevelForSeedV1::Tokens(token, false)[0])
            << slashed(file) << ": token \"" << token << "\" has blanks or is empty";
        const char* folder = parsed.kind == world::LevelToken::Kind::Character ? "Characters"
                             : parsed.kind == world::LevelToken::Kind::Loot    ? "Loots"
                                                                               : "Elements";
        std::string box = parsed.id.substr(0, parsed.id.find('_'));
        EXPECT_TRUE(engine::ContentFolder::find(box + "/" + folder + "/" + parsed.id + ".json"))
            << slashed(file) << ": no template for the token \"" << token << "\"";
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// A portal whose world holds a portal leading back to it would nest without end (the game
// stops at three worlds deep and logs it): no portal may be reached again from its own world.
TEST_F(ContentLint, PortalWorldsNestWithoutCycles) {
  const auto portals = readPortals(pack);
  ASSERT_FALSE(portals.empty()) << "the pack has portals";
  // Lists the portal tokens in one level, with repeats. A level that does not load gives an empty
  // list, because missing level files are already reported through the reference table.
  auto portalsIn = [&](const std::string& levelPath) {
    std::vector<std::string> inner;
    auto level = world::LevelTemplate::Load(levelPath);
    if (!level) return inner;
    for (const auto& token : world::LevelForSeedV1::Tokens(level->Rows(), false))
      if (portals.count(token)) inner.push_back(token);
    return inner;
  };
  // Depth-first from each portal, with the portals on the way.
  std::function<void(const std::string&, std::vector<std::string>&)> visit = [&](const std::string& id,
                                                                                 std::vector<std::string>& way) {
    // Compares with the portals on the current way only, not with all those visited. Two levels
    // may therefore lead to the same portal; a failure needs a way such as A > B > A.
    if (std::find(way.begin(), way.end(), id) != way.end()) {
      std::string cycle;
      for (const auto& step : way) cycle += step + " > ";
      ADD_FAILURE() << "portal worlds nest in a cycle: " << cycle << id;
      return;
    }
    way.push_back(id);
    for (const auto& level : portals.at(id).levels)
      for (const auto& inner : portalsIn(level)) visit(inner, way);
    // Takes the portal off again so that it does not count as an ancestor for its siblings.
    way.pop_back();
  };
  for (const auto& [id, portal] : portals) {
    EXPECT_FALSE(portal.levels.empty()) << id << ": a portal draws its world from at least one level";
    // Starts empty for each portal, so a cycle is found from every portal that leads into it and
    // may be reported more than once.
    std::vector<std::string> way;
    visit(id, way);
  }
}

// Every environment the ordinary levels name can be opened (on stage 1 too), stood in and
// closed, so the bounded redraws of the plan never run out on the pack.
TEST_F(ContentLint, EveryEnvironmentHasOpeningMiddleAndEndingLevels) {
  // Gathers what the levels of one environment offer together. The flags are joined with "or", so
  // a single suitable level is enough for each, and one level may serve several.
  struct Kinds {
    bool opens = false, opensStageOne = false, middle = false, ending = false;
  };
  std::map<std::string, Kinds> environments;
  for (const auto& file : pack.templates) {
    auto part = file.begin();
    // The listed paths have at least a folder and a file name, so stepping to the second part is
    // valid. It is the folder in Forest/Levels/x.json and the file name itself in a path of two
    // parts.
    if (++part == file.end() || part->string() != "Levels") continue;
    auto level = world::LevelTemplate::Load(stem(file));
    ASSERT_TRUE(level) << slashed(file) << " is not a level template";
    EXPECT_FALSE(level->Environment().empty()) << slashed(file);
    auto& kinds = environments[level->Environment()];
    const std::string& previous = level->PreviousEnvironment();
    kinds.opens |= level->IsStartingLevel();
    // Stage one has no stage before it, so a starting level suits it when it asks for no previous
    // environment or carries the special value "OnlyForStarting". A level that wants another
    // environment before it sets opens but not this flag.
    kinds.opensStageOne |= level->IsStartingLevel() && (previous.empty() || previous == "OnlyForStarting");
    kinds.middle |= level->IsMiddleLevel();
    kinds.ending |= level->IsEndingLevel();
  }
  EXPECT_FALSE(environments.empty());
  for (const auto& [environment, kinds] : environments) {
    EXPECT_TRUE(kinds.opens && kinds.opensStageOne) << environment << " has no level that opens it";
    EXPECT_TRUE(kinds.middle) << environment << " has no middle level";
    EXPECT_TRUE(kinds.ending) << environment << " has no ending level";
    // The name is built from the environment alone: Forest needs the template
    // Forest/Forest_Ground.
    EXPECT_TRUE(engine::Resources::loadTemplate(environment + "/" + environment + "_Ground"))
        << environment << " has no ground";
  }
}

// A boss names level templates for its stages, and its environment has ordinary levels too
// (the stages before the boss stage are played there).
TEST_F(ContentLint, BossesNameTheirLevels) {
  for (const auto& file : pack.templates) {
    auto loaded = engine::Resources::loadTemplate(stem(file));
    if (!loaded || !loaded->hasComponent("Boss")) continue;
    auto boss = world::BossData::FromTemplate(loaded->name(), loaded);
    ASSERT_TRUE(boss) << slashed(file);
    EXPECT_FALSE(boss->BossLevels().empty()) << slashed(file) << ": no boss level";
    EXPECT_TRUE(boss->AwardLevel()) << slashed(file) << ": no award level";
    for (const auto& level : boss->BossLevels()) {
      const fs::path levelPath(level->Path());
      auto part = levelPath.begin();
      // The second part of the path is the folder. Templates in a Levels folder count as ordinary
      // levels, both below and in the environment test, so a boss level stored there would be
      // taken for one.
      EXPECT_NE((++part)->string(), "Levels") << level->Path() << ": boss levels stay out of Levels";
      bool ordinary = false;
      // Searches the whole pack instead of the boss's own box, since the environment is stated in
      // the level and not derived from its folder.
      for (const auto& other : pack.templates) {
        auto otherPart = other.begin();
        if (++otherPart == other.end() || otherPart->string() != "Levels") continue;
        auto candidate = world::LevelTemplate::Load(stem(other));
        ordinary |= candidate && candidate->Environment() == level->Environment();
      }
      EXPECT_TRUE(ordinary) << level->Path() << ": no ordinary level in " << level->Environment();
    }
  }
}

// Spawners bring characters stage generation could place (a character with a PNJ); a nest
// and an invasion hear turn ends only on a computer character, and a hideout opens only on
// an element that can be destroyed.
TEST_F(ContentLint, SpawnersSitWhereTheyWorkAndNameCharactersOfThePack) {
  struct Spawner {
    // The component that brings characters, and the component its template must also have for it
    // to work.
    const char* className;
    const char* host;
  };
  const Spawner spawners[] = {
      {"CharacterNest", "Character"}, {"CharacterInvasion", "Character"}, {"CharacterHideout", "DestroyableElement"}};
  int found = 0;
  for (const auto& file : pack.templates) {
    auto loaded = engine::Resources::loadTemplate(stem(file));
    if (!loaded) continue;
    for (const Spawner& spawner : spawners) {
      const json* record = loaded->component(spawner.className);
      if (!record) continue;
      ++found;
      // The host is looked for on the same template as the spawner, as both have to sit on one
      // object.
      EXPECT_TRUE(loaded->hasComponent(spawner.host)) << slashed(file) << ": a " << spawner.className << " needs a " << spawner.host;
      const auto ids = record->value("characterIds", std::vector<std::string>{});
      EXPECT_FALSE(ids.empty()) << slashed(file) << ": " << spawner.className << " brings nobody";
      for (const auto& id : ids) {
        const auto cut = id.find('_');
        // Turns an id into a path by capitalising the box: an id forest_X is cut at 6, giving "F"
        // + "orest", so Forest/Characters/forest_X. An id without an underscore gives null and
        // fails below with its name.
        auto character = cut == std::string::npos ? nullptr : engine::Resources::loadTemplate(
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])))) + id.substr(1, cut - 1) +
            "/Characters/" + id);
        ASSERT_TRUE(character) << slashed(file) << ": no character " << id;
        EXPECT_TRUE(character->hasComponent("Character") && character->hasComponent("PNJ")) << slashed(file) << ": " << id;
      }
    }
  }
  // Guards against a renamed class: if no template had a spawner, the loop would check nothing and
  // still pass.
  EXPECT_GT(found, 0);
}

// Registered classes no template can hold, each with its reason.
const std::map<std::string, std::string> kNotForTemplates = {
    {"Entity", "the event hub every board object has; templates carry it as an InGameEntity"},
    {"GoToGoal", "its target is a square of the running board; the rules that send a character somewhere add it"},
    {"Hero", "the run start makes the chosen character the hero by adding it"},
    {"BurnState", "a state the effects that set fire add at run time"},
    {"PoisonState", "a state the effects that poison add at run time"},
    {"RageState", "a state the rage effect adds at run time, once per rage"},
    {"ScrollRect", "the drag view of the home screen's pager, which the game does without"},
};

// Every "type" a record names, at any depth: components, and records inside their fields
// (a level's special scripts).
void collectTypes(const json& node, std::set<std::string>& out) {
  // Descends into every value, not just into children and components, so a type nested in a field
  // is found too. Strings, numbers and a discarded document match neither branch and end the walk.
  if (node.is_object()) {
    if (auto type = node.find("type"); type != node.end() && type->is_string()) out.insert(type->get<std::string>());
    for (const auto& [key, value] : node.items()) collectTypes(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) collectTypes(value, out);
  }
}

// The component classes the pack's templates and scenes name.
std::set<std::string> classesInUse(const Pack& pack) {
  // A set, because a class named by many templates needs to be counted as used just once.
  std::set<std::string> used;
  for (const auto& file : pack.templates) collectTypes(json::parse(std::ifstream(pack.root / file), nullptr, false), used);
  return used;
}

// A class no template names is behaviour the game never shows. (Each test runs in its own
// process, so the registry holds the game's classes only, not those of other tests.)
TEST_F(ContentLint, EveryComponentClassIsUsedByATemplate) {
  const std::set<std::string> used = classesInUse(pack);
  // Collects the names into one text so that a single failure lists them all.
  std::string unused;
  for (const auto& name : engine::ComponentRegistry::instance().names()) {
    if (used.count(name) || kNotForTemplates.count(name))
      continue;
    unused += " " + name;
  }
  EXPECT_TRUE(unused.empty()) << "registered classes no template uses:" << unused;
  // Keeps the exceptions honest: an entry fails when its class is no longer registered or when a
  // template starts to name it. Using such a class in a template therefore means taking it off the
  // list.
  for (const auto& [name, reason] : kNotForTemplates)
    EXPECT_TRUE(engine::ComponentRegistry::instance().contains(name) && !used.count(name)) << name << ": " << reason;
}

// Fields whose value is a key of the language files.
struct LanguageKeyField {
  // Matched against the type of a component record, as in the reference table, and field is a path
  // for collectValues.
  const char* className;
  const char* field;
};
const LanguageKeyField kLanguageKeyFields[] = {
    {"TranslateText", "langID"},  {"RichTextTranslateText", "langID"}, {"Boss", "bossNameId"},
    {"LockedElement", "lockedMessageId"}, {"Description", "descriptionId"},
};
// Effect classes name their description by the same field.
const char* const kEffectDescriptionField = "effectDescriptionId";

// Gathers the keys of the English file and checks the components of each object in the raw
// templates against them. Other languages are not read here.
TEST_F(ContentLint, TheContentNamesOnlyExistingLanguageKeys) {
  auto english = services::LangFile::read("en");
  ASSERT_TRUE(english);
  std::set<std::string> keys;
  for (const auto& entry : *english) keys.insert(entry.key);
  for (const auto& file : pack.templates) {
    json root = json::parse(std::ifstream(pack.root / file), nullptr, false);
    std::vector<const json*> objects;
    collectObjects(root, objects);
    for (const json* object : objects) {
      auto components = object->find("components");
      if (components == object->end() || !components->is_array()) continue;
      for (const auto& component : *components) {
        std::vector<std::string> values;
        const std::string type = component.value("type", "");
        for (const auto& ref : kLanguageKeyFields)
          if (type == ref.className) collectValues(component, ref.field, values);
        // Asked of every component whatever its class, so a new effect class is covered without a
        // row in the table. Components without the field add nothing.
        collectValues(component, kEffectDescriptionField, values);
        // An empty key is accepted as naming no text; a value that is not a string arrives as the
        // marker text and fails.
        for (const auto& key : values)
          EXPECT_TRUE(key.empty() || keys.count(key)) << slashed(file) << ": " << type << " names no text \"" << key << "\"";
      }
    }
  }
}

}  // namespace

// Loot templates: one kind each, a title in the language files, and the sprites they name; the
// carriers of the pack's characters start with loots that exist.
TEST_F(ContentLint, LootTemplatesHaveOneKindATitleAndExistingStarterLoots) {
  auto english = services::LangFile::read("en");
  ASSERT_TRUE(english);
  std::set<std::string> keys;
  for (const auto& entry : *english) keys.insert(entry.key);
  int loots = 0;
  for (const auto& file : pack.templates) {
    std::vector<std::string> parts;
    for (const auto& part : file) parts.push_back(part.string());
    if (parts.size() != 3 || (parts[1] != "Loots" && parts[1] != "Characters")) continue;
    // Each loot or character is instantiated in its own runtime, because the checks need live
    // components and not just records.
    engine::Runtime runtime;
    auto loaded = engine::Resources::loadTemplate(stem(file));
    ASSERT_TRUE(loaded) << slashed(file);
    engine::Object* copy = loaded->instantiate();
    if (parts[1] == "Loots") {
      ++loots;
      auto kinds = copy->getComponents<loot::Loot>();
      // Stops the test on any other count, as the icon check below reads the first entry.
      ASSERT_EQ(kinds.size(), 1u) << slashed(file) << ": a loot has exactly one kind";
      std::string id = copy->getComponent<world::InGameEntity>()->Id();
      // Language keys are lower case while ids are not: base_Ring would need the key
      // base_ring_title.
      std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_TRUE(keys.count(id + "_title")) << slashed(file) << ": no text \"" << id << "_title\"";
      if (!kinds[0]->specialIcon.empty()) {
        EXPECT_TRUE(pack.sprites.contains(kinds[0]->specialIcon)) << slashed(file) << ": no sprite for its icon";
      }
    }
    // Looks at every carrier on the copy; a template without one has an empty list and passes.
    for (auto* carrier : copy->getComponents<loot::LootCarrier>())
      for (const auto& starter : carrier->starterLoots) {
        std::string box = starter.lootId.substr(0, starter.lootId.find('_'));
        // Folders begin with a capital and ids do not, so a starter loot base_Ring is sought as
        // Base/Loots/base_Ring.json. The test for an empty box protects the access to its first
        // character.
        if (!box.empty()) box[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(box[0])));
        EXPECT_TRUE(engine::ContentFolder::find(box + "/Loots/" + starter.lootId + ".json"))
            << slashed(file) << ": no loot template \"" << starter.lootId << "\"";
      }
  }
  EXPECT_GT(loots, 0);
}

// Every stat modifier the game knows is worn by some loot of the pack.
TEST_F(ContentLint, EveryStatModifierSitsOnALoot) {
  // Starts with all the names and strikes off those found on a loot, so what is left at the end is
  // unused. The list is kept by hand: a new modifier class is checked once its name is added.
  std::set<std::string> unused{"ActionPointsPerTurnIncreaser", "HealthMaxIncreaser", "ManaMaxIncreaser",
                               "SpellCostModifier", "WeaponAccuracyIncreaser", "WeaponAccuracyDecreaser",
                               "LootsMaxIncreaser", "LootsMaxDecreaser", "AttackBonus", "AttackBonusAgainstBoss",
                               "MagicalAttackBonus", "RangedAttackBonus", "MeleeDamageMalus", "AttackBonusWhenInjured",
                               "PowerOfTrees", "DamageMultiplier", "IgnoreSurface", "ActiveNearElements"};
  for (const auto& file : pack.templates) {
    std::vector<std::string> parts;
    for (const auto& part : file) parts.push_back(part.string());
    if (parts.size() != 3 || parts[1] != "Loots") continue;
    auto loaded = engine::Resources::loadTemplate(stem(file));
    ASSERT_TRUE(loaded) << slashed(file);
    // erase returns the iterator after the removed entry, so the loop moves on itself in both
    // cases; advancing an erased iterator would be invalid.
    for (auto it = unused.begin(); it != unused.end();) it = loaded->hasComponent(*it) ? unused.erase(it) : std::next(it);
  }
  // The message is built only on failure, when the set is not empty, so reading its first entry is
  // valid. It names one modifier even if several are left.
  EXPECT_TRUE(unused.empty()) << "worn by no loot: " << *unused.begin();
}

// The loot screens read every loot's description and rune preview without a missing text.
TEST_F(ContentLint, LootDescriptionsFindTheirTexts) {
  for (const auto& file : pack.templates) {
    std::vector<std::string> parts;
    for (const auto& part : file) parts.push_back(part.string());
    if (parts.size() != 3 || parts[1] != "Loots") continue;
    engine::Runtime runtime;
    auto loaded = engine::Resources::loadTemplate(stem(file));
    ASSERT_TRUE(loaded) << slashed(file);
    auto* loot = loaded->instantiate()->getComponent<loot::Loot>();
    ASSERT_TRUE(loot) << slashed(file);
    // Capturing starts after the loot has been loaded and instantiated, so only what the two
    // description calls log is counted.
    engine::LogCapture log;
    EXPECT_FALSE(loot->Description().empty());
    // Called for its log output; the returned text is not looked at. Warnings count as failures
    // here, unlike in the tests that look for errors alone.
    loot->RunicDescription();
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0) << slashed(file);
  }
}
