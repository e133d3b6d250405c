/*
 * Passes log lines to the console method for their type.
 */
#include "core/LogSystem.h"

#include <string>

#include "engine/core/Console.h"

void LogSystem::Log(EventValue message) {
  // With the default threshold unimportant (1), events (0) falls below it, so traffic lines appear
  // only once LogImportanceParam is lowered to events.
  if (!IsWritten(LogImportance::events)) return;
  std::string line = "Emmiting event:";
  line += message.Name();
  Write(line, NotificationType::Log);
}

// Does no filtering itself: callers check IsWritten first.
void LogSystem::Write(std::string_view text, NotificationType type) {
  switch (type) {
    case NotificationType::Error: engine::Console::Error(text); break;
    case NotificationType::Warning: engine::Console::Warning(text); break;
    case NotificationType::Log: engine::Console::Info(text); break;
    default: break;  // unknown types write nothing
  }
}
