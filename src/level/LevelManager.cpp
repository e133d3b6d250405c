/*
 * Turns the shared level store into visible tables and keeps both in step with events. Waking
 * resolves the location's templates into members, which the environment and the views are then
 * built from. Views circulate: a cell's kind picks an idle queue or a template, the view sits in a
 * slot under its line key, and it later returns to the queue of its kind. Event handlers find the
 * cell by id, change it, and reach its view through that same key and slot, so a cell whose line
 * is not shown changes without a picture.
 */
#include "level/LevelManager.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include <fmt/format.h>

#include "core/GEMP.h"
#include "core/GameFlags.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/SpareNodes.h"
#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelCellView.h"
#include "level/LevelGenerator.h"

namespace {

constexpr ::TableType kAllTableTypes[] = {
    TableType::InfoWindow, TableType::Empty, TableType::Simple,      TableType::Slider,
    TableType::Buf1,       TableType::Buf2,  TableType::Buf3,        TableType::Buf4,
    TableType::Money,      TableType::Destroyable, TableType::Trap,
};

void LogError(const std::string& text) {
  LogSystem::Log("LevelManager: " + text, LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
}

// The sign of y is tested before the cast, because a negative number cast to size_t would become a
// huge index. In a line of 5 cells, y = 4 finds the last one and y = 5 gives null. The pointer
// leads into the line's vector, so use it before the store changes.
const std::shared_ptr<LevelCell>* FindCell(engine::Vector2Int id) {
  const auto line = LevelManager::Level().find(id.x);
  if (line == LevelManager::Level().end() || id.y < 0 || static_cast<std::size_t>(id.y) >= line->second.size()) {
    return nullptr;
  }
  return &line->second[static_cast<std::size_t>(id.y)];
}

// Messages name cells by record; a scripted emit may still send a bare cell id.
std::optional<engine::Vector2Int> CellIdOf(const Payload& data) {
  if (const auto* occupy = data.Record<OccupyCell_Message>()) return occupy->CellId;
  if (const auto* leave = data.Record<DeOccupyCell_Message>()) return leave->CellId;
  if (data.Is<engine::Vector2Int>()) return data.As<engine::Vector2Int>();
  return std::nullopt;
}

}  // namespace

std::shared_ptr<LevelCell> LevelManager::GetCellById(engine::Vector2Int id) {
  const std::shared_ptr<LevelCell>* cell = FindCell(id);
  return cell && *cell ? *cell : std::make_shared<LevelCell>(id);
}

bool LevelManager::ContainsIndexInLevel(engine::Vector2Int id) { return FindCell(id) != nullptr; }

void LevelManager::Awake() {
  subscription_.Subscribe(&Listener());
  // Templates must be resolved before the environment is built, since Spawn makes nothing from a
  // null template.
  PrefabAndPoolInitialization(DataManager::PlayerData().CurrentLocation);
  InstantiateEnvironment();
}

void LevelManager::OnDestroy() { Dispose(); }

void LevelManager::Dispose() { subscription_.Cancel(); }

// Only idle views are dropped here. Views still in slots keep their kind in _madeFor and would
// later join the new location's pools, so a change of location has to destroy them before calling
// this.
void LevelManager::PrefabAndPoolInitialization(const Location& location) {
  EmptyPools();
  _objectsPrefab.clear();
  const std::string& prefix = location.PrefabNamePrefix;
  for (const PrefabsData& entry : PrefabData) {
    // The first entry whose template was found wins. An entry with a missing template leaves no
    // mark in the map, so a later entry for the same kind can still fill the place.
    if (_objectsPrefab.contains(entry.Type)) {
      LogError(fmt::format("table kind {} is listed twice", static_cast<int>(entry.Type)));
      continue;
    }
    if (const engine::Template* source = LocationTemplate(prefix, entry.Prefab)) _objectsPrefab[entry.Type] = source;
  }
  scene().renderSettings().fogColor = location.FogColor;
  _waterTemplate = LocationTemplate(prefix, WaterObjectPrefab);
  _backgroundTemplate = LocationTemplate(prefix, BackgroundPrefab);
  _fogTemplate = LocationTemplate(prefix, FogBackgroundPrefab);
  _finishTemplate = LocationTemplate(prefix, FinishLevelPrefab);
}

// The pooled views of the old location could never be taken again, so they go with the pools.
void LevelManager::EmptyPools() {
  for (auto& [kind, queue] : _objectsPool) {
    for (LevelCellView* view : queue) {
      _madeFor.erase(view);
      scene().Destroy(&view->gameObject());
    }
  }
  _objectsPool.clear();
  // Indexing alone creates the empty queue, so each listed kind has one from the start.
  for (::TableType kind : kAllTableTypes) _objectsPool[kind];
}

const engine::Template* LevelManager::LocationTemplate(const std::string& prefix, const std::string& name) const {
  const std::string path = "Location/" + prefix + name;
  const engine::Template* source = scene().resources().FindTemplate(path);
  if (!source) LogError("no template at \"" + path + "\"");
  return source;
}

engine::GameObject* LevelManager::Spawn(const engine::Template* source, engine::Vector3 localPosition) {
  if (!source) return nullptr;
  engine::GameObject* object = scene().Instantiate(*source, &gameObject());
  object->transform().localPosition = localPosition;
  return object;
}

void LevelManager::InstantiateEnvironment() {
  for (int k = 0; k < _waterObjectCount; ++k) {
    // With two tiles of 216, the water starts at z = 0 and z = 216 from the start position.
    const engine::Vector3 at = _waterObjectStartPosition + engine::Vector3{0, 0, _waterObjectSize * k};
    if (engine::GameObject* water = Spawn(_waterTemplate, at)) _waterObjects.push_back(water);
  }
  const float offset = static_cast<float>(DataManager::BaseData().BackgroundObjectsOffset);
  for (int p = 0; p < _backgroundObjectsCount; ++p) {
    const float z = _waterObjectSize * p;
    // Left is pushed before right at each step, giving z = 0, 0, 216, 216, 432, 432 in the queue.
    // Code that moves scenery later relies on even places being left and odd places being right.
    for (float x : {kScenerySideLeft - offset, kScenerySideRight + offset}) {
      if (engine::GameObject* scenery = Spawn(_backgroundTemplate, {x, 0, z})) _backgroundObjectsQueue.push_back(scenery);
    }
  }
  _fogBackgroundObject = Spawn(_fogTemplate, _waterObjectStartPosition);
}

// The containers are emptied along with the objects, so InstantiateEnvironment can fill them again
// without dead pointers in front. The finish object is not touched here; ReplaceFinishObject
// handles it.
void LevelManager::DestroyEnvironment() {
  for (engine::GameObject* water : _waterObjects) scene().Destroy(water);
  _waterObjects.clear();
  for (engine::GameObject* scenery : _backgroundObjectsQueue) scene().Destroy(scenery);
  _backgroundObjectsQueue.clear();
  if (_fogBackgroundObject) scene().Destroy(_fogBackgroundObject);
  _fogBackgroundObject = nullptr;
}

// Takes the view that has been idle longest and instantiates a new one only when the queue is
// empty. A new view is entered in _madeFor once; a reused one still has its entry from then.
LevelCellView* LevelManager::GetGameObjectOfType(::TableType kind) {
  LevelCellView* view = nullptr;
  pool_detail::IdleQueue<LevelCellView>& queue = _objectsPool[kind];
  if (queue.empty()) {
    const auto source = _objectsPrefab.find(kind);
    if (source == _objectsPrefab.end()) {
      LogError(fmt::format("no template for table kind {}", static_cast<int>(kind)));
      return nullptr;
    }
    engine::GameObject* object = scene().Instantiate(*source->second, &gameObject());
    view = object->GetComponent<LevelCellView>();
    if (!view) {
      LogError("template \"" + source->second->name + "\" has no table view");
      // Without a view component nothing could track this object, so it is destroyed rather than
      // left in the scene.
      scene().Destroy(object);
      return nullptr;
    }
    _madeFor[view] = kind;
  } else {
    view = queue.front();
    queue.pop_front();
    view->gameObject().SetActive(true);
  }
  // A reused view may still wear the colour of a character from its former cell, so debug mode
  // resets it to the normal look.
  if (GameFlags::DebugMode()) Paint(view, 2);
  return view;
}

// Goes by TableTypeForPool and not TableType, because collapses and taken items overwrite
// TableType during play.
LevelCellView* LevelManager::PlaceView(const LevelCell& cell) {
  LevelCellView* view = GetGameObjectOfType(cell.TableTypeForPool);
  if (view) view->transform().localPosition = cell.WorldCoordinate;
  return view;
}

// A view goes back to the queue of the kind it was made for, whatever its table became since.
void LevelManager::ReturnToPool(LevelCellView* view) {
  const auto kind = _madeFor.find(view);
  if (kind == _madeFor.end()) return;
  _objectsPool[kind->second].push_back(view);
  view->gameObject().SetActive(false);
}

// The slots are cleared without returning their views, so those must be pooled or destroyed
// beforehand. All work happens before the single wait, and the level reference is not used after
// it.
engine::Routine LevelManager::InstantiateLevel(const LevelMap* level) {
  const LevelMap& lines = level ? *level : Level();
  _instancedObjects.clear();
  // The first line sets the width for all. With a width of 5, a line of 3 cells leaves slots 3 and
  // 4 null, and a line of 6 shows only its first 5.
  const std::size_t width = lines.empty() ? 0 : lines.begin()->second.size();
  for (const auto& [key, line] : lines) {
    std::vector<LevelCellView*>& slots = _instancedObjects[key];
    slots.assign(width, nullptr);
    for (std::size_t j = 0; j < std::min(width, line.size()); ++j) {
      if (line[j]->TableTypeForPool != TableType::Empty) slots[j] = PlaceView(*line[j]);
    }
  }
  co_await engine::NextFrame{};
}

void LevelManager::MoveAllInstancedGameObjectsToPool(const LevelMap*) {
  for (auto& [key, slots] : _instancedObjects) {
    // Taken by reference so the slot itself becomes null; otherwise a second call would queue the
    // same view twice.
    for (LevelCellView*& view : slots) {
      if (view) ReturnToPool(view);
      view = nullptr;
    }
  }
}

void LevelManager::DestroyAllInstacedObjects() {
  for (auto& [key, slots] : _instancedObjects) {
    for (LevelCellView* view : slots) {
      if (!view) continue;
      // The kind record goes with the view, so _madeFor holds no pointer to a destroyed one.
      _madeFor.erase(view);
      scene().Destroy(&view->gameObject());
    }
  }
  _instancedObjects.clear();
}

// Half a line distance beyond the last line, in the middle column: 5 elements give column 2, and
// so do 4. Both halves are integer divisions. FinishLine and ElementsInLine must already hold the
// new level's values.
engine::Vector3 LevelManager::FinishLevelPosition() const {
  const int halfLine = DataManager::BaseData().DistanceBetweenTable / 2;
  return LevelGenerator::ConvertIndexToVector3(FinishLine() - 1, ElementsInLine() / 2, 0) +
         engine::Vector3{0, 0, static_cast<float>(halfLine)};
}

void LevelManager::ReplaceFinishObject() {
  if (_finishLevel) scene().Destroy(_finishLevel);
  _finishLevel = Spawn(_finishTemplate, {});
  // The position is computed for the field, not relative to this manager's object, so it is set
  // apart from Spawn's local position.
  if (_finishLevel) _finishLevel->transform().SetPosition(FinishLevelPosition());
}

LevelCellView* LevelManager::ShownView(engine::Vector2Int id) const {
  const auto line = _instancedObjects.find(id.x);
  if (line == _instancedObjects.end() || id.y < 0 || static_cast<std::size_t>(id.y) >= line->second.size()) {
    return nullptr;
  }
  return line->second[static_cast<std::size_t>(id.y)];
}

// A missing view or a material index past the list is skipped, so callers can pass the result of
// ShownView unchecked.
void LevelManager::Paint(LevelCellView* view, std::size_t material) const {
  if (!view || material >= materials.size()) return;
  for (engine::MeshRenderer* renderer : view->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->SetSharedMaterial(materials[material]);
  }
}

void LevelManager::OccupyCell(const Payload& data) {
  const auto* message = data.Record<OccupyCell_Message>();
  if (!message || !ContainsIndexInLevel(message->CellId)) return;
  // The reference stays valid after the temporary pointer is gone because the store also holds the
  // cell.
  LevelCell& cell = *GetCellById(message->CellId);
  if (GameFlags::DebugMode() && cell.TableType != TableType::Empty) {
    Paint(ShownView(cell.Id), message->CaharacterId == -1 ? 0 : 1);
  }
  // Zero marks a free cell. The character already there keeps it, and the newcomer is only logged.
  if (cell.CharacterId != 0) {
    const std::string text =
        fmt::format("Already occupied cell with index: {0} occupied by char with id: {1}, sended new character: {2}",
                    fmt::format("({}, {})", cell.Id.x, cell.Id.y), cell.CharacterId, message->CaharacterId);
    LogSystem::Log(text, LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  cell.CharacterId = message->CaharacterId;
}

// Frees the cell whoever holds it; the sender's character is not compared with the occupant.
void LevelManager::DeOccupyCell(const Payload& data) {
  const auto id = CellIdOf(data);
  if (!id || !ContainsIndexInLevel(*id)) return;
  LevelCell& cell = *GetCellById(*id);
  cell.CharacterId = 0;
  if (GameFlags::DebugMode() && cell.TableType != TableType::Empty) Paint(ShownView(cell.Id), 2);
}

void LevelManager::SetDestroyTableTimer(const Payload& data) {
  const auto id = CellIdOf(data);
  if (!id || !ContainsIndexInLevel(*id)) return;
  std::shared_ptr<LevelCell> cell = GetCellById(*id);
  // Timers are keyed by the cell object, not its id. A second request while one runs is ignored,
  // so it neither restarts nor shortens the wait.
  if (_destroTimers.contains(cell)) return;
  const LevelData& level = DataManager::CurrentLevelData();
  const auto zone = level.UnsafeZoneDictionary.find(cell->TableTypeForPool);
  if (zone == level.UnsafeZoneDictionary.end()) {
    LogError(fmt::format("no unsafe zone for table kind {}", static_cast<int>(cell->TableTypeForPool)));
    return;
  }
  // Started before it is remembered, so the routine's first wait is what a start runs up to.
  const engine::RoutineHandle timer = StartRoutine(CollapseTable(cell, zone->second.DestructionTime));
  spare_nodes::Set(_destroTimers, cell, timer);
}

bool LevelManager::IsCollapseTimerRunning(const std::shared_ptr<LevelCell>& cell) const {
  return _destroTimers.contains(cell);
}

// The cell is taken by value so it outlives both waits even if its line leaves the store. With a
// DestructionTime of 2, the table empties after 2 seconds and TableDestroyed follows at about 2.5.
engine::Routine LevelManager::CollapseTable(std::shared_ptr<LevelCell> cell, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  cell->TableType = TableType::Empty;
  // A line recycled meanwhile shows other tables now: only a view still under the cell's line is its own.
  if (LevelCellView* view = ShownView(cell->Id)) view->Destroy();
  // Removed before the linger, so the timer no longer counts as running when the event goes out.
  spare_nodes::Erase(_destroTimers, cell);
  co_await engine::WaitForSeconds{kTimerCollapseLinger};
  GEMP::Emit(EventType::CharacterManager::TableDestroyed, cell.get());
}

void LevelManager::BuffReceive(const Payload& data) { TakeItem(data); }

void LevelManager::ItemConsumed(const Payload& data) { TakeItem(data); }

// Accepts a pair whose second part is the cell, or the cell alone. Only TableType becomes Simple;
// TableTypeForPool keeps the generated kind.
void LevelManager::TakeItem(const Payload& data) {
  LevelCell* cell = data.Pair<PayloadObject, LevelCell>().second;
  if (!cell) cell = data.Object<LevelCell>();
  if (!cell) return;
  cell->TableType = TableType::Simple;
  if (LevelCellView* view = ShownView(cell->Id)) view->ConsumeBuff();
}

void LevelManager::Destroy(const Payload&) { scene().Destroy(&gameObject()); }

// Counts idle views only, and looks the kind up with find so that asking never adds a queue.
std::size_t LevelManager::pooledCount(::TableType kind) const {
  const auto queue = _objectsPool.find(kind);
  return queue == _objectsPool.end() ? 0 : queue->second.size();
}
