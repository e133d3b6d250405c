#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/resources/Template.h"

namespace engine {

// Everything loadable by resource path. Paths are exact ("Location/BaseSimple").
class Resources {
 public:
  // Registering a path twice is a programming error: the first registration stays and false is returned.
  bool AddTemplate(std::string path, Template source);
  const Template* FindTemplate(std::string_view path) const;

  bool AddText(std::string path, std::string text);
  const std::string* FindText(std::string_view path) const;

 private:
  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
