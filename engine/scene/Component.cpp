/*
 * Passes a component's requests through its owning object to the scene. The scene holds the clock
 * and the routines and delivers OnEnable and OnDisable. GameObject::Attach sets the owner only
 * after construction, so these must not be called from a component's constructor.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
const Time& Component::time() const { return owner_->scene().time(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  scene().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A destroyed or inactive object runs no routines.
  if (owner_->IsDestroyed() || !owner_->activeInHierarchy()) {
    Console::Warning("routine not started: object '" + owner_->name() + "' is inactive or destroyed");
    return {};
  }
  // The component's address is the key by which StopAllRoutines and the scene's deactivation and
  // destroy walks find this routine.
  return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }
void Component::StopAllRoutines() { scene().routines().StopAll(this); }
bool Component::IsRoutineRunning(RoutineHandle handle) const { return scene().routines().IsRunning(handle); }

}  // namespace engine
