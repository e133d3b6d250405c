#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

// Reads one value of a JSON document into a field, naming the field by its path
// ("LevelDatasList[0].BuffList[2].Id") in every ConfigError it throws.
// Records are read by an overload ReadFields(const JsonReader&, Record&) found by argument lookup;
// a key that no field reads is refused, so a misspelt key cannot silently leave a default.
class JsonReader {
 public:
  JsonReader(const nlohmann::json& value, std::string_view source, std::string path = {});

  // Throws ConfigError when the text is no JSON or one of its objects repeats a key,
  // which would otherwise silently drop the first value.
  static nlohmann::json ParseDocument(std::string_view text, std::string_view source);

  // Reads member `key` of this object into `field`; a missing member leaves the field as it is.
  template <class T>
  void Read(std::string_view key, T& field) const {
    const nlohmann::json& object = Object();
    readKeys_.emplace_back(key);
    const auto member = object.find(key);
    if (member != object.end()) JsonReader(*member, source_, MemberPath(key)).Get(field);
  }

  void Get(int& field) const;
  void Get(float& field) const;
  void Get(bool& field) const;
  void Get(std::string& field) const;
  void Get(engine::Color& field) const;
  void Get(engine::Vector2Int& field) const;

  // Enumerations are stored as their numbers; numbers outside the enumeration are refused.
  template <class E>
  requires std::is_enum_v<E>
  void Get(E& field) const {
    int number = 0;
    Get(number);
    if (!IsDefined(static_cast<E>(number))) Fail(fmt::format("{} is not one of the allowed values", number));
    field = static_cast<E>(number);
  }

  template <class T>
  void Get(std::vector<T>& field) const {
    const nlohmann::json& array = Array();
    std::vector<T> items;
    items.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      T item{};
      JsonReader(array[i], source_, ElementPath(i)).Get(item);
      items.push_back(std::move(item));
    }
    field = std::move(items);
  }

  template <class Record>
  requires std::is_class_v<Record>
  void Get(Record& record) const {
    const JsonReader fields(Object(), source_, path_);
    ReadFields(fields, record);
    fields.RefuseUnreadKeys();
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  const nlohmann::json& Object() const;
  const nlohmann::json& Array() const;
  [[noreturn]] void FailExpected(std::string_view expected) const;
  std::string MemberPath(std::string_view key) const;
  std::string ElementPath(std::size_t index) const;
  void RefuseUnreadKeys() const;

  const nlohmann::json* value_;
  std::string_view source_;
  std::string path_;
  mutable std::vector<std::string> readKeys_;
};
