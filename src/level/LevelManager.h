#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BusSubscription.h"
#include "core/GameSession.h"
#include "core/IEventBase.h"
#include "core/Pool.h"
#include "data/TableType.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "level/LevelCell.h"

class LevelCellView;
class Payload;
struct Location;

namespace engine {
class GameObject;
class Material;
struct Template;
}  // namespace engine

// Makes the level store visible and keeps it in step with play: one pooled view per shown table,
// the water, scenery, fog and finish around the field, and the cell changes that follow from
// events. The game, tutorial and preview managers derive from it and bind its handlers.
class LevelManager : public engine::Component {
 public:
  struct PrefabsData {
    ::TableType Type = ::TableType::Simple;
    std::string Prefab;  // template name, looked up under the location's prefix
  };

  static constexpr int _waterObjectCount = 2;
  static constexpr int _backgroundObjectsCount = 3;  // pairs
  static constexpr float _waterObjectSize = 216;
  static constexpr float kScenerySideLeft = 9;
  static constexpr float kScenerySideRight = 39;
  static constexpr float kTimerCollapseLinger = 0.5f;

  // Set by the scene: every kind the generator places needs an entry.
  std::vector<PrefabsData> PrefabData;
  std::string WaterObjectPrefab = "Water";
  std::string BackgroundPrefab = "Background";
  std::string FogBackgroundPrefab = "FogBackground";
  std::string FinishLevelPrefab = "Finish";
  // Debug colours: [0] the player's table, [1] a bot's, [2] the normal look.
  std::vector<std::shared_ptr<engine::Material>> materials;

  // The running game's level, shared by every manager.
  struct State {
    // Lines MinIndexInLevel ... MaxIndexInLevel of the running level. Cells are shared, so a die
    // or a timer that still holds a cell after its line was recycled keeps a valid object.
    LevelMap Level;
    int MinIndexInLevel = 0;
    int MaxIndexInLevel = 0;
    int ElementsInLine = 0;  // cells in the first line, recorded when a level is built
    int FinishLine = 0;
    // The shown window: the oldest shown line and the key the next generated line is shown under.
    int _minIndexInInstancedObjects = 0;
    int _maxIndexInInstancedObjects = 0;
  };
  static State& state() { return GameSession::Get<State>(); }
  static LevelMap& Level() { return state().Level; }
  static int& MinIndexInLevel() { return state().MinIndexInLevel; }
  static int& MaxIndexInLevel() { return state().MaxIndexInLevel; }
  static int& ElementsInLine() { return state().ElementsInLine; }
  static int& FinishLine() { return state().FinishLine; }
  static int& _minIndexInInstancedObjects() { return state()._minIndexInInstancedObjects; }
  static int& _maxIndexInInstancedObjects() { return state()._maxIndexInInstancedObjects; }

  // The stored cell, or a fresh Empty cell with that id that is not added to the store: callers
  // treat any position outside the store as water.
  static std::shared_ptr<LevelCell> GetCellById(engine::Vector2Int id);
  static bool ContainsIndexInLevel(engine::Vector2Int id);

  // Shows every line of `level` (the shared store when null), then lingers one frame.
  engine::Routine InstantiateLevel(const LevelMap* level);
  // A ready, active view of that kind; null (with an error logged) when the kind has no template.
  LevelCellView* GetGameObjectOfType(::TableType kind);
  void MoveAllInstancedGameObjectsToPool(const LevelMap* level);
  void DestroyAllInstacedObjects();
  void InstantiateEnvironment();
  void DestroyEnvironment();
  void PrefabAndPoolInitialization(const Location& location);
  engine::Vector3 FinishLevelPosition() const;

  void OccupyCell(const Payload& data);
  void DeOccupyCell(const Payload& data);
  void SetDestroyTableTimer(const Payload& data);
  void BuffReceive(const Payload& data);
  void ItemConsumed(const Payload& data);
  void Destroy(const Payload& data);
  // Leaves the bus; the concrete managers answer IDisposable with it.
  void Dispose();

  const std::map<int, std::vector<LevelCellView*>>& instancedObjects() const { return _instancedObjects; }
  std::size_t pooledCount(::TableType kind) const;
  const std::deque<engine::GameObject*>& waterObjects() const { return _waterObjects; }
  const std::deque<engine::GameObject*>& backgroundObjects() const { return _backgroundObjectsQueue; }
  engine::GameObject* fogBackgroundObject() const { return _fogBackgroundObject; }
  engine::GameObject* finishLevel() const { return _finishLevel; }
  bool IsCollapseTimerRunning(const std::shared_ptr<LevelCell>& cell) const;

 protected:
  // The concrete manager registers its own interfaces with the bus.
  virtual IEventBase& Listener() = 0;

  void Awake() override;
  void OnDestroy() override;

  // The view showing a cell, when its line is shown and the slot holds one.
  LevelCellView* ShownView(engine::Vector2Int id) const;
  LevelCellView* PlaceView(const LevelCell& cell);
  void ReturnToPool(LevelCellView* view);
  void ReplaceFinishObject();
  void ForgetCollapseTimers() { _destroTimers.clear(); }

  std::map<int, std::vector<LevelCellView*>> _instancedObjects;
  std::map<::TableType, pool_detail::IdleQueue<LevelCellView>> _objectsPool;
  std::map<::TableType, const engine::Template*> _objectsPrefab;
  std::deque<engine::GameObject*> _waterObjects;
  std::deque<engine::GameObject*> _backgroundObjectsQueue;
  engine::GameObject* _fogBackgroundObject = nullptr;
  engine::GameObject* _finishLevel = nullptr;
  engine::Vector3 _waterObjectStartPosition{0, 0.25f, 0};
  bool _levelInstanced = false;

 private:
  engine::Routine CollapseTable(std::shared_ptr<LevelCell> cell, float seconds);
  void TakeItem(const Payload& data);
  void Paint(LevelCellView* view, std::size_t material) const;
  void EmptyPools();
  const engine::Template* LocationTemplate(const std::string& prefix, const std::string& name) const;
  engine::GameObject* Spawn(const engine::Template* source, engine::Vector3 localPosition);

  std::map<std::shared_ptr<LevelCell>, engine::RoutineHandle> _destroTimers;
  std::map<LevelCellView*, ::TableType> _madeFor;
  const engine::Template* _waterTemplate = nullptr;
  const engine::Template* _backgroundTemplate = nullptr;
  const engine::Template* _fogTemplate = nullptr;
  const engine::Template* _finishTemplate = nullptr;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
