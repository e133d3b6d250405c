/*
 * Sets up the game and drives it from script lines. SetUp must come before anything that touches
 * the scene or platform, and OpenScript before the RunScript that takes no stream. Each line is
 * read, parsed and executed in order; commands that take time go through StepFrames, which calls
 * the subclass's StepFrame. Signals, the platform and failed outputs are polled between lines and
 * between frames, and all end in Quit, which sets the quit_ flag the loops watch. Trace lines are
 * written as events are emitted, state lines on request.
 */
#include "app/headless/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>

#include "app/headless/EmitPayload.h"
#include "app/headless/StateSections.h"
#include "assets/MainScene.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "data/BaseDataObject.h"
#include "data/ConfigValidator.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "services/LocalAdvertisingProvider.h"

namespace {

// A tap is a touch that begins in one frame and ends in the next.
constexpr int kTapFrames = 2;
// Press and release must name the same finger to form one tap.
constexpr int kFinger = 0;
constexpr std::size_t kMaxScriptLineBytes = 1 << 16;

enum class LineRead { Line, End, TooLong };

// Unlike std::getline this stops: a file without line ends (a device, a binary) must not fill
// the memory.
LineRead ReadScriptLine(std::istream& script, std::string& line) {
  line.clear();
  // get() returns an int so that the end of the stream stays distinct from a 0xFF byte.
  for (int c = script.get(); c != std::char_traits<char>::eof(); c = script.get()) {
    if (c == '\n') return LineRead::Line;
    // Tested after the line end and before the append, so a line of exactly 65536 bytes still
    // passes and the next byte is too many.
    if (line.size() == kMaxScriptLineBytes) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts; the call after it reports End. An empty line in
  // the middle was already returned as Line above.
  return line.empty() ? LineRead::End : LineRead::Line;
}

// Looks for whichever component implements the drag interface, and the first one found wins.
engine::DragHandler* FindDragHandler(engine::GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* handler = dynamic_cast<engine::DragHandler*>(component.get())) return handler;
  }
  return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
                           std::ostream& standardError)
    : options_(std::move(options)), in_(standardInput), out_(standardOutput), err_(standardError) {}

ScriptRunner::~ScriptRunner() {
  // The observer uses trace_ and scene_ through `this`, so it is removed before either goes away;
  // an event emitted during teardown would otherwise reach them.
  GEMP::SetEmitObserver(nullptr);
  // The scene goes first: its components leave the bus while the platform still stands.
  scene_.reset();
}

bool ScriptRunner::OpenScript() {
  const std::string& path = options_.scriptPath;
  // With no script path this succeeds but leaves script_ null, so the caller must step frames
  // instead of calling RunScript().
  if (path.empty()) return true;
  if (path == "-") {
    script_ = &in_;
    return true;
  }
  std::error_code error;
  // On some systems a folder opens like a file and fails only when read, so it is caught here with
  // a clear reason.
  if (std::filesystem::is_directory(path, error)) {
    err_ << "dicehop: cannot read script " << path << ": it is a folder\n";
    return false;
  }
  scriptFile_.open(path);
  if (!scriptFile_) {
    err_ << "dicehop: cannot read script " << path << ": " << std::strerror(errno) << '\n';
    return false;
  }
  script_ = &scriptFile_;
  return true;
}

