/*
 * Keeps one table of texts for the chosen language and answers lookups from it. The first Str call
 * loads the table through LangFile; the plural forms only choose a key, and the forms with
 * variables fill in the text after the lookup. The table is static and shared by all callers, and
 * Unload returns it to the unloaded state.
 */
#include "services/Lang.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "services/LangFile.h"

namespace services {

namespace {
// Nothing reads it back; it records which language was last loaded.
void writeLanguagePreference(const std::string& code) { engine::Preferences::setString("lang", code); }

// With {"3", "10"}, "%1 of %2" becomes "3 of 10". Values are numbered from 1 in the text but from
// 0 in the vector.
std::string substitute(std::string text, const std::vector<std::string>& variables) {
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const std::string marker = "%" + std::to_string(i + 1);
    // The search resumes after the inserted value, so a value that contains its own marker cannot
    // make the loop run forever.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + variables[i].size())) {
      text.replace(at, marker.size(), variables[i]);
    }
  }
  return text;
}

std::string pluralKey(const std::string& name, int value) {
  return value > 1 ? name + "_s" : name;
}
}  // namespace

std::string Lang::LanguageCode() {
  return engine::DeviceLanguage::code() == "fr" ? "fr" : "en";
}

void Lang::SetLanguage(const std::string& language) {
  writeLanguagePreference(language);
  // The table exists before the file is read. If reading fails it stays present but empty, so Str
  // can search it and does not try to load again on every lookup.
  strings.emplace();
  auto entries = LangFile::read(language);
  if (!entries) return;
  for (auto& entry : *entries) {
    // The key is copied and only the text is moved, since the message below still needs the key.
    // emplace leaves an existing entry untouched.
    if (!strings->emplace(entry.key, std::move(entry.text)).second)
      engine::Log::error("Language key given twice in " + LangFile::path(language) +
                         ", the first is kept: " + entry.key);
  }
}

std::string Lang::Str(const std::string& name) {
  if (!strings) SetLanguage(LanguageCode());
  auto found = strings->find(name);
  if (found == strings->end()) {
    engine::Log::error("The specified string does not exist: " + name);
    return name;
  }
  return found->second;
}

std::string Lang::Str(const std::string& name, const std::vector<std::string>& variables) {
  return substitute(Str(name), variables);
}

std::string Lang::StrPlural(const std::string& name, int value) {
  return Str(pluralKey(name, value));
}

std::string Lang::StrPlural(const std::string& name, const std::vector<std::string>& variables,
                            int value) {
  return Str(pluralKey(name, value), variables);
}

void Lang::Unload() { strings.reset(); }

}  // namespace services
