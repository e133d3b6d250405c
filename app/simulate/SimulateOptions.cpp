/*
 * Reads the arguments after "simulate" through a table of setters, one for each option that takes
 * a value, and throws UsageError on bad input. Options may come in any order, so the rules that
 * tie several together are checked after the loop. On the way the arguments are also collected for
 * the parent to hand on to its workers, without the two that differ from worker to worker.
 */
#include "app/simulate/SimulateOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "app/CommandLine.h"

namespace {

template <class Number>
Number ParseNumber(const std::string& option, const std::string& text, Number min) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x", an empty text and a value too large for the type are
  // all refused, and so is "-1" for the unsigned seed.
  if (error != std::errc{} || end != text.data() + text.size() || value < min) {
    throw UsageError(fmt::format("{0} expects a number of at least {1}, got \"{2}\"", option, min, text));
  }
  return value;
}

// Unknown names have to stop here, because PlayerModel::Make gives a careful planner for any name
// but "random".
std::string ParseModel(const std::string& text) {
  if (text != "random" && text != "careful" && text != "expert") {
    throw UsageError("--model expects random, careful or expert, got \"" + text + "\"");
  }
  return text;
}

// "K/N": worker K of N.
SimulateOptions::Worker ParseWorker(const std::string& text) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) throw UsageError("--worker expects K/N, got \"" + text + "\"");
  SimulateOptions::Worker worker;
  // Splits at the first slash: "1/3" is worker 1 of 3. In "1/2/3" the rest, "2/3", is not a number
  // and is refused.
  worker.index = ParseNumber<int>("--worker", text.substr(0, slash), 0);
  worker.of = ParseNumber<int>("--worker", text.substr(slash + 1), 1);
  // Workers count from 0, so 2/3 is the last of three and 3/3 would have no players of its own.
  if (worker.index >= worker.of) throw UsageError("--worker expects K below N, got \"" + text + "\"");
  return worker;
}

}  // namespace

SimulateOptions SimulateOptions::Parse(const std::vector<std::string>& args, std::size_t first) {
  SimulateOptions options;
  std::optional<Worker> worker;
  std::string rowsPath;
  // The setters write straight into the locals above, so a repeated option overwrites the earlier
  // value. WorkerCommand relies on this when it appends its --work-dir.
  const std::map<std::string, std::function<void(const std::string&)>, std::less<>> setters{
      {"--players", [&](const std::string& v) { options.players = ParseNumber<int>("--players", v, 1); }},
      {"--levels", [&](const std::string& v) { options.levels = ParseNumber<int>("--levels", v, 1); }},
      {"--model", [&](const std::string& v) { options.model = ParseModel(v); }},
      {"--reaction", [&](const std::string& v) { options.reaction = ParseNumber<float>("--reaction", v, 0.0f); }},
      {"--look-ahead", [&](const std::string& v) { options.lookAhead = ParseNumber<int>("--look-ahead", v, 1); }},
      {"--seed", [&](const std::string& v) { options.seed = ParseNumber<std::uint64_t>("--seed", v, 0); }},
      {"--config", [&](const std::string& v) { options.configPath = v; }},
      {"--save", [&](const std::string& v) { options.savePath = v; }},
      {"--location", [&](const std::string& v) { options.location = ParseNumber<int>("--location", v, 0); }},
      {"--upgrades", [&](const std::string& v) { options.upgrades = ParseNumber<int>("--upgrades", v, 0); }},
      {"--crystals", [&](const std::string& v) { options.crystals = ParseNumber<int>("--crystals", v, 0); }},
      {"--workers", [&](const std::string& v) { options.workers = ParseNumber<int>("--workers", v, 1); }},
      {"--out", [&](const std::string& v) { options.outPath = v; }},
      {"--work-dir", [&](const std::string& v) { options.workDir = v; }},
      {"--level-seconds",
       [&](const std::string& v) { options.levelSecondsLimit = ParseNumber<float>("--level-seconds", v, 1.0f); }},
      {"--worker", [&](const std::string& v) { worker = ParseWorker(v); }},
      {"--rows", [&](const std::string& v) { rowsPath = v; }},
  };
  for (std::size_t i = first; i < args.size(); ++i) {
    // Remembers where the option stands, because taking its value moves i on.
    const std::size_t start = i;
    const std::string& option = args[i];
    if (option == "--check") {
      options.check = true;
    } else if (auto it = setters.find(option); it != setters.end()) {
      if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
      // Whatever follows is taken as the value, even if it starts with a dash; that is how "--out
      // -" works.
      it->second(args[++i]);
    } else {
      throw UsageError("unknown option for simulate: " + option);
    }
    // WorkerCommand writes these two itself, with different values for each process.
    if (option == "--worker" || option == "--rows") continue;
    // Copies the option and, if it took one, its value: for "--seed 5" j runs over both, for
    // "--check" over one.
    for (std::size_t j = start; j <= i; ++j) options.given.push_back(args[j]);
  }
  // Each side says whether its option was given, so this throws when exactly one was. An empty
  // --rows counts as not given.
  if (worker.has_value() != !rowsPath.empty()) throw UsageError("simulate: --worker K/N and --rows FILE go together");
  if (worker) {
    worker->rowsPath = rowsPath;
    options.worker = worker;
  }
  // Tests whether the options were given, not their values, so "--location 0" clashes with --save
  // as well.
  if (!options.savePath.empty() && (options.location || options.upgrades || options.crystals)) {
    throw UsageError("simulate: --save starts from that file; --location, --upgrades and --crystals shape a fresh save");
  }
  return options;
}

// The defaults in this text are typed by hand: a change to the 8 players in SimulateOptions or to
// the expert's 0.1 s in PlayerModel.cpp must be repeated here.
const char* SimulateOptions::HelpText() {
  return R"(simulate options:
  --players N          players, each playing from the starting save (default 8); they are
                       shared out among the worker processes
  --levels N           levels each player plays, one after another (default 10)
  --model M            random (random taps), careful (default: looks ahead, reacts in
                       0.25 s) or expert (looks further, reacts in 0.1 s)
  --reaction S         the model's reaction time in seconds
  --look-ahead N       hops the planner looks ahead
  --seed N             the first seed (default 1); every level's seed follows from it
  --config FILE        configuration document to use instead of the built-in one
  --save FILE          a "pp.dat" every player starts from (default: a fresh save past
                       the tutorial, shaped by the next three options)
  --location N         the location index to start in
  --upgrades N         every upgrade bought up to level N
  --crystals N         the starting balance
  --workers N          worker processes (default: one per core)
  --out FILE           the CSV, one row per level (default simulate.csv; - is standard output)
  --work-dir DIR       where the players' data folders go (default: a temporary folder)
  --level-seconds S    game time after which a level is given up (default 300)
  --check              verify the game's invariants after every frame; a violation is
                       reported and makes the exit code 1
)";
}
