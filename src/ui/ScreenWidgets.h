#pragma once

#include <string_view>
#include <vector>

// The names of the widgets a screen's layout left out, in the order the screen lists them. A
// screen lists its widgets through a static ForEachWidget(screen, visit).
template <class Screen>
std::vector<std::string_view> MissingWidgetsOf(const Screen& screen) {
  std::vector<std::string_view> missing;
  Screen::ForEachWidget(screen, [&missing](std::string_view name, const auto* widget) {
    if (!widget) missing.push_back(name);
  });
  return missing;
}
