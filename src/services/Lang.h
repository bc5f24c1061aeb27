#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace services {

// The texts of the current language by key, loaded on the first lookup and kept for the
// whole launch. A missing key is logged and shown as the key itself.
class Lang {
 public:
  // "fr" on a French device, "en" otherwise.
  static std::string LanguageCode();
  // Records the language in the preferences and loads its file into a fresh table; a file
  // that cannot be used leaves the table empty, so every lookup shows its key.
  static void SetLanguage(const std::string& language);

  static std::string Str(const std::string& name);
  // "%1", "%2"... replaced by the values in turn, every occurrence, textually and in order.
  static std::string Str(const std::string& name, const std::vector<std::string>& variables);
  // The "_s" key when value is above 1, the key itself for 0 and 1.
  static std::string StrPlural(const std::string& name, int value);
  static std::string StrPlural(const std::string& name, const std::vector<std::string>& variables,
                               int value);

  // Forgets the table, so the next lookup loads the device's language again (tests).
  static void Unload();

 private:
  static inline std::optional<std::unordered_map<std::string, std::string>> strings;
};

}  // namespace services
