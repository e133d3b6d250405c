#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/PayloadObject.h"
#include "data/TableType.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

// One position of the field. Cells have reference identity: the store, the level managers and
// the dice share one object per position, so they are held by std::shared_ptr (see LevelMap).
class LevelCell : public PayloadObject {
 public:
  LevelCell() = default;
  // An empty, free position; its world coordinate comes from the current cell spacing.
  explicit LevelCell(engine::Vector2Int id);
  LevelCell(engine::Vector2Int id, ::TableType kind);
  // Inline: the generator makes two cells a table per line with it.
  LevelCell(engine::Vector2Int id, ::TableType kind, engine::Vector3 worldCoordinate)
      : Id(id), WorldCoordinate(worldCoordinate), TableType(kind), TableTypeForPool(kind) {}

  // Simple ... Money; the unsigned compare keeps Empty and InfoWindow out.
  bool IsCellSafe() const { return static_cast<std::uint32_t>(TableType) < 7u; }
  // Buf1 ... Buf4.
  bool IsBuffOnCell() const { return static_cast<std::uint32_t>(static_cast<std::int32_t>(TableType) - 2) < 4u; }

  // {"Id":[x,y],"TableType":k}
  nlohmann::json ToJson() const override;

  engine::Vector2Int Id;  // (line, index in line); never changed after construction
  engine::Vector3 WorldCoordinate;
  std::int32_t CharacterId = 0;  // 0: free
  ::TableType TableType = ::TableType::Empty;
  std::int32_t CellCost = 0;  // the path finder's, on its own copies
  ::TableType TableTypeForPool = ::TableType::Empty;  // the kind it was generated with
  std::int32_t SliderCellCount = 0;  // on a run's first cell: slider cells still to come
  bool Blocked = false;
};

// One line of the store: every entry holds a cell, Empty where there is no table.
using LevelLine = std::vector<std::shared_ptr<LevelCell>>;
// Line index -> that line's cells.
using LevelMap = std::map<int, LevelLine>;
