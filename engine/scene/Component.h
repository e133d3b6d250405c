#pragma once

#include "engine/routine/Routine.h"

namespace engine {

class BoxCollider;
class GameObject;
class PhysicsWorld;
class Scene;
class Transform;
struct Time;

// Base of every scene component. The scene calls the lifecycle steps:
// Awake when the object is first active (inside Instantiate for an active template),
// OnEnable/OnDisable as it becomes active and enabled or stops being so,
// Start before its first Update, Update once a frame, OnDestroy when the object is destroyed
// at the end of the frame. Application pause and quit reach every awake component of an
// active object.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Start has run; a component that registers somewhere at its start has nothing to undo before.
  bool hasStarted() const { return started_; }

  // Timed routines owned by this component; they end when it is destroyed or its object
  // is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty one marks the component as having no per-frame work, and the scene stops calling
  // it: an override must not call this one.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Another collider started or stopped overlapping a collider of this object (PhysicsWorld).
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider& /*other*/) {}

 private:
  friend class Scene;
  friend class GameObject;
  friend class PhysicsWorld;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable delivered and not yet answered by OnDisable
  bool destroyed_ = false;  // OnDestroy delivered
  bool restarting_ = false; // being queued again by Scene::StartAgain
  bool updates_ = true;     // false once the empty Update ran
};

}  // namespace engine
