#pragma once

// What the script fuzzer checks for one input, shared with the unit tests that replay its corpus.
// A broken property aborts.

#include <optional>
#include <string>
#include <string_view>

#include "app/headless/EmitPayload.h"
#include "app/headless/ScriptCommand.h"
#include "fuzz/FuzzTargets.h"

// A script line is a command, nothing (a blank or a comment) or a ScriptError, never anything
// else; an emit's payload becomes the event's payload or is refused with a reason.
inline void FuzzScriptLine(std::string_view input) {
  // The runner hands the parser one line at a time.
  const std::string_view line = input.substr(0, input.find('\n'));
  std::optional<ScriptCommand> command;
  try {
    command = ScriptCommand::Parse(line, 1);
  } catch (const ScriptError&) {
    return;
  }
  if (!command || command->kind != ScriptCommand::Kind::Emit) return;
  const std::optional<EventValue> event = EventValue::Parse(command->name);
  if (!event) return;
  std::string problem;
  const std::optional<Payload> payload = EmitPayload(*event, command->payload, problem);
  Require(payload.has_value() || !problem.empty());
  if (payload) payload->ToJson();
}
