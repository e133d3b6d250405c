/*
 * Widens a float to a double by way of its shortest decimal text, with infinities and NaN becoming
 * null.
 */
#include "core/JsonFloat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

nlohmann::json JsonFloat(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinities
  const std::string shortest = fmt::format("{}", value);
  return std::strtod(shortest.c_str(), nullptr);
}
