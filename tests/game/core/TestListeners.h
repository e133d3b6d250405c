/*
 * Listeners for event tests that write each call they receive into a Calls list owned by the test.
 * Several listeners can share one list, which then shows the order of dispatch across them.
 * RecordingListener holds the name and the list, and the derived classes add the event interfaces
 * and optional hooks.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GEMP.h"
#include "core/events/IEventCamera.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventInput.h"
#include "core/events/IShowLevelPreview.h"

using Calls = std::vector<std::string>;

// Records "name.Method" for every call; hooks let a test act from inside a dispatch.
class RecordingListener : public virtual IEventBase {
 public:
  // The list is held by reference, so it must outlive the listener.
  RecordingListener(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}

  // One call covers all interfaces, so derived classes with several of them need no Dispose of
  // their own.
  void Dispose() override { GEMP::RemoveAllInterfaceListeners(this); }
  std::string ToString() const override { return name_; }

 protected:
  // A listener named "a" that receives PlayGame adds "a.PlayGame".
  void Record(std::string_view method) { calls_.push_back(name_ + "." + std::string(method)); }

 private:
  std::string name_;
  Calls& calls_;
};

class GameListener : public RecordingListener, public IEventGame {
 public:
  using RecordingListener::RecordingListener;

  // Hooks are empty by default, and calling an empty std::function throws, hence the check before
  // each use.
  std::function<void()> onPlay;
  std::function<void()> onPause;

  void LoadGame(const Payload&) override { Record("LoadGame"); }
  void LoadingFinish(const Payload&) override { Record("LoadingFinish"); }
  void LoadingProgress(const Payload&) override { Record("LoadingProgress"); }
  void PauseGame(const Payload&) override {
    // Recorded before the hook runs, so whatever the hook triggers comes later in the list.
    Record("PauseGame");
    if (onPause) onPause();
  }
  void PlayGame(const Payload&) override {
    Record("PlayGame");
    if (onPlay) onPlay();
  }
  void ContinueGame(const Payload&) override { Record("ContinueGame"); }
  void TryAgainGame(const Payload&) override { Record("TryAgainGame"); }
  void PlayerLoseGame(const Payload&) override { Record("PlayerLoseGame"); }
  void GameProgress(const Payload&) override { Record("GameProgress"); }
};

// Gets IEventGame through its base class.
class WinningListener : public GameListener, public IEventGameWin, public IShowLevelPreview {
 public:
  using GameListener::GameListener;

  void PlayerWinGame(const Payload&) override { Record("PlayerWinGame"); }
  void I_ShowLevelPreview(const Payload&) override { Record("I_ShowLevelPreview"); }
};

class CameraListener : public RecordingListener, public IEventCamera {
 public:
  using RecordingListener::RecordingListener;

  void MoveTo(const Payload&) override { Record("MoveTo"); }
  void TitlePosition(const Payload&) override { Record("TitlePosition"); }
  // Comes in through IEventCamera, whereas WinningListener lists IShowLevelPreview itself.
  void I_ShowLevelPreview(const Payload&) override { Record("I_ShowLevelPreview"); }
};

class InputListener : public RecordingListener, public IEventInput {
 public:
  using RecordingListener::RecordingListener;

  std::function<void()> onMove;

  void Left(const Payload& data) override { Move("Left", data); }
  void Right(const Payload& data) override { Move("Right", data); }
  void Forward(const Payload& data) override { Move("Forward", data); }

 private:
  // The payload is read as an int and becomes part of the entry: Left with 2 on a listener named
  // "p" records "p.Left:2". The hook runs after that, as in GameListener.
  void Move(std::string_view method, const Payload& data) {
    Record(std::string(method) + ":" + std::to_string(data.As<int>()));
    if (onMove) onMove();
  }
};
