#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

// One notification as the system's service takes it.
struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  engine::Color Color;
  std::int64_t FireTime = 0;  // unix seconds

  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};
