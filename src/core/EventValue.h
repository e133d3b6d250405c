#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/EventGroup.h"

// One event of the catalogue: a group and a value in it. Values of different groups never
// match, even with equal numbers or names.
class EventValue {
 public:
  template <EventEnum E>
  constexpr EventValue(E value) noexcept  // implicit: callers write EventType::Game::Play
      : group_(GroupOf(value)), value_(static_cast<std::int32_t>(value)) {}
  constexpr EventValue(EventGroup group, std::int32_t value) noexcept : group_(group), value_(value) {}

  constexpr EventGroup Group() const noexcept { return group_; }
  constexpr std::int32_t Value() const noexcept { return value_; }

  // False for a number outside its group (a cast from a bad integer).
  constexpr bool IsDefined() const noexcept {
    const auto group = static_cast<int>(group_);
    return group < kEventGroupCount && value_ >= 0 && value_ < kEventGroupSizes[group];
  }

  // Position in one dense numbering of the whole catalogue; only for defined values.
  constexpr int Index() const noexcept { return kEventGroupOffsets[static_cast<int>(group_)] + value_; }
  static EventValue FromIndex(int index);

  std::string_view GroupName() const;
  std::string_view Name() const;  // "Play"; empty for an undefined value
  std::string FullName() const;   // "Game.Play"

  // Reads "Group.Value" as FullName writes it.
  static std::optional<EventValue> Parse(std::string_view fullName);

  friend constexpr bool operator==(EventValue, EventValue) = default;
  friend constexpr auto operator<=>(EventValue, EventValue) = default;

 private:
  EventGroup group_;
  std::int32_t value_;
};

template <>
struct std::hash<EventValue> {
  std::size_t operator()(EventValue event) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{static_cast<std::uint8_t>(event.Group())} << 32) |
                                      static_cast<std::uint32_t>(event.Value()));
  }
};
