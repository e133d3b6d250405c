#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <variant>

#include "core/PayloadObject.h"
#include "core/RecordAllocator.h"
#include "core/messages/Message.h"
#include "engine/math/Vector2Int.h"

// The one untyped value an emission carries. Handlers know its kind from the catalogue.
// Scene objects are held by non-owning pointer; records are copied in and shared immutably,
// so a payload kept for later (GEMPMessage) stays valid. Values never allocate.
class Payload {
 public:
  using CellAndCharacter = std::pair<engine::Vector2Int, int>;  // (cell id, character id)

  enum class Kind { None, Bool, Int, Float, Cell, CellAndCharacter, Object, ObjectPair, Record };

  Payload() noexcept = default;
  // Implicit, so emitters write GEMP::Emit(event, 3).
  Payload(bool value) noexcept : value_(value) {}
  Payload(int value) noexcept : value_(value) {}
  Payload(float value) noexcept : value_(value) {}
  Payload(engine::Vector2Int cell) noexcept : value_(cell) {}
  Payload(engine::Vector2Int cell, int characterId) noexcept : value_(CellAndCharacter(cell, characterId)) {}
  Payload(PayloadObject* object) noexcept : value_(object) {}
  Payload(PayloadObject* first, PayloadObject* second) noexcept : value_(ObjectPair{first, second}) {}
  template <std::derived_from<Message> RecordType>
  Payload(RecordType record)
      : record_(std::allocate_shared<const RecordType>(record_allocation::RecordAllocator<RecordType>{},
                                                       std::move(record))) {}
  // Any other pointer would quietly become a bool.
  Payload(const void*) = delete;

  Kind GetKind() const noexcept { return record_ ? Kind::Record : static_cast<Kind>(value_.index()); }
  bool IsNone() const noexcept { return GetKind() == Kind::None; }

  // bool, int, float, engine::Vector2Int or CellAndCharacter; throws std::bad_variant_access
  // when the payload is of another kind.
  template <class Value>
  Value As() const {
    return std::get<Value>(value_);
  }
  template <class Value>
  bool Is() const noexcept {
    return std::holds_alternative<Value>(value_);
  }

  // nullptr when the payload holds no record of that class.
  template <std::derived_from<Message> RecordType>
  const RecordType* Record() const noexcept {
    return dynamic_cast<const RecordType*>(record_.get());
  }

  // nullptr when the payload holds no reference to an object of that class.
  template <std::derived_from<PayloadObject> ObjectType>
  ObjectType* Object() const noexcept {
    const auto* held = std::get_if<PayloadObject*>(&value_);
    return held ? dynamic_cast<ObjectType*>(*held) : nullptr;
  }

  // The pair (Character, LevelCell); both nullptr when the payload is of another kind.
  template <std::derived_from<PayloadObject> First, std::derived_from<PayloadObject> Second>
  std::pair<First*, Second*> Pair() const noexcept {
    const auto* held = std::get_if<ObjectPair>(&value_);
    if (!held) return {nullptr, nullptr};
    return {dynamic_cast<First*>(held->first), dynamic_cast<Second*>(held->second)};
  }

  // null, a boolean or number, [x,y] for a cell, [[x,y],id], an object's or record's own JSON,
  // and [first, second] for a pair of objects.
  nlohmann::json ToJson() const;

 private:
  struct ObjectPair {
    PayloadObject* first;
    PayloadObject* second;
  };

  // Values and references are trivially copyable; a record is held beside them.
  std::variant<std::monostate, bool, int, float, engine::Vector2Int, CellAndCharacter, PayloadObject*, ObjectPair>
      value_;
  std::shared_ptr<const Message> record_;
};
