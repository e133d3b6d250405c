/*
 * Checks which JSON payloads EmitPayload reads for an event and which it refuses, and with what
 * message. Every case is a row of one table, and a single loop resolves the event name, parses the
 * JSON and compares the outcome, so covering another field takes only another row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/headless/EmitPayload.h"

namespace {

struct Case {
  const char* event;
  const char* payload;
  const char* problem;  // empty: the payload is read
};

}  // namespace

// Numbers out of a field's range are refused with the field's name; casting them would be undefined.
TEST(EmitPayload, NumbersMustFitTheFieldTheyFill) {
  // The accepted rows sit at the limits: -2147483648 is the lowest 32-bit integer, 2.0 is whole
  // although written with a point, and 3.4e38 is just under the largest float. 4294967296 is 2^32,
  // one past what even an unsigned 32-bit field holds.
  const Case cases[] = {
      {"Level.OccupyCell", R"({"CaharacterId": 1e30})", "CaharacterId must be a whole number"},
      {"Level.OccupyCell", R"({"CaharacterId": -3e9})", "CaharacterId must be a whole number"},
      {"Level.OccupyCell", R"({"CaharacterId": 4294967296})", "CaharacterId must be a whole number"},
      {"Level.OccupyCell", R"({"CaharacterId": 2.5})", "CaharacterId must be a whole number"},
      {"Level.OccupyCell", R"({"CellId": [1e20, 0]})", "CellId must be a whole number"},
      {"AD.ADLoaded", R"({"ADType": 1e30})", "ADType must be a whole number"},
      {"Camera.MoveTo", R"({"EndPosition": [0, 1e300, 0]})", "EndPosition is out of range"},
      {"AD.EventFreeResourceAD", R"({"Resource": {"Type": 0, "Count": 1e19}})", "Count must be a whole number"},
      {"Game.LoadingProgress", "1e300", "the number payload is out of range"},
      {"Level.DestroyTable", "[4294967296, 0]", "the payload must be"},
      {"Level.OccupyCell", R"({"CaharacterId": -2147483648, "CellId": [2.0, 3]})", ""},
      {"Camera.MoveTo", R"({"EndPosition": [0, 3.4e38, 0]})", ""},
      {"Game.LoadingProgress", "0.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.payload);
    const std::optional<EventValue> event = EventValue::Parse(c.event);
    // Stops here on an unknown event name, since *event is dereferenced below.
    ASSERT_TRUE(event);
    std::string problem;
    const std::optional<Payload> payload = EmitPayload(*event, nlohmann::json::parse(c.payload), problem);
    if (*c.problem == '\0') {
      EXPECT_TRUE(payload) << problem;
    } else {
      EXPECT_FALSE(payload);
      // A substring match, so a row may give just the telling part of the message.
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}
