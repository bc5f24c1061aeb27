#pragma once
#include <optional>
#include <string>

namespace services {

// The classes a save file may hold.
enum class SaveClass { SaveData, StringList };

// How a class named in a save file is found: by its name alone, whatever library name or
// version the file gives, so files from other versions of the game still read. Only our
// two record classes are known; anything else is refused, never looked up.
class AllowAllAssemblyVersionsDeserializationBinder {
 public:
  static std::optional<SaveClass> BindToType(const std::string& libraryName,
                                             const std::string& className);
};

}  // namespace services