void ScriptRunner::SetUp(int screenWidth, int screenHeight) {
  // Seeded before the scene is built, so that random draws made during building follow the seed
  // too.
  if (options_.seed) engine::Random::Seed(*options_.seed);
  if (options_.logLevel) LogSystem::LogImportanceParam = static_cast<LogSystem::LogImportance>(*options_.logLevel);
  if (!options_.tracePath.empty()) trace_.emplace(options_.tracePath, out_);
  if (!options_.statePath.empty()) state_.emplace(options_.statePath, out_);
  std::optional<std::filesystem::path> configPath;
  std::optional<BaseDataObject> configuration;
  if (!options_.configPath.empty()) {
    // Checked before the data folder is made, so a mistyped --config leaves nothing behind.
    configPath = options_.configPath;
    configuration = BaseDataObject::Load(*configPath);
    ConfigValidator::Check(*configuration, configPath->string());
  }
  platform_ = std::make_unique<engine::Platform>(engine::DataFolder::Resolve(options_.dataDir));
  DataManager::Settings settings{platform_->persistentDataPath(), platform_->deviceIdentifier(), configPath};
  if (configuration) {
    DataManager::Configure(std::move(settings), std::move(*configuration));
  } else {
    DataManager::Configure(std::move(settings));
  }
  // A configuration that cannot be used ends the run here, with its one error line.
  DataManager::EnsureLoaded();
  // The scene is handed a plain pointer to the platform, which therefore has to be made before it
  // and outlive it.
  scene_ = std::make_unique<engine::Scene>(platform_.get());
  scene_->input().SetScreenSize(screenWidth, screenHeight);
  // Installed after the scene exists, because the observer reads its clock, and before
  // BuildMainScene, so that events emitted while building are traced.
  if (trace_) {
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      trace_->Write({{"frame", scene_->time().frameCount},
                     {"time", scene_->time().time},
                     {"event", event.FullName()},
                     {"payload", payload.ToJson()}});
    });
  }
  BuildMainScene(*scene_, LocalAdvertisingProvider::Create(options_.ads));
}

void ScriptRunner::RunScript() { RunScript(*script_); }

void ScriptRunner::RunScript(std::istream& script) {
  std::string line;
  int lineNumber = 0;
  for (QuitIfAsked(); !quit_; QuitIfAsked()) {
    // Blank lines and comments count too, so the number in an error matches the line in the
    // script.
    ++lineNumber;
    const LineRead read = ReadScriptLine(script, line);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      throw ScriptError(lineNumber, fmt::format("the line is longer than {} bytes", kMaxScriptLineBytes));
    }
    std::optional<ScriptCommand> command = ScriptCommand::Parse(line, lineNumber);
    if (command && !Execute(*command)) break;
  }
  // A quit signal may be what cut the read short.
  QuitIfAsked();
  if (script.bad() && !quit_) throw ScriptError(lineNumber, "the script cannot be read any further");
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  // On a 1080 by 1920 screen, a left tap lands at (270, 960) and a right tap at (810, 960).
  const auto width = static_cast<float>(scene_->input().screenWidth());
  const auto height = static_cast<float>(scene_->input().screenHeight());
  switch (command.kind) {
    case Kind::Frames: StepFrames(command.frames); break;
    case Kind::Wait: Wait(command.seconds); break;
    case Kind::TapLeft: Tap({width * 0.25f, height * 0.5f}); break;
    case Kind::TapRight: Tap({width * 0.75f, height * 0.5f}); break;
    case Kind::TapAt: Tap({command.x, command.y}); break;
    case Kind::Press: Press(command); break;
    case Kind::Swipe: Swipe(command); break;
    case Kind::Emit: Emit(command); break;
    case Kind::Pause: Pause(true); break;
    case Kind::Resume: Pause(false); break;
    case Kind::State: WriteState(); break;
    case Kind::Quit: Quit(); return false;
  }
  // A quit may have come up while the command was stepping frames.
  return !quit_;
}

void ScriptRunner::Wait(double seconds) {
  // Part of a frame counts as a whole one: 0.05 s is about 1.5 frames and steps 2. The small
  // margin keeps a quotient a hair above a whole number from costing an extra frame.
  StepFrames(static_cast<long long>(std::ceil(seconds / kFixedFrameSeconds - 1e-6)));
}

void ScriptRunner::StepFrames(long long count) {
  for (long long i = 0; i < count && !quit_; ++i) {
    StepFrame();
    QuitIfAsked();
  }
  // Flushed once per batch and not per frame, so a reader of the trace sees the lines after each
  // stepping command.
  if (trace_) trace_->Flush();
}

void ScriptRunner::Tap(engine::Vector2 position) {
  scene_->input().Press(kFinger, position);
  scene_->input().Release(kFinger, position);
  StepFrames(kTapFrames);
}

