#pragma once

#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "app/headless/ScriptRunner.h"
#include "frontend/FrameClock.h"

namespace engine {
class HapticDevice;
}

namespace frontend {
class AudioOutput;
class FrameRenderer;
class InputMapper;
class SdlHapticDevice;
class Window;
}  // namespace frontend

// `dicehop play`: the game in a window at the frame rate it asks for, with the real (capped)
// frame time; a script's commands run at that rate too. With --screenshot or --bench-frames
// the game steps a fixed 1/30 s a frame as fast as it can, so the picture or the figures do not
// depend on the machine's speed. A frame that would look as the last is not drawn again; the
// game still steps it and waits out its time.
class WindowRunner : public ScriptRunner {
 public:
  WindowRunner(PlayOptions options, std::istream& standardInput, std::ostream& standardOutput,
               std::ostream& standardError);
  ~WindowRunner() override;

  // Returns the process exit code: 0 done, 1 no window, the run could not be set up or an output
  // could not be written, 2 a script that cannot be read or a bad line.
  int Run();

 private:
  bool OpenWindow();
  bool PlayUntilDone();
  void StepFrame() override;
  void StampFirstFrame();
  void Wait(double seconds) override;
  void PollEvents();
  void WaitWhileAway();
  void UpdateSizes();
  void Render();
  void DrawIfChanged();
  bool WriteScreenshot();
  void RunBenchmark();
  bool unattended() const;

  PlayOptions play_;
  bool fixedStep_;
  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::FrameRenderer> frame_;
  std::unique_ptr<frontend::InputMapper> input_;
  std::unique_ptr<frontend::SdlHapticDevice> haptics_;
  std::unique_ptr<frontend::AudioOutput> audio_;
  engine::HapticDevice* previousHaptics_ = nullptr;
  frontend::FrameClock clock_;
  bool firstFramePresented_ = false;
};
