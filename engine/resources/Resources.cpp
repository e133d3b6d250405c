#include "engine/resources/Resources.h"

namespace engine {

bool Resources::AddTemplate(std::string path, Template source) {
  return templates_.emplace(std::move(path), std::move(source)).second;
}

const Template* Resources::FindTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

bool Resources::AddText(std::string path, std::string text) {
  return texts_.emplace(std::move(path), std::move(text)).second;
}

const std::string* Resources::FindText(std::string_view path) const {
  auto it = texts_.find(path);
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace engine
