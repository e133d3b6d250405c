#pragma once

namespace frontend {

// Real frame times for the game, capped so that a stall (a drag of the window, a debugger, a
// resume) never hands the game one huge step; and the wait that holds the target frame rate.
class FrameClock {
 public:
  static constexpr float kMaxFrameSeconds = 0.1f;
  // The rate used when the game asks for none (zero or less).
  static constexpr int kFallbackFrameRate = 60;

  // Starts a frame at `nowSeconds`; returns the time since the previous frame began, capped.
  float BeginFrame(double nowSeconds);
  // The next frame's time is measured from here (after a pause, say).
  void Restart(double nowSeconds);
  // How long to wait after the frame's work so that frames begin 1 / targetFrameRate apart.
  double SecondsToWait(double nowSeconds, int targetFrameRate) const;

 private:
  double frameStart_ = 0;
  bool started_ = false;
};

}  // namespace frontend
