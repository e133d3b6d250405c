#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

template <class Fn>
void ForEachInSubtree(GameObject& object, Fn&& fn) {
  fn(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) ForEachInSubtree(*object.child(i), fn);
}

// Components whose activity follows the root's: the root's own (whatever its own flag, which
// is the one that just changed) and those of descendants not switched off themselves.
void CollectFollowers(GameObject& object, std::vector<Component*>& out) {
  for (const auto& c : object.components()) out.push_back(c.get());
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (object.child(i)->activeSelf()) CollectFollowers(*object.child(i), out);
  }
}

// Lists the destroy and activation walks fill and drop every time objects die or are pooled.
// Nested calls (callbacks reach them again) share one vector: each call appends past what its
// callers hold and gives the vector back at that size, however it ends.
template <class T>
class ScratchFrame {
 public:
  explicit ScratchFrame(std::vector<T>& stack) : stack_(stack), first_(stack.size()) {}
  ScratchFrame(const ScratchFrame&) = delete;
  ScratchFrame& operator=(const ScratchFrame&) = delete;
  ~ScratchFrame() { stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(first_), stack_.end()); }

  std::vector<T>& items() { return stack_; }
  std::size_t first() const { return first_; }

 private:
  std::vector<T>& stack_;
  std::size_t first_;
};

// Keeps each dying object of objects[first...] once, in order, leaving out those under a dying
// ancestor: they go with it.
void KeepTopmostDying(std::vector<GameObject*>& objects, std::size_t first) {
  std::size_t kept = first;
  for (std::size_t i = first; i < objects.size(); ++i) {
    GameObject* o = objects[i];
    bool underDying = false;
    for (GameObject* p = o->parent(); p && !underDying; p = p->parent()) underDying = p->IsDestroyed();
    const auto keptBegin = objects.begin() + static_cast<std::ptrdiff_t>(first);
    const auto keptEnd = objects.begin() + static_cast<std::ptrdiff_t>(kept);
    if (!underDying && std::find(keptBegin, keptEnd, o) == keptEnd) objects[kept++] = o;
  }
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(kept), objects.end());
}

}  // namespace

Scene::Scene(Platform* platform) : platform_(platform) {}

Scene::~Scene() {
  for (auto& root : roots_) Destroy(root.get());
  DestroyMarked();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.parent_ = parent;
  ref.destroyed_ = parent && parent->destroyed_;  // made under a dying object: it goes too
  SiblingsOf(parent).push_back(std::move(object));
  return ref;
}

GameObject* Scene::Instantiate(const Template& source, GameObject* parent) {
  ++buildDepth_;
  GameObject& root = CreateObject(source.name, parent);
  try {
    if (source.build) source.build(root);
  } catch (...) {
    --buildDepth_;
    throw;
  }
  if (--buildDepth_ == 0) AwakenPending();
  return &root;
}

GameObject* Scene::Instantiate(std::string_view path, GameObject* parent) {
  const Template* source = resources_.FindTemplate(path);
  if (!source) {
    Console::Error("no template at resource path \"" + std::string(path) + "\"");
    return nullptr;
  }
  return Instantiate(*source, parent);
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
  return parent ? parent->children_ : roots_;
}

std::unique_ptr<GameObject> Scene::TakeOut(GameObject& object) {
  auto& siblings = SiblingsOf(object.parent_);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void Scene::Register(Component& component) {
  components_.push_back(&component);
  updaters_.push_back(&component);
  physics_.Register(component);
  pendingStart_.push_back(&component);
  startScanDue_ = true;
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(&component);
  } else if (component.gameObject().activeInHierarchy()) {
    Awaken(component);
  }
}

void Scene::Awaken(Component& component) {
  component.awake_ = true;
  component.Awake();
  if (component.enabled_ && component.gameObject().activeInHierarchy() && !component.gameObject().IsDestroyed()) {
    Enable(component);
  }
}

// Callbacks may switch things on and off from inside other callbacks; these keep OnEnable
// and OnDisable strictly paired.
void Scene::Enable(Component& component) {
  if (component.live_) return;
  component.live_ = true;
  component.gameObject().scene().startScanDue_ = true;
  component.OnEnable();
}

void Scene::Disable(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  component.OnDisable();
}

void Scene::AwakenPending() {
  std::vector<Component*> batch;
  batch.swap(pendingAwake_);
  for (Component* c : batch) {
    if (!c->awake_ && !c->gameObject().IsDestroyed() && c->gameObject().activeInHierarchy()) Awaken(*c);
  }
}

