#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/EventValue.h"

// The game's one logging facade: every line has an importance and a type, and a single
// threshold decides what reaches the engine's console.
class LogSystem {
 public:
  enum class LogImportance : std::int32_t { none = -1, events = 0, unimportant = 1, important = 2, veryImportant = 3 };
  enum class NotificationType : std::int32_t { Error = 0, Warning = 1, Log = 2 };

  static inline LogImportance LogImportanceParam = LogImportance::unimportant;

  // Lets callers skip building a line that would be dropped.
  static bool IsWritten(LogImportance importance) {
    return LogImportanceParam != LogImportance::none && importance >= LogImportanceParam;
  }

  // The message is anything with a text form: a string, or any value fmt can format.
  template <class Message>
  requires(!std::is_convertible_v<const Message&, EventValue>) static void Log(const Message& message,
                                                                               LogImportance importance,
                                                                               NotificationType type) {
    if (!IsWritten(importance)) return;
    if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
      Write(std::string_view(message), type);
    } else {
      Write(fmt::format("{}", message), type);
    }
  }

  template <class Message>
  requires(!std::is_convertible_v<const Message&, EventValue>) static void Log(const Message& message,
                                                                               LogImportance importance) {
    Log(message, importance, NotificationType::Log);
  }

  template <class Message>
  requires(!std::is_convertible_v<const Message&, EventValue>) static void Log(const Message& message,
                                                                               NotificationType type) {
    Log(message, LogImportance::unimportant, type);
  }

  template <class Message>
  requires(!std::is_convertible_v<const Message&, EventValue>) static void Log(const Message& message) {
    Log(message, LogImportance::unimportant, NotificationType::Log);
  }

  // The bus traffic line: "Emmiting event:" followed by the value's name.
  static void Log(EventValue message);

 private:
  static void Write(std::string_view text, NotificationType type);
};
