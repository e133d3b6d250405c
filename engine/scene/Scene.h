#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Platform;
struct Template;

// One running scene: the object tree, the frame loop and the services a component reaches
// through it (time, input, routines, tweens, physics, audio, resources, platform).
class Scene {
 public:
  explicit Scene(Platform* platform = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object, so their components see OnDisable and OnDestroy.
  ~Scene();

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the template under parent; the new tree's components are awake on return.
  GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
  // Looks the template up in the resources; logs an error and returns nullptr when absent.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  // Deferred to the end of the frame; from now on the object's components are not called
  // again, and their routines and the tweens on the subtree end at once.
  void Destroy(GameObject* object);
  // For an object dealt again from a pool: the components of its tree start again before their
  // next update, as those of a new instance would.
  void StartAgain(GameObject& object);

  // One frame: audio by game time (unless a renderer is its clock), starts, input, updates,
  // tweens, trigger overlaps, routines, end-of-frame routines, destruction.
  void Step(float deltaTime);
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // The first object with this name, depth first from the top level; inactive ones only when asked.
  GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
  std::size_t rootCount() const { return roots_.size(); }
  GameObject* root(std::size_t index) const { return roots_.at(index).get(); }

  const Time& time() const { return time_; }
  Input& input() { return input_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  PhysicsWorld& physics() { return physics_; }
  AudioMixer& audio() { return audio_; }
  Resources& resources() { return resources_; }
  RenderSettings& renderSettings() { return renderSettings_; }
  // The platform services; nullptr in scenes made without one (most unit tests).
  Platform* platform() const { return platform_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Awaken(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  void AwakenPending();
  void OnActivationChanged(GameObject& object, bool nowActive);
  void SetComponentEnabled(Component& component, bool enabled);
  void StartPending();
  void UpdateAll();
  void DestroyMarked();
  void MarkDestroyed(GameObject& object);
  void OnReparented(GameObject& object);
  void RunDestroyCallbacks(GameObject& object);
  std::unique_ptr<GameObject> TakeOut(GameObject& object);
  std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* parent);

  Platform* platform_;
  Time time_;
  Input input_;
  RoutineScheduler routines_{time_};
  TweenManager tweens_;
  PhysicsWorld physics_{*this};
  AudioMixer audio_;  // before roots_: outlives every source
  Resources resources_;
  RenderSettings renderSettings_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> updaters_;    // the same, less those whose Update is the empty one
  std::vector<Component*> pendingStart_;
  bool startScanDue_ = false;  // something was made or switched on since the last start step
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> destroyQueue_;
  // Stacks of frames that calls nested in one another push and pop; they keep their room.
  std::vector<Component*> componentScratch_;
  std::vector<GameObject*> dyingScratch_;
  std::vector<GameObject*> doomedScratch_;
  int buildDepth_ = 0;
};

}  // namespace engine
