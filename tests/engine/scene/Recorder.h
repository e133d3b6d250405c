#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

using Log = std::vector<std::string>;

// Writes every lifecycle call as "<name>.<step>" to a shared log; the hooks let a test act
// from inside a callback.
class Recorder : public engine::Component {
 public:
  Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Recorder() override {
    if (deleted) ++*deleted;
  }

  std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
  int* deleted = nullptr;  // counts destructor runs

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", nullptr); }
  void OnApplicationQuit() override { Note("Quit", nullptr); }

 private:
  void Note(const char* step, const std::function<void()>& hook) {
    log_.push_back(name_ + "." + step);
    // A copy, so a hook may replace or clear itself.
    if (auto run = hook) run();
  }
  Log& log_;
  std::string name_;
};

// The entries of one recorder, without its name prefix.
inline std::vector<std::string> StepsOf(const Log& log, const std::string& name) {
  std::vector<std::string> steps;
  std::string prefix = name + ".";
  for (const auto& line : log) {
    if (line.rfind(prefix, 0) == 0) steps.push_back(line.substr(prefix.size()));
  }
  return steps;
}
