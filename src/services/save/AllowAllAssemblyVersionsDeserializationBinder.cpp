#include "services/save/AllowAllAssemblyVersionsDeserializationBinder.h"

#include "services/save/NrbfFormat.h"

namespace services {

namespace {

// The list of strings of the base library, whatever version, culture and key follow the
// library's simple name.
bool isStringList(const std::string& className) {
  const std::string prefix = nrbf::stringListPrefix;
  const std::string suffix = nrbf::stringListSuffix;
  if (className.size() < prefix.size() + suffix.size()) return false;
  if (className.compare(0, prefix.size(), prefix) != 0) return false;
  if (className.compare(className.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  std::string library =
      className.substr(prefix.size(), className.size() - prefix.size() - suffix.size());
  return library.substr(0, library.find(',')) == "mscorlib";
}

}  // namespace

std::optional<SaveClass> AllowAllAssemblyVersionsDeserializationBinder::BindToType(
    const std::string& /*libraryName*/, const std::string& className) {
  if (className == nrbf::saveDataClass) return SaveClass::SaveData;
  if (isStringList(className)) return SaveClass::StringList;
  return std::nullopt;
}

}  // namespace services
