#include "app/window/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/PngFile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "frontend/AudioOutput.h"
#include "frontend/FrameRenderer.h"
#include "frontend/FramebufferCapture.h"
#include "frontend/FrontendError.h"
#include "frontend/InputMapper.h"
#include "frontend/SdlHapticDevice.h"
#include "frontend/Window.h"

namespace {

constexpr const char* kHeadlessHint = "run \"dicehop headless\" to play without a window";
constexpr int kBenchWarmUpFrames = 10;
constexpr int kAwayPollMilliseconds = 200;
// Set, it makes the first presented frame say when it went out, for tools/first-frame.sh.
constexpr const char* kStampFirstFrame = "DICEHOP_STAMP_FIRST_FRAME";

// The steady clock does not jump when the system time is changed, but its zero point is arbitrary:
// only differences between two readings mean anything.
double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes its own copy because nth_element reorders the values; it puts just the middle one in
// place, without a full sort. An even count gives the upper of the two middle values: 4, 1, 3, 2
// gives 3. An empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

WindowRunner::WindowRunner(PlayOptions options, std::istream& standardInput, std::ostream& standardOutput,
                           std::ostream& standardError)
    : ScriptRunner(options.game, standardInput, standardOutput, standardError),
      play_(std::move(options)),
      fixedStep_(!play_.screenshotPath.empty() || play_.benchFrames > 0) {}

// Runs before the members are destroyed, so the earlier device is back in place while haptics_
// still exists; otherwise the engine would be left pointing at a destroyed one. Without a haptic
// device nothing was installed, and nothing is put back.
WindowRunner::~WindowRunner() {
  if (haptics_) engine::HapticDevice::Install(previousHaptics_);
}

int WindowRunner::Run() {
  if (!OpenScript()) return 2;
  if (!OpenWindow()) return 1;
  try {
    SetUp(window_->drawableSize().width, window_->drawableSize().height);
  } catch (const std::exception& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 1;
  }
  input_ = std::make_unique<frontend::InputMapper>(scene().input());
  input_->EnableControllers();
  UpdateSizes();
  haptics_ = frontend::SdlHapticDevice::OpenFirst();
  if (haptics_) previousHaptics_ = engine::HapticDevice::Install(haptics_.get());
  // A screenshot or a benchmark keeps the game's own clock for its sounds.
  if (!fixedStep_) audio_ = frontend::AudioOutput::Open(errorStream());
  try {
    if (!PlayUntilDone()) return 1;
  } catch (const ScriptError& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 2;
  } catch (const frontend::FrontendError& error) {
    // Shaders are built when first drawn with: one the driver refuses ends the game, saved.
    errorStream() << "dicehop: " << error.what() << '\n';
    Quit();
    return 1;
  }
  return FlushOutputs() ? 0 : 1;
}

bool WindowRunner::OpenWindow() {
  try {
    window_ = std::make_unique<frontend::Window>(
        frontend::WindowOptions{play_.width, play_.height, play_.fullscreen, "Dicehop"});
    // SDL falls back on a driver that shows nothing; playing there is only useful when asked for.
    if (!window_->showsOnScreen() && !unattended() && !std::getenv("SDL_VIDEODRIVER")) {
      throw frontend::FrontendError("no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)");
    }
    frame_ = std::make_unique<frontend::FrameRenderer>();
  } catch (const frontend::FrontendError& error) {
    frame_.reset();
    window_.reset();
    errorStream() << "dicehop: " << error.what() << "; " << kHeadlessHint << '\n';
    return false;
  }
  return true;
}

bool WindowRunner::PlayUntilDone() {
  if (!options().scriptPath.empty()) RunScript();
  if (play_.benchFrames > 0) {
    RunBenchmark();
  } else if (play_.frames) {
    StepFrames(*play_.frames);
  } else {
    while (!quitting()) StepFrames(1);
  }
  if (!play_.screenshotPath.empty() && !quitting() && !WriteScreenshot()) return false;
  Quit();
  return true;
}

bool WindowRunner::unattended() const { return play_.frames.has_value() || play_.benchFrames > 0; }

void WindowRunner::StepFrame() {
  PollEvents();
  WaitWhileAway();
  if (quitting()) return;
  const float deltaTime = fixedStep_ ? kFixedFrameSeconds : clock_.BeginFrame(NowSeconds());
  scene().Step(deltaTime);
  DrawIfChanged();
  // After the picture: a sound first heard this frame is written as it is first mixed.
  if (audio_) audio_->Pump(scene().audio());
  if (!fixedStep_) {
    const double wait = clock_.SecondsToWait(NowSeconds(), platform().targetFrameRate());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

// On the system clock, which the script that started us reads too: the time from its exec
// includes what runs before main().
void WindowRunner::StampFirstFrame() {
  firstFramePresented_ = true;
  if (const char* stamp = std::getenv(kStampFirstFrame); !stamp || !*stamp) return;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  errorStream() << fmt::format("dicehop: first frame presented at {} ns\n",
                               std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

// At the real frame rate a wait is game time, however many frames that takes.
void WindowRunner::Wait(double seconds) {
  if (fixedStep_) {
    ScriptRunner::Wait(seconds);
    return;
  }
  // Counted in scene time, not wall time. The 1e-9 keeps a rounding error from costing an extra
  // frame: waiting 1 s from 2.0 sets the end at 3.0, and a clock a hair under 3.0 already counts
  // as there.
  const double end = scene().time().time + seconds;
  while (!quitting() && scene().time().time + 1e-9 < end) StepFrames(1);
}

void WindowRunner::PollEvents() {
  const frontend::WindowEvents events = input_->PollAll();
  if (events.toggleFullscreen) window_->ToggleFullscreen();
  if (events.resized || events.toggleFullscreen) UpdateSizes();
  if (events.resized || events.toggleFullscreen || events.exposed || events.pause) frame_->Invalidate();
  // A screenshot or a benchmark runs to its end wherever the focus goes.
  if (events.pause && !fixedStep_) {
    Pause(*events.pause);
    if (!*events.pause) clock_.Restart(NowSeconds());
  }
  if (events.quit) Quit();
}

// Minimised or in the background the game stands still until it is back or closed.
void WindowRunner::WaitWhileAway() {
  while (!fixedStep_ && input_->paused() && !quitting()) {
    frontend::InputMapper::WaitForEvent(kAwayPollMilliseconds);
    PollEvents();
    QuitIfAsked();
  }
}

// On a high-density display one window unit covers more than one pixel, so the mapper is given
// both sizes.
void WindowRunner::UpdateSizes() {
  const frontend::PixelSize window = window_->windowSize();
  const frontend::PixelSize drawable = window_->drawableSize();
  input_->SetSizes(window, drawable);
}

void WindowRunner::Render() {
  const frontend::PixelSize size = window_->drawableSize();
  frame_->Render(scene(), size.width, size.height);
}

// The window keeps showing the last frame presented.
void WindowRunner::DrawIfChanged() {
  const frontend::PixelSize size = window_->drawableSize();
  if (!frame_->Collect(scene(), size.width, size.height)) return;
  frame_->Draw(scene(), size.width, size.height);
  window_->Present();
  if (!firstFramePresented_) StampFirstFrame();
}

// The last frame is drawn again, as presenting it left the back buffer undefined.
bool WindowRunner::WriteScreenshot() {
  Render();
  const frontend::PixelSize size = window_->drawableSize();
  // Nothing is presented between the drawing and this read, so the back buffer still holds the
  // frame just drawn.
  const std::vector<std::uint8_t> pixels = frontend::FramebufferCapture::ReadRgba(size.width, size.height);
  try {
    PngFile::Write(play_.screenshotPath, size.width, size.height, pixels);
  } catch (const std::exception& error) {
    errorStream() << "dicehop: screenshot: " << error.what() << '\n';
    return false;
  }
  return true;
}

// Each game frame (step, draw, present) against the floor of its own picture (its triangles
// at their cheapest under one full-screen layer) and against its 3D scene alone, in one run;
// empty frames (clear and present) show what the driver's pass over its tiles takes.
void WindowRunner::RunBenchmark() {
  const frontend::PixelSize size = window_->drawableSize();
  StepFrames(kBenchWarmUpFrames);
  std::vector<double> empty;
  std::vector<double> game;
  std::vector<double> drawing;
  std::vector<double> issuing;  // the draw calls alone: a software driver fills the pixels only after them
  std::vector<double> floor;
  std::vector<double> sceneAlone;
  auto timed = [this](std::vector<double>& into, auto draw) {
    const double start = NowSeconds();
    draw();
    window_->Present();
    window_->WaitForGpu();
    into.push_back(NowSeconds() - start);
  };
  frontend::SceneRenderer& renderer = frame_->sceneRenderer();
  for (int i = 0; i < play_.benchFrames && !quitting(); ++i) {
    timed(empty, [&] { frontend::SceneRenderer::RenderEmpty(size.width, size.height); });
    const double start = NowSeconds();
    scene().Step(kFixedFrameSeconds);
    const double drawStart = NowSeconds();
    Render();
    const double issued = NowSeconds();
    window_->Present();
    window_->WaitForGpu();
    const double end = NowSeconds();
    game.push_back(end - start);
    drawing.push_back(end - drawStart);
    issuing.push_back(issued - drawStart);
    timed(floor, [&] { renderer.RenderFloor(size.width, size.height); });
    timed(sceneAlone, [&] { renderer.Render(scene(), size.width, size.height); });
  }
  frame_->Invalidate();
  const double emptyMedian = Median(empty);
  const double gameMedian = Median(game);
  const double floorMedian = Median(floor);
  const double sceneMedian = Median(sceneAlone);
  const frontend::FrameStatistics& stats = renderer.statistics();
  errorStream() << fmt::format(
      "bench: {}x{} on {}: game frame median {:.3f} ms (drawing {:.3f} ms, {:.3f} ms of it issuing the draws), "
      "floor {:.3f} ms, ratio to the floor {:.2f}; the 3D scene alone {:.3f} ms, empty frame {:.3f} ms, "
      "so the interface takes {:.3f} ms and the 3D scene {:.3f} ms; "
      "{} draw calls for {} instances ({} triangles), {} for the interface\n",
      size.width, size.height, window_->glDescription(), gameMedian * 1e3, Median(drawing) * 1e3,
      Median(issuing) * 1e3, floorMedian * 1e3, floorMedian > 0 ? gameMedian / floorMedian : 0.0, sceneMedian * 1e3,
      emptyMedian * 1e3, (gameMedian - sceneMedian) * 1e3, (sceneMedian - emptyMedian) * 1e3, stats.drawCalls,
      stats.instances, stats.triangles, frame_->interfaceRenderer().drawCalls());
}
