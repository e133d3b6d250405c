/*
 * Checks the order of the phases within one Step by letting each phase write to a shared log and
 * comparing the whole log afterwards. The probe notes what it can see of the input and of the
 * object's position, which tells whether those phases had already run. Work for the later phases
 * is set up before the single Step, with the two routines started in the reverse of the order
 * expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::Scene;

namespace {

constexpr float kFrame = 1.0f / 30;

class Probe : public Component {
 public:
  explicit Probe(Log& log) : log_(log) {}

 protected:
  void Start() override {
    // The press made before the Step still counts as no touch here, because starts run before the
    // input of the frame is taken in. The Update of the same frame sees one touch.
    log_.push_back("start frame " + std::to_string(time().frameCount) + " touches " + Touches());
    // The clock has already moved on by one frame when Start runs.
    EXPECT_FLOAT_EQ(static_cast<float>(time().time), kFrame);
  }
  void Update() override { log_.push_back("update touches " + Touches() + " x " + X()); }

 private:
  std::string Touches() { return std::to_string(scene().input().touchCount()); }
  std::string X() { return std::to_string(static_cast<int>(transform().position().x)); }
  Log& log_;
};

template <class Wait>
Routine LogAfter(Log& log, Scene& scene, std::string what, Wait wait) {
  co_await wait;
  // Looks among inactive objects too, so "gone" can only mean that the victim has left the scene.
  bool victimAlive = scene.FindObject("Victim", true) != nullptr;
  log.push_back(what + (victimAlive ? " victim alive" : " victim gone"));
}

}  // namespace

TEST(Frame, StepRunsStartsInputUpdatesTweensRoutinesEndOfFrameThenDestruction) {
  Log log;
  Scene scene;
  GameObject& object = scene.CreateObject("Object");
  Probe& probe = object.AddComponent<Probe>(log);
  GameObject& victim = scene.CreateObject("Victim");
  victim.AddComponent<Recorder>(log, "victim");
  // Drops what the victim logged when it was added and woke up.
  log.clear();

  scene.input().Press(0, {10, 10});
  // A move that takes no time still waits for the tween phase: Update sees x at 0, and the
  // completion callback sees it at 1.
  scene.tweens().Move(object.transform(), {1, 0, 0}, 0).OnComplete([&] {
    log.push_back("tween done x " + std::to_string(static_cast<int>(object.transform().position().x)));
  });
  // Started in the opposite order to the one they resume in.
  probe.StartRoutine(LogAfter(log, scene, "end of frame", engine::EndOfFrame{}));
  probe.StartRoutine(LogAfter(log, scene, "next frame", engine::NextFrame{}));
  // Requested before the Step, yet the victim is still found by both routines and gets its
  // callbacks last.
  scene.Destroy(&victim);

  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"start frame 1 touches 0", "update touches 1 x 0", "tween done x 1", "next frame victim alive",
                      "end of frame victim alive", "victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_EQ(scene.time().frameCount, 1);
  EXPECT_FLOAT_EQ(scene.time().deltaTime, kFrame);
}