void Scene::OnActivationChanged(GameObject& object, bool nowActive) {
  ScratchFrame<Component*> frame(componentScratch_);
  std::vector<Component*>& affected = frame.items();
  const std::size_t first = frame.first();
  CollectFollowers(object, affected);
  const std::size_t end = affected.size();
  for (std::size_t i = first; i < end; ++i) {
    Component* c = affected[i];
    GameObject& owner = c->gameObject();
    // A callback earlier in the list may have changed the tree again.
    if (owner.IsDestroyed() || owner.activeInHierarchy() != nowActive) continue;
    if (nowActive) {
      if (!c->awake_) {
        if (buildDepth_ == 0) {
          Awaken(*c);
        } else {
          pendingAwake_.push_back(c);  // wakes with the template being built
        }
      } else if (c->enabled_) {
        Enable(*c);
      }
    } else {
      routines_.StopAll(c);
      Disable(*c);
    }
  }
}

void Scene::SetComponentEnabled(Component& component, bool enabled) {
  component.enabled_ = enabled;
  if (!component.awake_ || component.gameObject().IsDestroyed() || !component.gameObject().activeInHierarchy()) return;
  if (enabled) {
    Enable(component);
  } else {
    Disable(component);
  }
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  MarkDestroyed(*object);
  destroyQueue_.push_back(object);
}

// The tree's components wait at the end of the queue in the tree's order, those still waiting
// for their first start among them, as a new instance's would.
void Scene::StartAgain(GameObject& object) {
  ForEachInSubtree(object, [](GameObject& o) {
    for (const auto& c : o.components_) c->restarting_ = true;
  });
  std::erase_if(pendingStart_, [](const Component* c) { return c->restarting_; });
  ForEachInSubtree(object, [&](GameObject& o) {
    for (const auto& c : o.components_) {
      c->restarting_ = false;
      c->started_ = false;
      pendingStart_.push_back(c.get());
    }
  });
  startScanDue_ = true;
}

void Scene::OnReparented(GameObject& object) {
  // A dying object keeps dying wherever it moves; a live one moved under a dying one dies with it.
  if (object.destroyed_) {
    destroyQueue_.push_back(&object);
  } else if (object.parent_ && object.parent_->destroyed_) {
    MarkDestroyed(object);
  }
}

void Scene::MarkDestroyed(GameObject& object) {
  ForEachInSubtree(object, [&](GameObject& o) {
    o.destroyed_ = true;
    for (const auto& c : o.components_) routines_.StopAll(c.get());
    tweens_.Kill(o.transform());
  });
}

void Scene::RunDestroyCallbacks(GameObject& object) {
  ScratchFrame<Component*> frame(componentScratch_);
  std::vector<Component*>& all = frame.items();
  ForEachInSubtree(object, [&](GameObject& o) {
    for (const auto& c : o.components_) {
      // A dying object moved out of a dying parent by a callback is queued again; once is enough.
      if (!c->destroyed_) all.push_back(c.get());
    }
  });
  const std::size_t end = all.size();
  for (std::size_t i = frame.first(); i < end; ++i) Disable(*all[i]);
  for (std::size_t i = frame.first(); i < end; ++i) {
    Component* c = all[i];
    c->destroyed_ = true;
    if (c->awake_) c->OnDestroy();
    // Routines started from the callbacks die with the object too.
    routines_.StopAll(c);
  }
}