void ScriptRunner::Press(const ScriptCommand& command) {
  const std::string quoted = "\"" + command.name + "\"";
  engine::GameObject* object = scene_->FindObject(command.name);
  if (!object) {
    // The second search also takes in inactive objects, and serves only to pick the better
    // message.
    bool hidden = scene_->FindObject(command.name, true) != nullptr;
    throw ScriptError(command.lineNumber, hidden ? quoted + " is hidden" : "no object named " + quoted);
  }
  auto* button = object->GetComponent<engine::Button>();
  if (!button) throw ScriptError(command.lineNumber, quoted + " is not a button");
  // The button is clicked directly, without a touch or a frame; effects that need time show once a
  // later line steps frames.
  if (!button->Click()) throw ScriptError(command.lineNumber, quoted + " is not interactable");
}

void ScriptRunner::Swipe(const ScriptCommand& command) {
  engine::GameObject* object = scene_->FindObject(command.name);
  engine::DragHandler* handler = object ? FindDragHandler(*object) : nullptr;
  if (!handler) throw ScriptError(command.lineNumber, "no active object named \"" + command.name + "\" takes drags");
  const auto width = static_cast<float>(scene_->input().screenWidth());
  const auto height = static_cast<float>(scene_->input().screenHeight());
  engine::Vector2 start{width * 0.5f, height * 0.5f};
  // The drag covers a third of the width from the centre: at 1080 wide, a left swipe runs from x
  // 540 to 180. The handler gets all three calls at once, without passing through the input.
  engine::Vector2 travel{(command.towardLeft ? -1.0f : 1.0f) * width / 3.0f, 0};
  engine::Vector2 end = start + travel;
  handler->OnBeginDrag({start, start, {}});
  handler->OnDrag({start, end, travel});
  handler->OnEndDrag({start, end, travel});
}

void ScriptRunner::Emit(const ScriptCommand& command) {
  std::optional<EventValue> event = EventValue::Parse(command.name);
  if (!event) throw ScriptError(command.lineNumber, "unknown event \"" + command.name + "\"");
  std::string problem;
  std::optional<Payload> payload = EmitPayload(*event, command.payload, problem);
  if (!payload) throw ScriptError(command.lineNumber, problem);
  GEMP::Emit(*event, *payload);
}

void ScriptRunner::Pause(bool paused) {
  // The platform changes first, so it is already in the new state when the scene passes the news
  // on.
  platform_->SetPaused(paused);
  scene_->ApplicationPause(paused);
}

void ScriptRunner::WriteState() {
  if (!state_) return;
  nlohmann::json state = nlohmann::json::object();
  // The sections add to one shared object, which becomes a single line. Flushing at once lets a
  // reader use the state while the run goes on.
  for (const StateSection& section : StateSections()) section(state, *scene_);
  state_->Write(state);
  state_->Flush();
}

void ScriptRunner::QuitIfAsked() {
  if (platform_->quitRequested() || engine::QuitSignals::Received() || OutputFailed()) Quit();
}

bool ScriptRunner::OutputFailed() const { return (trace_ && trace_->failed()) || (state_ && state_->failed()); }

void ScriptRunner::Quit() {
  if (quit_) return;
  // Set before the scene is told, so a Quit called from within ApplicationQuit returns at once.
  // The scene is thus told once, even when a script's quit is followed by the runner's own.
  quit_ = true;
  scene_->ApplicationQuit();
}

bool ScriptRunner::FlushOutputs() {
  bool written = true;
  for (std::optional<JsonLinesFile>* output : {&trace_, &state_}) {
    // Buffered text may fail only at this flush, so failure is checked after it. The loop carries
    // on after a failure, so that both outputs get flushed and reported.
    if (!*output) continue;
    (*output)->Flush();
    if ((*output)->failed() && !(*output)->readerLeft()) {
      err_ << "dicehop: " << (*output)->problem() << '\n';
      written = false;
    }
  }
  return written;
}
