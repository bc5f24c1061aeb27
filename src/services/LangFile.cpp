/*
 * Reads a language's XML file from the content folder and turns it into a list of keys and texts.
 * read fetches the file and hands its text to parse, which checks the XML, finds the element named
 * by the code and collects its child elements. Each failure is logged and gives nullopt, while a
 * language element without children gives an empty list.
 */
#include "services/LangFile.h"

#include <pugixml.hpp>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"

namespace services {

namespace {
// The text of an entry with any markup inside it flattened away.
std::string innerText(const pugi::xml_node& entry) {
  // traverse visits all descendants in document order, so "a <b>big</b> c" gives "a big c".
  struct Collector : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        text += node.value();
      // Returning false would stop the walk and cut the text short.
      return true;
    }
  } collector;
  // traverse is not a const method, so it needs a copy; an xml_node is only a light handle to the
  // same node.
  pugi::xml_node node = entry;
  node.traverse(collector);
  return collector.text;
}

void logMissingLanguage(const std::string& code) {
  engine::Log::error("The specified language does not exist: " + code);
}
}  // namespace

std::string LangFile::path(const std::string& code) { return "Lang/" + code + ".xml"; }

std::optional<std::vector<LangEntry>> LangFile::read(const std::string& code) {
  auto xml = engine::ContentFolder::readText(path(code));
  if (!xml) {
    logMissingLanguage(code);
    return std::nullopt;
  }
  return parse(*xml, code, path(code));
}

std::optional<std::vector<LangEntry>> LangFile::parse(const std::string& xml,
                                                      const std::string& code,
                                                      const std::string& source) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    engine::Log::error("Damaged language file " + source + ": " + parsed.description() +
                       " at byte " + std::to_string(parsed.offset));
    logMissingLanguage(code);
    return std::nullopt;
  }
  // child gives a null handle when nothing matches, which the next test catches. The entries below
  // copy names and texts into strings, because the document and its memory end with this function.
  pugi::xml_node language = document.document_element().child(code.c_str());
  if (!language) {
    logMissingLanguage(code);
    return std::nullopt;
  }
  std::vector<LangEntry> entries;
  // Only elements are entries; comments and stray text between them are not.
  for (pugi::xml_node entry : language.children())
    if (entry.type() == pugi::node_element) entries.push_back({entry.name(), innerText(entry)});
  return entries;
}

}  // namespace services
