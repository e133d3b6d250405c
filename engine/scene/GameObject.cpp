/*
 * Keeps the scene tree's links and tells the scene when they or an object's activity change. A
 * child is owned by its parent's list, or by the scene's at the top level. SetActive and SetParent
 * compare activity before and after, so the scene hears only of a real flip.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  // Relaxed order is enough: the serials need only be distinct and order no other memory.
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), serial_(NextSerial()), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) scene_.OnActivationChanged(*this, nowActive);
}

GameObject* GameObject::Find(std::string_view path) const {
  // For "a/b" head is "a" and rest is "b"; children sharing the name "a" are tried in turn until
  // one holds the rest.
  std::string_view head = path.substr(0, path.find('/'));
  std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
  for (const auto& c : children_) {
    if (c->name_ != head) continue;
    if (rest.empty()) return c.get();
    if (GameObject* found = c->Find(rest)) return found;
  }
  return nullptr;
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = scene_.SiblingsOf(parent_);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (const GameObject* o = newParent; o; o = o->parent_) {
    if (o == this) return;  // cannot move under its own subtree
  }
  Vector3 worldPosition = transform_.position();
  Quaternion worldRotation = transform_.rotation();
  bool wasActive = activeInHierarchy();
  // TakeOut finds the old sibling list through parent_, so it must run before parent_ changes;
  // self keeps the object alive between the two lists.
  std::unique_ptr<GameObject> self = scene_.TakeOut(*this);
  parent_ = newParent;
  scene_.SiblingsOf(newParent).push_back(std::move(self));
  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
  }
  scene_.OnReparented(*this);
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !destroyed_) scene_.OnActivationChanged(*this, nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Register may call Awake at once, so the owner and the list entry must be in place first.
  scene_.Register(ref);
}

}  // namespace engine
