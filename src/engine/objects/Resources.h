#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Template.h"

namespace engine {

// Templates of the content pack by path without extension ("Forest/Elements/forest_Tree"
// is content/Forest/Elements/forest_Tree.json). Lookups ignore case; loaded templates are
// cached until clearCache().
class Resources {
 public:
  // Null when there is none or it does not parse (logged).
  static std::shared_ptr<const Template> loadTemplate(const std::string& path);
  // Every template directly in the folder, sorted by file name with a byte-wise comparison,
  // so the order is the same on every machine.
  static std::vector<std::shared_ptr<const Template>> loadTemplates(const std::string& folder);
  // File names (with their extension) directly in a content folder, sorted byte-wise.
  static std::vector<std::string> listFolder(const std::string& folder, const std::string& extension);
  static void clearCache();
};

}  // namespace engine
