/*
 * Turns a payload into JSON by switching on its kind; objects and records supply their own form.
 */
#include "core/Payload.h"

#include <nlohmann/json.hpp>

#include "core/JsonFloat.h"

namespace {

nlohmann::json CellJson(engine::Vector2Int cell) { return nlohmann::json::array({cell.x, cell.y}); }

// A null pointer becomes JSON null, so a pair always keeps both its slots.
nlohmann::json ObjectJson(const PayloadObject* object) { return object ? object->ToJson() : nlohmann::json(); }

}  // namespace

nlohmann::json Payload::ToJson() const {
  // GetKind casts the variant's index, so the std::get calls match only while Kind lists its
  // values in the order of the variant's alternatives.
  switch (GetKind()) {
    case Kind::None: return nullptr;
    case Kind::Bool: return std::get<bool>(value_);
    case Kind::Int: return std::get<int>(value_);
    case Kind::Float: return JsonFloat(std::get<float>(value_));
    case Kind::Cell: return CellJson(std::get<engine::Vector2Int>(value_));
    case Kind::CellAndCharacter: {
      const auto& [cell, characterId] = std::get<CellAndCharacter>(value_);
      // Cell (2, 5) with id 7 becomes [[2,5],7].
      return nlohmann::json::array({CellJson(cell), characterId});
    }
    case Kind::Object: return ObjectJson(std::get<PayloadObject*>(value_));
    case Kind::ObjectPair: {
      const auto& pair = std::get<ObjectPair>(value_);
      return nlohmann::json::array({ObjectJson(pair.first), ObjectJson(pair.second)});
    }
    // record_ is not null here: that is what makes GetKind report Record.
    case Kind::Record: return record_->ToJson();
  }
  return nullptr;
}
