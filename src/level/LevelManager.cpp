#include "level/LevelManager.h"

#include <cstddef>

namespace {

const std::shared_ptr<LevelCell>* FindCell(engine::Vector2Int id) {
  const auto line = LevelManager::Level.find(id.x);
  if (line == LevelManager::Level.end() || id.y < 0 || static_cast<std::size_t>(id.y) >= line->second.size()) {
    return nullptr;
  }
  return &line->second[static_cast<std::size_t>(id.y)];
}

}  // namespace

std::shared_ptr<LevelCell> LevelManager::GetCellById(engine::Vector2Int id) {
  const std::shared_ptr<LevelCell>* cell = FindCell(id);
  return cell && *cell ? *cell : std::make_shared<LevelCell>(id);
}

bool LevelManager::ContainsIndexInLevel(engine::Vector2Int id) { return FindCell(id) != nullptr; }