void Scene::DestroyMarked() {
  while (!destroyQueue_.empty()) {
    ScratchFrame<GameObject*> batchFrame(dyingScratch_);
    std::vector<GameObject*>& batch = batchFrame.items();
    const std::size_t batchFirst = batchFrame.first();
    batch.insert(batch.end(), destroyQueue_.begin(), destroyQueue_.end());
    destroyQueue_.clear();
    KeepTopmostDying(batch, batchFirst);
    ScratchFrame<GameObject*> doomedFrame(doomedScratch_);
    std::vector<GameObject*>& doomed = doomedFrame.items();
    const std::size_t doomedFirst = doomedFrame.first();
    bool settled = false;
    while (!settled) {
      const std::size_t batchEnd = batch.size();
      for (std::size_t i = batchFirst; i < batchEnd; ++i) RunDestroyCallbacks(*batch[i]);
      // The callbacks may have moved objects into or out of the dying subtrees: settle again
      // which subtrees go now, and give what was moved in its callbacks too.
      KeepTopmostDying(batch, batchFirst);
      doomed.erase(doomed.begin() + static_cast<std::ptrdiff_t>(doomedFirst), doomed.end());
      settled = true;
      for (std::size_t i = batchFirst; i < batch.size(); ++i) {
        ForEachInSubtree(*batch[i], [&](GameObject& d) {
          doomed.push_back(&d);
          for (const auto& c : d.components_) settled = settled && c->destroyed_;
        });
      }
    }
    const std::size_t doomedEnd = doomed.size();
    std::sort(doomed.begin() + static_cast<std::ptrdiff_t>(doomedFirst), doomed.end());
    auto isDoomed = [&](GameObject* o) {
      return std::binary_search(doomed.begin() + static_cast<std::ptrdiff_t>(doomedFirst),
                                doomed.begin() + static_cast<std::ptrdiff_t>(doomedEnd), o);
    };
    std::erase_if(destroyQueue_, isDoomed);
    for (std::size_t i = doomedFirst; i < doomedEnd; ++i) {
      GameObject* o = doomed[i];
      // Tweens and routines made on a dying object after Destroy must not outlive it.
      tweens_.Kill(o->transform());
      for (const auto& c : o->components_) {
        routines_.StopAll(c.get());
        physics_.Forget(*c);
      }
    }
    // Every component of a doomed object has had OnDestroy by now; the flag spares the search
    // for all the others.
    auto ownerDoomed = [&](Component* c) { return c->destroyed_ && isDoomed(&c->gameObject()); };
    std::erase_if(components_, ownerDoomed);
    std::erase_if(updaters_, ownerDoomed);
    std::erase_if(pendingStart_, ownerDoomed);
    std::erase_if(pendingAwake_, ownerDoomed);
    const std::size_t batchEnd = batch.size();
    for (std::size_t i = batchFirst; i < batchEnd; ++i) TakeOut(*batch[i]);  // the returned owner deletes the subtree here
  }
}

void Scene::StartPending() {
  // Components made by a Start call start in the same step, before anyone's first update. The
  // list is worked in place: those not ready keep their order ahead of the ones just made.
  // Only a new component or one switched on can be ready: most frames have neither, and the
  // list holds every switched-off screen and pooled object.
  if (!startScanDue_) return;
  startScanDue_ = false;
  while (!pendingStart_.empty()) {
    const std::size_t end = pendingStart_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < end; ++i) {
      Component* c = pendingStart_[i];
      if (c->gameObject().IsDestroyed()) continue;
      assert(c->live_ == (c->awake_ && c->isActiveAndEnabled()));
      if (!c->live_) {
        pendingStart_[kept++] = c;
        continue;
      }
      c->started_ = true;
      c->Start();
    }
    const bool madeMore = pendingStart_.size() > end;
    pendingStart_.erase(pendingStart_.begin() + static_cast<std::ptrdiff_t>(kept),
                        pendingStart_.begin() + static_cast<std::ptrdiff_t>(end));
    if (!madeMore) break;
  }
}

void Scene::UpdateAll() {
  // Index loop: updates may create components, which wait for their start step. Those whose
  // Update turned out to be the empty one leave the list as it is walked.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    // live_ follows enabled-and-active exactly (OnEnable/OnDisable keep it), and spares a walk up
    // the tree for every component every frame.
    assert(c->gameObject().IsDestroyed() || !c->started_ || c->live_ == c->isActiveAndEnabled());
    if (c->started_ && c->live_ && !c->gameObject().IsDestroyed()) c->Update();
    if (c->updates_) updaters_[kept++] = c;
  }
  updaters_.resize(kept);
}

void Scene::Step(float deltaTime) {
  ++time_.frameCount;
  time_.deltaTime = deltaTime;
  time_.time += deltaTime;
  // The time just passed was heard before this frame's calls start or stop anything.
  audio_.AdvanceGameTime(deltaTime);
  routines_.BeginFrame();
  StartPending();
  input_.TakeSnapshot();
  UpdateAll();
  tweens_.Advance(deltaTime);
  physics_.Step();
  routines_.ResumeWaiting();
  routines_.ResumeEndOfFrame();
  DestroyMarked();
}

void Scene::ApplicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->awake_ && !c->gameObject().IsDestroyed() && c->gameObject().activeInHierarchy()) c->OnApplicationPause(paused);
  }
}

void Scene::ApplicationQuit() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->awake_ && !c->gameObject().IsDestroyed() && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
  }
}

GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
  GameObject* found = nullptr;
  for (const auto& root : roots_) {
    ForEachInSubtree(*root, [&](GameObject& o) {
      if (!found && o.name() == name && (includeInactive || o.activeInHierarchy())) found = &o;
    });
    if (found) break;
  }
  return found;
}

}  // namespace engine
