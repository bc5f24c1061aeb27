#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/objects/TemplateNode.h"

namespace engine {

// Reads a template's JSON tree once into the form its copies are made from, checking the type
// of every value it reads. Each problem is logged with the file and the JSON pointer; a value
// of the wrong JSON type also makes the template ill-typed.
class TemplateCompiler {
 public:
  explicit TemplateCompiler(std::string source) : source_(std::move(source)) {}

  TemplateNode compile(const nlohmann::json& root);
  bool wellTyped() const { return wellTyped_; }

 private:
  TemplateNode compileNode(const nlohmann::json& record, const std::string& pointer);
  nlohmann::json expand(const nlohmann::json& record, const std::string& pointer);
  // The array under the key; null when there is none or it is not an array (a type error).
  const nlohmann::json* list(const nlohmann::json& node, const char* key, const std::string& pointer);
  TemplateComponent compileComponent(const nlohmann::json& record, const std::string& pointer);
  template <class V>
  void read(const nlohmann::json& node, const char* key, V& out, const std::string& pointer);

  void error(const std::string& pointer, const std::string& message) const;
  void typeError(const std::string& pointer, const std::string& message);

  std::string source_;
  bool wellTyped_ = true;
};

}  // namespace engine
