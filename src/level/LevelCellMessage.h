#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/messages/Message.h"
#include "level/LevelCell.h"

// A cell together with an index in its line. No event carries it yet.
class LevelCellMessage : public Message {
 public:
  LevelCellMessage() = default;
  LevelCellMessage(std::shared_ptr<LevelCell> value, std::int32_t indexInLine)
      : Value(std::move(value)), IndexInLine(indexInLine) {}

  nlohmann::json ToJson() const override {
    return {{"Value", Value ? Value->ToJson() : nlohmann::json()}, {"IndexInLine", IndexInLine}};
  }

  std::shared_ptr<LevelCell> Value;  // the cell itself, not a copy
  std::int32_t IndexInLine = 0;
};
