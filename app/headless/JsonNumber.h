#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

// The JSON number as a T, or std::invalid_argument naming `what` when it does not fit. The
// library's own get<T>() casts whatever number it holds, and a cast out of T's range is
// undefined; an integer T takes whole numbers only, so 2.5 is refused rather than cut to 2.
// Anything but a number throws the library's type error.
template <class T>
T JsonNumber(const nlohmann::json& value, const std::string& what) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (!value.is_number()) return value.get<T>();
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      if (std::in_range<T>(value.get<std::uint64_t>())) return static_cast<T>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
      if (std::in_range<T>(value.get<std::int64_t>())) return static_cast<T>(value.get<std::int64_t>());
    } else {
      const double number = value.get<double>();
      // max() + 1 is a power of two, exact as a double where max() itself may round up.
      const bool fits = number >= static_cast<double>(Limits::min()) &&
                        number < static_cast<double>(Limits::max()) + 1.0 && number == std::floor(number);
      if (fits) return static_cast<T>(number);
    }
    throw std::invalid_argument(what + " must be a whole number from " + std::to_string(Limits::min()) + " to " +
                                std::to_string(Limits::max()) + ", got " + value.dump());
  } else {
    const double number = value.get<double>();
    if (std::fabs(number) <= static_cast<double>(Limits::max())) return static_cast<T>(number);
    throw std::invalid_argument(what + " is out of range, got " + value.dump());
  }
}
