/*
 * Turns save records into JSON objects whose members keep the order written here, and reads
 * location progress and 64-bit integers back. Records that hold requirements hand them to
 * WriteList, which picks the WriteFields overload for the element type. The keys are the format of
 * the saved files, so renaming one cuts the link to files already written.
 */
#include "data/SaveFields.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/ResourceAmount.h"
#include "data/CustomizeRequirement.h"
#include "data/DiceCustomize.h"
#include "data/JsonReader.h"
#include "data/Location.h"
#include "data/LocationProgress.h"
#include "data/LocationRequirement.h"

namespace {

// Enum values go out as their numbers, so renumbering an enumerator changes what existing saves
// mean.
template <class E>
int Number(E value) {
  return static_cast<int>(value);
}

// A braced list made up only of string-first pairs becomes a JSON object rather than an array; the
// other writers rely on this too.
nlohmann::ordered_json WriteColor(const engine::Color& color) {
  return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

}  // namespace

nlohmann::ordered_json WriteFields(const CustomizeRequirement& r) { return {{"Type", Number(r.Type)}, {"Level", r.Level}}; }

nlohmann::ordered_json WriteFields(const DiceCustomize& c) {
  return {{"Id", c.Id},
          {"TierId", c.TierId},
          {"Name", c.Name},
          {"Description", c.Description},
          {"Requirement", WriteList(c.Requirement)},
          {"PrefabNamePrefix", c.PrefabNamePrefix},
          {"Default", c.Default}};
}

nlohmann::ordered_json WriteFields(const Location& l) {
  return {{"Id", l.Id},
          {"Name", l.Name},
          {"Description", l.Description},
          {"Requirement", WriteList(l.Requirement)},
          {"PrefabNamePrefix", l.PrefabNamePrefix},
          {"Unlocked", l.Unlocked},
          {"StandartLevelCount", l.StandartLevelCount},
          {"Icon", l.Icon},
          {"FogColor", WriteColor(l.FogColor)},
          {"FogColorString", l.FogColorString}};
}

nlohmann::ordered_json WriteFields(const LocationProgress& p) {
  return {{"Id", p.Id}, {"Progress", p.Progress}, {"LevelSetCounter", p.LevelSetCounter}};
}

nlohmann::ordered_json WriteFields(const LocationRequirement& r) { return {{"Id", Number(r.Id)}, {"Level", r.Level}}; }

nlohmann::ordered_json WriteFields(const ResourceAmount& a) { return {{"Type", Number(a.Type)}, {"Count", a.Count}}; }

// The keys must stay the same as those the LocationProgress writer uses.
void ReadFields(const JsonReader& r, LocationProgress& p) {
  r.Read("Id", p.Id);
  r.Read("Progress", p.Progress);
  r.Read("LevelSetCounter", p.LevelSetCounter);
}

void ReadInt64(const nlohmann::json& object, std::string_view key, std::int64_t& field, std::string_view source) {
  const auto member = object.find(key);
  if (member == object.end()) return;
  const auto fail = [&](std::string_view reason) { JsonReader(*member, source, std::string(key)).Fail(reason); };
  // The library counts unsigned numbers as integers too, so they are excluded here and go through
  // the range check below.
  if (member->is_number_integer() && !member->is_number_unsigned()) {
    field = member->get<std::int64_t>();
  } else if (member->is_number_unsigned()) {
    const auto whole = member->get<std::uint64_t>();
    // 9223372036854775807 passes and 9223372036854775808 is refused; fail throws, so the cast
    // below never wraps to a negative.
    if (whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) fail(fmt::format("{} does not fit a 64-bit integer", whole));
    field = static_cast<std::int64_t>(whole);
  } else if (member->is_number_float()) {
    // A whole number may be stored as a float: 12.0 gives 12, while 12.5 is refused. The range is
    // tested before the cast because converting an oversized double is undefined.
    const double number = member->get<double>();
    // 2^63 is exact as a double; anything from it up does not fit.
    if (std::trunc(number) != number || !(std::fabs(number) < 9223372036854775808.0)) fail(fmt::format("expected a 64-bit whole number, got {}", number));
    field = static_cast<std::int64_t>(number);
  } else {
    fail("expected a whole number");
  }
}
