/*
 * Keeps notification channels and the notifications sent to them in two lists and mirrors both to
 * a JSON file. The constructor loads the file, and every later change edits the lists first and
 * then has Save rewrite the whole file. Loading is all or nothing: a file that fails to parse goes
 * to KeepAside, which moves it away or gives up on saving. An empty file_ is the shared sign for
 * memory-only operation. Nothing here shows a notification; the clock merely decides which cancel
 * call removes an entry.
 */
#include "services/LocalNotificationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Console.h"
#include "engine/platform/TextFile.h"
#include "progression/WallClock.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ChannelFrom reads these same keys and throws on a missing one, so a key renamed on one side
// makes existing files unusable.
json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.Id},
          {"name", channel.Name},
          {"importance", channel.Importance},
          {"description", channel.Description}};
}

// The colour is stored by position as r, g, b, a, and ScheduledFrom relies on that order.
json ToJson(const LocalNotificationService::Scheduled& scheduled) {
  const LocalNotification& n = scheduled.Notification;
  return {{"channel", scheduled.Channel},
          {"title", n.Title},
          {"text", n.Text},
          {"smallIcon", n.SmallIcon},
          {"color", {n.Color.r, n.Color.g, n.Color.b, n.Color.a}},
          {"fireTime", n.FireTime}};
}

struct BadState : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The explicit check matters because looping over a JSON null runs zero times, which would pass
// for an empty list.
const json& ArrayAt(const json& state, const char* key) {
  const json& value = state.at(key);
  if (!value.is_array()) throw BadState(fmt::format("\"{}\" is not a list", key));
  return value;
}

// json::at and get throw on a missing key or a wrong kind; the caller treats that as a bad file.
NotificationChannel ChannelFrom(const json& value) {
  return {value.at("id").get<std::string>(), value.at("name").get<std::string>(), value.at("importance").get<int>(),
          value.at("description").get<std::string>()};
}

LocalNotificationService::Scheduled ScheduledFrom(const json& value) {
  const json& color = value.at("color");
  // Indexing a const JSON array is not bounds-checked, so the size has to be settled before the
  // four reads below.
  if (!color.is_array() || color.size() != 4) throw BadState("a colour is not four numbers");
  LocalNotification notification{value.at("title").get<std::string>(), value.at("text").get<std::string>(),
                                 value.at("smallIcon").get<std::string>(),
                                 {color[0].get<float>(), color[1].get<float>(), color[2].get<float>(),
                                  color[3].get<float>()},
                                 value.at("fireTime").get<std::int64_t>()};
  return {value.at("channel").get<std::string>(), std::move(notification)};
}

}  // namespace

LocalNotificationService::LocalNotificationService(fs::path dataFolder) {
  // With file_ left empty, Load is skipped and Save returns at once.
  if (dataFolder.empty()) return;
  file_ = std::move(dataFolder) / kFileName;
  Load();
}

// Registering an identical channel again returns before Save and costs no write. A changed one is
// overwritten in place, and notifications already sent stay linked to it because they hold just
// the id.
void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.Id == channel.Id; });
  if (same != channels_.end() && *same == channel) return;
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Save();
}

bool LocalNotificationService::HasChannel(std::string_view channelId) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.Id == channelId; });
}

void LocalNotificationService::SendNotification(const LocalNotification& notification, std::string_view channelId) {
  if (!HasChannel(channelId)) {
    engine::Console::Warning(
        fmt::format("notifications: \"{}\" dropped, channel \"{}\" is not registered", notification.Title, channelId));
    return;
  }
  // Entries are not compared with earlier ones, so sending the same notification twice stores it
  // twice.
  notifications_.push_back({std::string(channelId), notification});
  Save();
}

void LocalNotificationService::CancelAllDisplayedNotifications() { CancelWhere(true); }

void LocalNotificationService::CancelAllScheduledNotifications() { CancelWhere(false); }

// An entry whose fire time equals the current second counts as displayed. At now = 1000 with fire
// times 900, 1000 and 1100, passing true removes the first two and passing false removes the last.
void LocalNotificationService::CancelWhere(bool displayed) {
  const std::int64_t now = WallClock::Current().UnixSeconds();
  const auto removed = std::erase_if(notifications_, [&](const Scheduled& scheduled) {
    return (scheduled.Notification.FireTime <= now) == displayed;
  });
  if (removed > 0) Save();
}

void LocalNotificationService::Load() {
  std::optional<std::string> text;
  std::string problem;
  try {
    text = engine::TextFile::Read(file_);
    // No text means nothing to restore: the lists stay empty and no file is set aside.
    if (!text) return;
    const json state = json::parse(*text);
    std::vector<NotificationChannel> channels;
    for (const json& channel : ArrayAt(state, "channels")) channels.push_back(ChannelFrom(channel));
    std::vector<Scheduled> notifications;
    for (const json& scheduled : ArrayAt(state, "notifications")) notifications.push_back(ScheduledFrom(scheduled));
    // The members change after both lists have parsed, so a bad last notification leaves no
    // half-loaded state behind.
    channels_ = std::move(channels);
    notifications_ = std::move(notifications);
    return;
  } catch (const fs::filesystem_error& error) {
    problem = error.code().message();
  } catch (const json::exception& error) {
    problem = error.what();
  } catch (const BadState& error) {
    problem = error.what();
  }
  KeepAside(problem);
}

// The unusable file stays for a look; when it cannot be moved, nothing is written over it.
void LocalNotificationService::KeepAside(const std::string& problem) {
  try {
    const fs::path aside = engine::TextFile::SetAside(file_);
    engine::Console::Warning(fmt::format("notifications file {} is unusable ({}); kept aside as {}; starting afresh",
                                         file_.string(), problem, aside.string()));
  } catch (const fs::filesystem_error& error) {
    engine::Console::Warning(
        fmt::format("notifications file {} is unusable ({}) and cannot be kept aside ({}); this run keeps its "
                    "notifications in memory",
                    file_.string(), problem, error.code().message()));
    // Clearing the path turns every later Save into a no-op, which protects the file that could
    // not be moved.
    file_.clear();
    return;
  }
  Save();
}

void LocalNotificationService::Save() const {
  if (file_.empty()) return;
  // Both keys start as arrays so that an empty list is written as [], which ArrayAt accepts on the
  // next load.
  json state = {{"channels", json::array()}, {"notifications", json::array()}};
  for (const auto& channel : channels_) state["channels"].push_back(ToJson(channel));
  for (const auto& scheduled : notifications_) state["notifications"].push_back(ToJson(scheduled));
  try {
    // The replace handler substitutes invalid UTF-8; the default would throw a JSON exception that
    // the catch below does not cover.
    engine::TextFile::WriteAtomically(file_, state.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  } catch (const fs::filesystem_error& error) {
    // The lists keep the change, and the next successful save writes it too, since the full state
    // goes out each time.
    engine::Console::Warning(
        fmt::format("notifications not saved to {}: {}", file_.string(), error.code().message()));
  }
}
