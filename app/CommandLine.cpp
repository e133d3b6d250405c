/*
 * Turns the words of a command line into a CommandLine value and builds the help and version
 * texts. CommandLine::Parse first lets HelpTopic look for a help request, then picks a command by
 * the first word and, for play, headless, save and level, passes an OptionReader to its parser.
 * Play, headless and level look options up in a map of setters that write straight into the struct
 * being filled; save walks its words by hand because it also takes an action and a file. Words
 * that these parsers cannot accept end in a UsageError.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "services/LocalAdvertisingProvider.h"

namespace {

const std::map<std::string, int, std::less<>>& LogLevelNames() {
  static const std::map<std::string, int, std::less<>> names{
      {"none", -1}, {"events", 0}, {"unimportant", 1}, {"important", 2}, {"veryImportant", 3}};
  return names;
}

// std::from_chars skips no spaces, accepts no leading plus sign and, for an unsigned Int, no minus
// sign, so "-1" is refused for a seed rather than wrapping round to a huge number.
template <class Int>
Int ParseInteger(const std::string& option, const std::string& text, Int min) {
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Three refusals in one: no digits or a number too large for Int (error), text left over after
  // the digits (end), and a value below min. "12x" reads as 12 but stops at the x, so it fails the
  // second test; empty text fails the first.
  if (error != std::errc{} || end != text.data() + text.size() || value < min) {
    throw UsageError(fmt::format("{0} expects a whole number of at least {1}, got \"{2}\"", option, min, text));
  }
  return value;
}

// Takes a name or its number: "important" and "2" both give 2, and "-1" means the same as "none".
// The number is compared as text, so "02" is refused.
int ParseLogLevel(const std::string& text) {
  if (auto it = LogLevelNames().find(text); it != LogLevelNames().end()) return it->second;
  for (const auto& [name, value] : LogLevelNames()) {
    if (text == std::to_string(value)) return value;
  }
  throw UsageError("--log-level expects none, events, unimportant, important or veryImportant, got \"" + text + "\"");
}

// Walks the arguments after the command word, handing each option its value.
class OptionReader {
 public:
  // Only a reference to args is kept, so the vector must outlive the reader. The start index lets
  // a caller skip the command word or begin with the very first argument.
  OptionReader(const std::vector<std::string>& args, std::size_t first) : args_(args), next_(first) {}
  bool Done() const { return next_ >= args_.size(); }
  // Does no range check: callers must see Done() return false first. The reference points into
  // args, so it stays valid while later words are taken, which the parsers rely on when they pass
  // option on to ValueOf.
  const std::string& Take() { return args_[next_++]; }
  // The next word is the value whatever it looks like. That is what lets "--log-level -1" and
  // "--script -" work, and it also means that in "--trace --state" the trace path becomes
  // "--state".
  const std::string& ValueOf(const std::string& option) {
    if (Done()) throw UsageError(option + " needs a value");
    return Take();
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_;
};

// ParseMode serves only as a check here; the options keep the mode as text.
std::string ParseAdsMode(const std::string& text) {
  if (!LocalAdvertisingProvider::ParseMode(text)) {
    throw UsageError("--ads expects ready, none or slow, got \"" + text + "\"");
  }
  return text;
}

using Setters = std::map<std::string, std::function<void(const std::string&)>, std::less<>>;

// The options the window shares with the headless runner.
Setters GameSetters(HeadlessOptions& options) {
  // Each setter refers to options instead of copying it, so the struct must live as long as the
  // map; the callers hold both as locals of one function. A setter overwrites, so when an option
  // is repeated the last value wins.
  return {
      {"--script", [&](const std::string& v) { options.scriptPath = v; }},
      {"--trace", [&](const std::string& v) { options.tracePath = v; }},
      {"--state", [&](const std::string& v) { options.statePath = v; }},
      {"--seed", [&](const std::string& v) { options.seed = ParseInteger<std::uint64_t>("--seed", v, 0); }},
      {"--data-dir", [&](const std::string& v) { options.dataDir = v; }},
      {"--config", [&](const std::string& v) { options.configPath = v; }},
      {"--log-level", [&](const std::string& v) { options.logLevel = ParseLogLevel(v); }},
      {"--ads", [&](const std::string& v) { options.ads = ParseAdsMode(v); }},
  };
}

HeadlessOptions ParseHeadless(OptionReader& reader) {
  HeadlessOptions options;
  Setters setters = GameSetters(options);
  // Added here and not in GameSetters because play keeps its frame count in a field of its own.
  // Note that emplace leaves an existing key alone: a name already among the shared setters would
  // keep its shared meaning.
  setters.emplace("--frames", [&](const std::string& v) { options.frames = ParseInteger<int>("--frames", v, 0); });
  while (!reader.Done()) {
    const std::string& option = reader.Take();
    auto it = setters.find(option);
    // Looked up before the value is taken, so a misspelt last option is reported as unknown and
    // not as lacking a value.
    if (it == setters.end()) throw UsageError("unknown option for headless: " + option);
    it->second(reader.ValueOf(option));
  }
  return options;
}

// "540x960": both sides at least kMinimumSide pixels.
void ParseSize(const std::string& text, PlayOptions& options) {
  constexpr int kMinimumSide = 16;
  // Splits at the first x: "540x960" gives cross 3, then "540" and "960". A second x stays in the
  // height text, so "540x960x2" is refused by ParseInteger, as is the empty height of "540x".
  const auto cross = text.find('x');
  if (cross == std::string::npos) throw UsageError("--size expects WIDTHxHEIGHT, got \"" + text + "\"");
  options.width = ParseInteger<int>("--size width", text.substr(0, cross), kMinimumSide);
  options.height = ParseInteger<int>("--size height", text.substr(cross + 1), kMinimumSide);
}

PlayOptions ParsePlay(OptionReader& reader) {
  PlayOptions options;
  // Set before the words are read, so that an explicit --ads still replaces it.
  options.game.ads = "slow";  // in the window advertisements load after a while, as on a phone
  Setters setters = GameSetters(options.game);
  setters.emplace("--size", [&](const std::string& v) { ParseSize(v, options); });
  setters.emplace("--screenshot", [&](const std::string& v) { options.screenshotPath = v; });
  // Stored in an optional, so "--frames 0" counts as given and stays distinct from no --frames at
  // all.
  setters.emplace("--frames", [&](const std::string& v) { options.frames = ParseInteger<int>("--frames", v, 0); });
  // The least value is 1 because 0, the field's default, stands for no timing run.
  setters.emplace("--bench-frames",
                  [&](const std::string& v) { options.benchFrames = ParseInteger<int>("--bench-frames", v, 1); });
  while (!reader.Done()) {
    const std::string& option = reader.Take();
    // The one play option without a value. It is handled ahead of the map because everything found
    // there goes on to take the next word.
    if (option == "--fullscreen") {
      options.fullscreen = true;
      continue;
    }
    auto it = setters.find(option);
    if (it == setters.end()) throw UsageError("unknown option for play: " + option);
    it->second(reader.ValueOf(option));
  }
  // Decided after the loop, so the order of --screenshot and --frames does not matter. With
  // --screenshot alone frames becomes 60; with "--frames 5" beside it, 5 stays.
  if (!options.screenshotPath.empty() && !options.frames) options.frames = PlayOptions::kScreenshotFrames;
  return options;
}

SaveOptions::Kind ParseSaveKind(const std::string& text) {
  if (text == "pp") return SaveOptions::Kind::PlayerPrefs;
  if (text == "ad") return SaveOptions::Kind::Analytics;
  throw UsageError("--kind expects pp or ad, got \"" + text + "\"");
}

// The action must come first; after it the options and the file may stand in any order.
SaveOptions ParseSave(OptionReader& reader) {
  SaveOptions options;
  if (reader.Done()) throw UsageError("save needs decode or encode");
  const std::string& action = reader.Take();
  if (action == "decode") {
    options.action = SaveOptions::Action::Decode;
  } else if (action == "encode") {
    options.action = SaveOptions::Action::Encode;
  } else {
    throw UsageError("save expects decode or encode, got \"" + action + "\"");
  }
  while (!reader.Done()) {
    const std::string& word = reader.Take();
    if (word == "--kind") {
      options.kind = ParseSaveKind(reader.ValueOf(word));
    } else if (word == "--out" && options.action == SaveOptions::Action::Encode) {
      options.outPath = reader.ValueOf(word);
    } else if (word.starts_with("-") || !options.file.empty()) {
      // Also catches --out after decode, since the branch above takes it for encode only, and a
      // second file name once one is stored. A file name that begins with a dash ends up here as
      // well.
      throw UsageError("unknown option for save " + action + ": " + word);
    } else {
      options.file = word;
    }
  }
  if (options.file.empty()) throw UsageError("save " + action + " needs a file");
  // SaveCommand::Encode reads the kind without testing it, so this check is what guarantees that
  // one is there. Decode may go without, because it can fall back on the file name.
  if (options.action == SaveOptions::Action::Encode && (!options.kind || options.outPath.empty())) {
    throw UsageError("save encode needs --kind pp|ad and --out FILE");
  }
  return options;
}

LevelType ParseLevelKind(const std::string& text) {
  // "standart" is the configuration's spelling; players type the word.
  if (text == "standart" || text == "standard") return LevelType::Standart;
  if (text == "bonus") return LevelType::Bonus;
  throw UsageError("--kind expects standard or bonus, got \"" + text + "\"");
}

LevelOptions::Format ParseLevelFormat(const std::string& text) {
  if (text == "text") return LevelOptions::Format::Text;
  if (text == "json") return LevelOptions::Format::Json;
  if (text == "png") return LevelOptions::Format::Png;
  throw UsageError("--format expects text, json or png, got \"" + text + "\"");
}

LevelOptions ParseLevel(OptionReader& reader) {
  LevelOptions options;
  // Complete as written and therefore const, unlike the shared map, which its callers extend. The
  // setters refer to the local options above.
  const std::map<std::string, std::function<void(const std::string&)>, std::less<>> setters{
      {"--seed", [&](const std::string& v) { options.seed = ParseInteger<std::uint64_t>("--seed", v, 0); }},
      {"--kind", [&](const std::string& v) { options.kind = ParseLevelKind(v); }},
      {"--format", [&](const std::string& v) { options.format = ParseLevelFormat(v); }},
      {"--config", [&](const std::string& v) { options.configPath = v; }},
      {"--out", [&](const std::string& v) { options.outPath = v; }},
  };
  while (!reader.Done()) {
    const std::string& option = reader.Take();
    auto it = setters.find(option);
    if (it == setters.end()) throw UsageError("unknown option for level: " + option);
    it->second(reader.ValueOf(option));
  }
  // Both sides are yes-or-no values, so the test is true when exactly one holds: png without a
  // file, or a file with text or json. It waits until the loop is over because the two options may
  // come in either order.
  if ((options.format == LevelOptions::Format::Png) != !options.outPath.empty()) {
    throw UsageError("level: --format png and --out FILE go together");
  }
  return options;
}

// `dicehop COMMAND ... --help` (or -h anywhere after the command) asks for that command's options.
std::optional<CommandLine::Command> HelpTopic(const std::vector<std::string>& args) {
  static const std::map<std::string, CommandLine::Command, std::less<>> commands{
      {"play", CommandLine::Command::Play},
      {"headless", CommandLine::Command::Headless},
      {"save", CommandLine::Command::Save},
      {"level", CommandLine::Command::Level},
      {"simulate", CommandLine::Command::Simulate},
  };
  // Needs at least one argument; Parse returns earlier when there are none.
  const std::string& word = args[0];
  std::optional<CommandLine::Command> command;
  if (word == "--help" || word == "-h") {
    // Help as a topic stands for the full text covering every command.
    command = CommandLine::Command::Help;
  } else if (auto it = commands.find(word); it != commands.end()) {
    command = it->second;
  } else if (word.starts_with("-")) {
    command = CommandLine::Command::Play;  // options alone are for the window
  } else {
    // A word that is no command gives no topic even with --help after it, so Parse goes on to
    // report it as unknown.
    return std::nullopt;
  }
  // The scan covers option values too, so "headless --trace -h" asks for help. As Parse acts on
  // the answer before it reads any option, mistakes elsewhere on the line do not hide the help.
  const bool asks =
      std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
  return asks ? command : std::nullopt;
}

// Holds plain pointers and owns nothing, so the texts must last as long as the table, as string
// literals do.
struct CommandHelp {
  CommandLine::Command command;
  const char* usage;
  const char* options;
};

constexpr const char* kScriptHelp = R"(script commands (one a line, # starts a comment):
  frames N | wait SECONDS | tap left | tap right | tap X Y | press NAME
  swipe NAME left|right | emit Group.Value [PAYLOAD] | pause | resume | state | quit
)";

// The order here is the order in the full help text. Defaults such as 540x960, 60 and 300 are
// typed out by hand and repeat the values in the option structs, so a change to one needs a change
// to the other.
const CommandHelp kCommandHelp[] = {
    {CommandLine::Command::Play, "dicehop [play] [options]", R"(play options:
  --size WxH           window size in pixels (default 540x960)
  --fullscreen         start in full screen
  --script FILE        run the script's commands at the real frame rate, then go on playing
  --frames N           run N frames (after the script), then exit
  --screenshot FILE    write the last frame as a PNG and exit (default --frames 60); the game
                       then steps a fixed 1/30 s a frame, so a seed gives the same picture
  --bench-frames N     time N empty frames and N game frames and print both medians
  --ads MODE           advertisements: ready, none or slow (default slow)
  --trace, --state, --seed, --data-dir, --config, --log-level
                       as for headless
)"},
    {CommandLine::Command::Headless, "dicehop headless [options]", R"(headless options:
  --script FILE        run the script's commands ("-" reads standard input line by line)
  --frames N           frames to run when there is no script (default 300)
  --trace FILE         write every emitted event as one JSON object a line
  --state FILE         write a snapshot for every "state" command ("-" is standard output)
  --seed N             seed the game's random source
  --data-dir DIR       folder of saved data (default: the per-user data folder)
  --config FILE        configuration document to use instead of the built-in one
  --log-level L        none, events, unimportant, important or veryImportant
  --ads MODE           advertisements load at once (ready), never (none, default) or
                       after a few seconds (slow)
)"},
    {CommandLine::Command::Save,
     "dicehop save decode FILE [--kind pp|ad]\n       dicehop save encode JSON_FILE --kind pp|ad --out FILE",
     R"(save options:
  decode FILE          print the JSON inside a saved "pp.dat" or "ad.dat"
  encode JSON_FILE     write a saved file holding the record in JSON_FILE, after checking
                       that the game would load it
  --kind K             pp (progress) or ad (analytics identity); decode tells it from the
                       file name when the name is one of the game's
  --out FILE           the file encode writes
)"},
    {CommandLine::Command::Level, "dicehop level [options]", R"(level options:
  --seed N             seed the level (default: a fresh seed, printed with the level)
  --kind K             standard (default; also spelt standart) or bonus
  --format F           text (default, one row of characters a line), json, or png (a
                       top-down map, one coloured square a table; needs --out FILE)
  --out FILE           the picture's file (png only)
  --config FILE        configuration document to use instead of the built-in one
)"},
    {CommandLine::Command::Simulate, "dicehop simulate [options]", SimulateOptions::HelpText()},
};

// Decides which single-command help texts end with the script commands; the full text adds them
// once, at its end.
bool TakesScripts(CommandLine::Command command) {
  return command == CommandLine::Command::Play || command == CommandLine::Command::Headless;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine line;
  // No arguments leave the defaults standing, and the default command is Play.
  if (args.empty()) return line;
  // Comes before all option parsing, so "level --help" never reaches ParseLevel.
  if (auto topic = HelpTopic(args)) {
    line.command = Command::Help;
    line.helpFor = *topic;
    return line;
  }
  const std::string& word = args[0];
  // Skips the command word. The branch for options alone builds its own reader from index 0,
  // because there args[0] is itself an option: for "--size 720x1280", starting at 1 would take the
  // size for an option name.
  OptionReader reader(args, 1);
  if (word == "--help" || word == "-h" || word == "help") {
    line.command = Command::Help;
  } else if (word == "--version") {
    // This branch has to stand before the one for a leading dash, which would pass --version to
    // ParsePlay as an unknown option.
    if (args.size() > 1) throw UsageError("--version takes nothing after it");
    line.command = Command::Version;
  } else if (word == "play") {
    line.command = Command::Play;
    line.play = ParsePlay(reader);
  } else if (word == "headless") {
    line.command = Command::Headless;
    line.headless = ParseHeadless(reader);
  } else if (word == "save") {
    line.command = Command::Save;
    line.save = ParseSave(reader);
  } else if (word == "level") {
    line.command = Command::Level;
    line.level = ParseLevel(reader);
  } else if (word == "simulate") {
    line.command = Command::Simulate;
    // Simulate has its own parser, which gets the whole vector and the index of the first word
    // after the command.
    line.simulate = SimulateOptions::Parse(args, 1);
  } else if (word.starts_with("-")) {
    // Options alone are for the window: `dicehop --size 720x1280`.
    OptionReader playReader(args, 0);
    line.command = Command::Play;
    line.play = ParsePlay(playReader);
  } else {
    throw UsageError("unknown command: " + word);
  }
  return line;
}

std::string CommandLine::HelpText() {
  std::string text = R"(usage: dicehop [command] [options]

commands:
  play                 open the game in a window (the default, also when only play options
                       are given; Left/A and Right/D tap the left and right halves, F11
                       toggles full screen)
  headless             run the game without a window at 1/30 s a frame
  save decode FILE     print the JSON inside a saved "pp.dat" or "ad.dat" (--kind pp|ad
                       when the file name does not tell)
  save encode JSON_FILE --kind pp|ad --out FILE
                       write a saved file holding the record in JSON_FILE
  level                print one generated level, every line of it
  simulate             play many levels headless with player models; a CSV and a summary
  --help               show this text; "dicehop COMMAND --help" shows one command's options
  --version            print the version
)";
  // A new entry in kCommandHelp shows up here by itself, but the command list in the text above is
  // written by hand.
  for (const CommandHelp& help : kCommandHelp) text += std::string("\n") + help.options;
  return text + "\n" + kScriptHelp;
}

std::string CommandLine::HelpText(Command command) {
  for (const CommandHelp& help : kCommandHelp) {
    if (help.command != command) continue;
    // "usage: " is seven characters long, which is why the second usage line of save in the table
    // starts with seven spaces.
    std::string text = std::string("usage: ") + help.usage + "\n\n" + help.options;
    return TakesScripts(command) ? text + "\n" + kScriptHelp : text;
  }
  // Reached for Help and Version, which have no entry in the table.
  return HelpText();
}

std::string CommandLine::VersionText() { return std::string("dicehop ") + DICEHOP_VERSION + "\n"; }
