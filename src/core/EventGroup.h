/*
 * Gives every event enumeration a group number and works out, at compile time, how the values of
 * all groups pack into one unbroken range. GroupOf maps an enumeration type to its group, the
 * sizes come from each group's last member, and the offsets are the running sum of those sizes. An
 * event's dense index is its group's offset plus its own value, which is what lets the bus keep
 * its events in a plain array.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "core/EventType.h"

// The groups of EventType in declaration order.
enum class EventGroup : std::uint8_t {
  // The order here is binding: each enumerator is used as a subscript into the size, offset and
  // name tables, so a group inserted or moved here must move in those tables too.
  Destroy,
  Base,
  Upgrade,
  Input,
  InputPreview,
  InputManager,
  Character,
  Resource,
  Fabric,
  CharacterManager,
  Game,
  Achievement,
  AD,
  BotAI,
  Player,
  Animation,
  Level,
  Camera,
  Audio,
  Tutorial,
  Analytics,
};

// Analytics is 20, so the count is 21. A group added after Analytics has to take its place in this
// expression, or the tables stay one entry short.
inline constexpr int kEventGroupCount = static_cast<int>(EventGroup::Analytics) + 1;

// Which group an enumeration is; an enumeration with an overload here is an event group.
constexpr EventGroup GroupOf(EventType::Destroy) { return EventGroup::Destroy; }
constexpr EventGroup GroupOf(EventType::Base) { return EventGroup::Base; }
constexpr EventGroup GroupOf(EventType::Upgrade) { return EventGroup::Upgrade; }
constexpr EventGroup GroupOf(EventType::Input) { return EventGroup::Input; }
constexpr EventGroup GroupOf(EventType::InputPreview) { return EventGroup::InputPreview; }
constexpr EventGroup GroupOf(EventType::InputManager) { return EventGroup::InputManager; }
constexpr EventGroup GroupOf(EventType::Character) { return EventGroup::Character; }
constexpr EventGroup GroupOf(EventType::Resource) { return EventGroup::Resource; }
constexpr EventGroup GroupOf(EventType::Fabric) { return EventGroup::Fabric; }
constexpr EventGroup GroupOf(EventType::CharacterManager) { return EventGroup::CharacterManager; }
constexpr EventGroup GroupOf(EventType::Game) { return EventGroup::Game; }
constexpr EventGroup GroupOf(EventType::Achievement) { return EventGroup::Achievement; }
constexpr EventGroup GroupOf(EventType::AD) { return EventGroup::AD; }
constexpr EventGroup GroupOf(EventType::BotAI) { return EventGroup::BotAI; }
constexpr EventGroup GroupOf(EventType::Player) { return EventGroup::Player; }
constexpr EventGroup GroupOf(EventType::Animation) { return EventGroup::Animation; }
constexpr EventGroup GroupOf(EventType::Level) { return EventGroup::Level; }
constexpr EventGroup GroupOf(EventType::Camera) { return EventGroup::Camera; }
constexpr EventGroup GroupOf(EventType::Audio) { return EventGroup::Audio; }
constexpr EventGroup GroupOf(EventType::Tutorial) { return EventGroup::Tutorial; }
constexpr EventGroup GroupOf(EventType::Analytics) { return EventGroup::Analytics; }

// Scoped enumerations don't convert to one another, so a type qualifies only through its own
// GroupOf overload. This is what keeps EventValue's implicit constructor from accepting unrelated
// enumerations.
template <class E>
concept EventEnum = requires(E value) {
  { GroupOf(value) } -> std::same_as<EventGroup>;
};

namespace event_group_detail {
template <EventEnum E>
constexpr std::int32_t SizeEndingAt(E last) {
  // Holds only because the values run from 0 without gaps: Game::ADWatch is 10, so Game has 11
  // values.
  return static_cast<std::int32_t>(last) + 1;
}
}  // namespace event_group_detail

// Values per group, from each group's last member.
inline constexpr std::array<std::int32_t, kEventGroupCount> kEventGroupSizes = {
    event_group_detail::SizeEndingAt(EventType::Destroy::Global),
    event_group_detail::SizeEndingAt(EventType::Base::Block),
    event_group_detail::SizeEndingAt(EventType::Upgrade::UpgradeLevelUp),
    event_group_detail::SizeEndingAt(EventType::Input::Forward),
    event_group_detail::SizeEndingAt(EventType::InputPreview::Stay),
    event_group_detail::SizeEndingAt(EventType::InputManager::InputBlock),
    event_group_detail::SizeEndingAt(EventType::Character::LevelUp),
    event_group_detail::SizeEndingAt(EventType::Resource::UpdateResource),
    event_group_detail::SizeEndingAt(EventType::Fabric::CreateCharacterManagerForPreview),
    event_group_detail::SizeEndingAt(EventType::CharacterManager::RemoveAllBots),
    event_group_detail::SizeEndingAt(EventType::Game::ADWatch),
    event_group_detail::SizeEndingAt(EventType::Achievement::SelectNewLocation),
    event_group_detail::SizeEndingAt(EventType::AD::ShowBlockScreen),
    event_group_detail::SizeEndingAt(EventType::BotAI::EnableAI),
    event_group_detail::SizeEndingAt(EventType::Player::ScoreIncrease),
    event_group_detail::SizeEndingAt(EventType::Animation::Win),
    event_group_detail::SizeEndingAt(EventType::Level::SelectLevelPreview),
    event_group_detail::SizeEndingAt(EventType::Camera::ShowLevelPreview),
    event_group_detail::SizeEndingAt(EventType::Audio::PlayBackgroundMusic),
    event_group_detail::SizeEndingAt(EventType::Tutorial::TutorialWinView),
    event_group_detail::SizeEndingAt(EventType::Analytics::UpgradeAD),
};

// Where each group starts in one dense numbering of all values.
inline constexpr std::array<std::int32_t, kEventGroupCount> kEventGroupOffsets = [] {
  std::array<std::int32_t, kEventGroupCount> offsets{};
  std::int32_t next = 0;
  for (int group = 0; group < kEventGroupCount; ++group) {
    // Stored before the sum grows, so a group starts where the previous ones end: Destroy at 0,
    // Base at 1, Upgrade at 2, Input at 2 + 5 = 7.
    offsets[group] = next;
    next += kEventGroupSizes[group];
  }
  return offsets;
}();

// The last group starts at 100 and holds 18 values, which makes 118. GEMP sizes its event array
// with this number.
inline constexpr int kEventValueCount = kEventGroupOffsets.back() + kEventGroupSizes.back();
