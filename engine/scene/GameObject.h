#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree. Objects are made by Scene::CreateObject or Instantiate and
// removed by Scene::Destroy; the scene owns them, callers hold plain pointers.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // True from the moment Destroy was called on it or an ancestor.
  bool IsDestroyed() const { return destroyed_; }

  Scene& scene() const { return scene_; }
  // Never the same for two objects of one process, even one made where another was freed, so
  // caches can tell a new object from an old one at the same address.
  std::uint64_t serial() const { return serial_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return children_.at(index).get(); }
  // The direct child with this name, or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // Moves this object under newParent (nullptr: the scene's top level) as its last child.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  std::size_t siblingIndex() const;
  // Asks for the children's memory ahead of a walk that visits them next: the frame's walks
  // over the tree wait mostly on objects scattered over the heap, one after another.
  void PrefetchChildren() const {
    for (const auto& child : children_) {
      const char* at = reinterpret_cast<const char*>(child.get());
      for (std::size_t offset = 0; offset < sizeof(GameObject); offset += 64) __builtin_prefetch(at + offset);
      __builtin_prefetch(at + sizeof(GameObject) - 1);
    }
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* typed = ComponentCast<T>(c.get())) return typed;
    }
    return nullptr;
  }

  // Searches this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& c : children_) {
      if (T* found = c->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectComponents(found, includeInactive);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (T* typed = ComponentCast<T>(c.get())) found.push_back(typed);
    }
    for (const auto& c : children_) c->CollectComponents(found, includeInactive);
  }

  Scene& scene_;
  std::uint64_t serial_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
