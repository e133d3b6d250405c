#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/LogSystem.h"
#include "data/BaseDataObject.h"

// The shipped configuration, which the progress record is repaired against.
inline const BaseDataObject& FuzzConfiguration() {
  static const BaseDataObject config = BaseDataObject::Load(DICEHOP_CONFIG_FILE);
  return config;
}

inline std::string_view FuzzInput(const std::uint8_t* data, std::size_t size) {
  // Repairs log warnings; at millions of inputs a second they would only slow the search.
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
  return {reinterpret_cast<const char*>(data), size};
}
