/*
 * Reads typed values out of a parsed JSON document and reports a misfit as a ConfigError that
 * names the source and the path of the value. ParseDocument makes the document, with
 * DuplicateKeyGuard following the parser's events to refuse repeated keys. The Get overloads
 * convert strictly, without turning strings or booleans into numbers. Small objects such as
 * colours and cells are read through a nested reader, which then refuses keys nobody read.
 */
#include "data/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include "data/ConfigError.h"

namespace {

std::string_view Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "a number";
  }
}

// Parser callback that refuses an object repeating one of its keys, naming where.
class DuplicateKeyGuard {
 public:
  explicit DuplicateKeyGuard(std::string_view source) : source_(source) {}

  bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Counts the new container in its parent, so it must come before the push makes the
        // container itself the top frame.
        CountElement();
        // The index starts at -1 so that the first element counted becomes 0.
        frames_.push_back(Frame{event == Event::array_start, -1, {}, {}});
        break;
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        break;
      case Event::key:
        AddKey(parsed.get<std::string>());
        break;
      case Event::value:
        CountElement();
        break;
    }
    // True tells the parser to keep the element; the guard filters nothing out.
    return true;
  }

 private:
  struct Frame {
    bool array;
    long index;
    std::string key;
    std::set<std::string> keys;
  };

  void CountElement() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  void AddKey(const std::string& key) {
    Frame& object = frames_.back();
    // Set before the duplicate test, because Path() takes the last name from it.
    object.key = key;
    if (!object.keys.insert(key).second) {
      throw ConfigError(fmt::format("{}: {}: the key appears twice in one object", source_, Path()));
    }
  }

  // Joins the open frames from the root down. For {"A":[{"x":1},{"x":1,"x":2}]} the frames hold
  // key A, index 1 and key x, giving "A[1].x".
  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        path += fmt::format("[{}]", frame.index);
      } else {
        path += (path.empty() ? "" : ".") + frame.key;
      }
    }
    return path;
  }

  std::string_view source_;
  std::vector<Frame> frames_;
};

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

// Keeps the address of value, so the document must outlive the reader.
JsonReader::JsonReader(const nlohmann::json& value, std::string_view source, std::string path)
    : value_(&value), source_(source), path_(std::move(path)) {}

nlohmann::json JsonReader::ParseDocument(std::string_view text, std::string_view source) {
  try {
    return nlohmann::json::parse(text.begin(), text.end(), DuplicateKeyGuard(source));
  } catch (const nlohmann::json::exception& error) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string message = error.what();
    if (const auto tagEnd = message.find("] ");
        !message.empty() && message.front() == '[' && tagEnd != std::string::npos) {
      message.erase(0, tagEnd + 2);
    }
    throw ConfigError(fmt::format("{}: document: not valid JSON: {}", source, OneLine(message)));
  }
}

void JsonReader::Get(int& field) const {
  const nlohmann::json& value = *value_;
  // Must precede the signed test, since is_number_integer() is also true for unsigned values, and
  // those above the int64 range would be misread as signed.
  if (value.is_number_unsigned()) {
    const auto whole = value.get<std::uint64_t>();
    if (whole > static_cast<std::uint64_t>(INT_MAX)) Fail(fmt::format("{} does not fit a 32-bit integer", whole));
    field = static_cast<int>(whole);
    return;
  }
  if (value.is_number_integer()) {
    const auto whole = value.get<std::int64_t>();
    if (whole < INT_MIN || whole > INT_MAX) Fail(fmt::format("{} does not fit a 32-bit integer", whole));
    field = static_cast<int>(whole);
    return;
  }
  if (!value.is_number_float()) FailExpected("a whole number");
  const auto number = value.get<double>();
  // Accepts floats without a fraction: 3.0 is read as 3, while 3.5 is refused.
  if (std::trunc(number) != number) Fail(fmt::format("expected a whole number, got {}", number));
  // Comes before the cast, because converting an out-of-range double to int is undefined.
  if (number < INT_MIN || number > INT_MAX) Fail(fmt::format("{} does not fit a 32-bit integer", number));
  field = static_cast<int>(number);
}

void JsonReader::Get(float& field) const {
  if (!value_->is_number()) FailExpected("a number");
  const auto number = value_->get<double>();
  // Written as a negated comparison so that NaN, which compares false, is refused too.
  if (!(std::fabs(number) <= FLT_MAX)) Fail(fmt::format("{} does not fit a float", number));
  field = static_cast<float>(number);
}

void JsonReader::Get(bool& field) const {
  if (!value_->is_boolean()) FailExpected("true or false");
  field = value_->get<bool>();
}

void JsonReader::Get(std::string& field) const {
  if (!value_->is_string()) FailExpected("a string");
  field = value_->get<std::string>();
}

void JsonReader::Get(engine::Color& field) const {
  // Shares this reader's path, so a bad red channel is reported as the colour's path plus ".r".
  const JsonReader fields(Object(), source_, path_);
  engine::Color color{0, 0, 0, 0};
  fields.Read("r", color.r);
  fields.Read("g", color.g);
  fields.Read("b", color.b);
  fields.Read("a", color.a);
  fields.RefuseUnreadKeys();
  // Assigned last, so a failure above leaves the caller's colour untouched.
  field = color;
}

void JsonReader::Get(engine::Vector2Int& field) const {
  const JsonReader fields(Object(), source_, path_);
  engine::Vector2Int cell;
  fields.Read("x", cell.x);
  fields.Read("y", cell.y);
  fields.RefuseUnreadKeys();
  field = cell;
}

void JsonReader::Fail(std::string_view reason) const {
  throw ConfigError(
      fmt::format("{}: {}: {}", source_, path_.empty() ? "document" : path_, OneLine(std::string(reason))));
}

const nlohmann::json& JsonReader::Object() const {
  if (!value_->is_object()) FailExpected("an object");
  return *value_;
}

const nlohmann::json& JsonReader::Array() const {
  if (!value_->is_array()) FailExpected("an array");
  return *value_;
}

void JsonReader::FailExpected(std::string_view expected) const {
  Fail(fmt::format("expected {}, got {}", expected, Describe(*value_)));
}

std::string JsonReader::MemberPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

// Call it after the last Read of an object; keys not yet read would count as unknown.
void JsonReader::RefuseUnreadKeys() const {
  for (const auto& [key, value] : value_->items()) {
    if (std::find(readKeys_.begin(), readKeys_.end(), key) == readKeys_.end()) {
      // A reader placed on the member makes the message name the key's full path.
      JsonReader(value, source_, MemberPath(key)).Fail("unknown key: no field has this name");
    }
  }
}

// Index 2 under "Bots" gives "Bots[2]"; in a root array it is just "[2]".
std::string JsonReader::ElementPath(std::size_t index) const { return fmt::format("{}[{}]", path_, index); }
