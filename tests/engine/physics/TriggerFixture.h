/*
 * Shared setup for trigger tests: it builds boxes in a scene and records their enter and exit
 * callbacks as text. Each box carries a logging component that writes to the fixture's one list,
 * so the order of callbacks across objects is kept. A test moves objects, runs a frame and
 * compares the lines it returns.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

// Logs "<object>.enter(<other object>)" and "<object>.exit(<other object>)"; the hooks let a test
// act from inside a callback.
class TriggerLog : public engine::Component {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
  std::function<void(engine::BoxCollider&)> onEnter, onExit;

 protected:
  void OnTriggerEnter(engine::BoxCollider& other) override { Note("enter", other, onEnter); }
  void OnTriggerExit(engine::BoxCollider& other) override { Note("exit", other, onExit); }

 private:
  void Note(const char* what, engine::BoxCollider& other, const std::function<void(engine::BoxCollider&)>& hook) {
    log_.push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
    // The hook is copied before it runs, so a callback may replace or clear its own hook without
    // destroying the function being executed. An empty hook is skipped.
    if (auto run = hook) run(other);
  }
  std::vector<std::string>& log_;
};

// A die (a body with a trigger box) and unit tables standing in a row along z.
struct TriggerFixture {
  // Declared before the scene so that it outlives the components holding a reference to it.
  std::vector<std::string> log;
  engine::Scene scene;

  engine::GameObject& Box(std::string name, engine::Vector3 position, bool trigger, bool body = false,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    object.transform().localPosition = position;
    object.AddComponent<engine::BoxCollider>().isTrigger = trigger;
    if (body) object.AddComponent<engine::Rigidbody>();
    object.AddComponent<TriggerLog>(log);
    return object;
  }
  engine::GameObject& Die(engine::Vector3 position) { return Box("Die", position, true, true); }
  engine::GameObject& Table(std::string name, engine::Vector3 position) { return Box(std::move(name), position, true); }

  static void MoveTo(engine::GameObject& object, engine::Vector3 position) { object.transform().SetPosition(position); }
  std::vector<std::string> Frame() {
    // Clearing first means that the result holds this frame's callbacks alone.
    log.clear();
    scene.Step(1.0f / 30);
    return log;
  }
};
