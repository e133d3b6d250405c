#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/PoolPrefabsData.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Keyed pools of reusable scene objects. Pool<Key> hands out objects; Pool<Key, Component>
// hands out that component of them. Idle objects wait inactive under the parent node and come
// back oldest first. Misuse (an unregistered key, a second registration, returning an object
// twice) is a bug in the caller and throws std::logic_error naming the key.
template <class EnumType, class ObjectType = void>
class Pool;

namespace pool_detail {

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_convertible_v<const Key&, std::string>) {
    return std::string(key);
  } else if constexpr (std::is_enum_v<Key>) {
    return std::to_string(static_cast<long long>(key));
  } else if constexpr (fmt::is_formattable<Key>::value) {
    return fmt::format("{}", key);
  } else {
    return "?";
  }
}

// Idle items oldest first, in a vector that keeps its room: a deque would take and free a block
// of the heap every few dozen items passing through.
template <class Item>
class IdleQueue {
 public:
  bool empty() const { return head_ == items_.size(); }
  std::size_t size() const { return items_.size() - head_; }
  bool contains(const Item* item) const {
    return std::find(items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end(), item) != items_.end();
  }
  Item* front() const { return items_[head_]; }
  auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() const { return items_.end(); }
  void pop_front() {
    if (++head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    }
  }
  void push_back(Item* item) {
    if (head_ > 0 && items_.size() == items_.capacity()) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.push_back(item);
  }

 private:
  std::vector<Item*> items_;
  std::size_t head_ = 0;
};

// The shared part: templates and FIFO queues of idle items (objects or components).
template <class EnumType, class Item>
class PoolCore {
 public:
  engine::GameObject* parent = nullptr;

  explicit PoolCore(engine::GameObject* parentNode) : parent(parentNode) {}

  void AddObjectPrefab(const EnumType& key, engine::Template prefab) {
    if (prefabs_.contains(key)) Fail(key, "is registered twice");
    prefabs_.emplace(key, std::move(prefab));
    idle_[key];
  }

  bool HasType(const EnumType& key) const { return prefabs_.contains(key); }
  std::size_t IdleCount(const EnumType& key) const { return QueueOf(key).size(); }

 protected:
  [[noreturn]] static void Fail(const EnumType& key, const char* what) {
    throw std::logic_error(fmt::format("Pool: key \"{}\" {}", KeyText(key), what));
  }

  engine::GameObject& Parent(const EnumType& key) const {
    if (!parent) Fail(key, "was used with no parent node");
    return *parent;
  }

  const engine::Template& PrefabOf(const EnumType& key) const {
    auto it = prefabs_.find(key);
    if (it == prefabs_.end()) Fail(key, "has no registered template");
    return it->second;
  }

  // Instantiates the key's template under the parent node.
  engine::GameObject& MakeInstance(const EnumType& key) {
    const engine::Template& prefab = PrefabOf(key);
    engine::GameObject& parentNode = Parent(key);
    return *parentNode.scene().Instantiate(prefab, &parentNode);
  }

  // The oldest idle item, or nullptr when none waits.
  Item* TakeIdle(const EnumType& key) {
    auto& queue = QueueOf(key);
    if (queue.empty()) return nullptr;
    Item* item = queue.front();
    queue.pop_front();
    return item;
  }

  void PutIdle(const EnumType& key, Item* item, engine::GameObject& object) {
    auto& queue = QueueOf(key);
    if (queue.contains(item)) Fail(key, "got the same object back twice");
    object.SetParent(&Parent(key));
    queue.push_back(item);
    object.SetActive(false);
  }

 private:
  IdleQueue<Item>& QueueOf(const EnumType& key) {
    PrefabOf(key);
    return idle_[key];
  }
  const IdleQueue<Item>& QueueOf(const EnumType& key) const {
    PrefabOf(key);
    return idle_.at(key);
  }

  std::map<EnumType, IdleQueue<Item>> idle_;  // _objectsPool
  std::map<EnumType, engine::Template> prefabs_;  // _objectsPrefab
};

}  // namespace pool_detail

template <class EnumType>
class Pool<EnumType, void> : public pool_detail::PoolCore<EnumType, engine::GameObject> {
  using Core = pool_detail::PoolCore<EnumType, engine::GameObject>;

 public:
  explicit Pool(engine::GameObject* parentNode, std::vector<PoolPrefabsData<EnumType>> prefabs = {})
      : Core(parentNode) {
    for (auto& data : prefabs) this->AddObjectPrefab(data.Type, std::move(data.Prefab));
  }

  engine::GameObject* GetGameObjectOfType(const EnumType& key) {
    engine::GameObject* object = this->TakeIdle(key);
    if (!object) return &this->MakeInstance(key);
    object->SetActive(true);
    return object;
  }

  void SetGameObjectOfType(const EnumType& key, engine::GameObject* object) {
    if (!object) this->Fail(key, "got a null object back");
    this->PutIdle(key, object, *object);
  }
};

template <class EnumType, class ObjectType>
class Pool : public pool_detail::PoolCore<EnumType, ObjectType> {
  static_assert(std::derived_from<ObjectType, engine::Component>, "a pool hands out components");
  using Core = pool_detail::PoolCore<EnumType, ObjectType>;

 public:
  explicit Pool(engine::GameObject* parentNode, std::vector<PoolPrefabsData<EnumType>> prefabs = {})
      : Core(parentNode) {
    for (auto& data : prefabs) this->AddObjectPrefab(data.Type, std::move(data.Prefab));
  }

  ObjectType* GetGameObjectOfType(const EnumType& key) {
    ObjectType* item = this->TakeIdle(key);
    if (!item) return &MakeComponent(key);
    item->gameObject().SetActive(true);
    return item;
  }

  void SetGameObjectOfType(const EnumType& key, ObjectType* item) {
    if (!item) this->Fail(key, "got a null object back");
    this->PutIdle(key, item, item->gameObject());
  }

 private:
  ObjectType& MakeComponent(const EnumType& key) {
    engine::GameObject& object = this->MakeInstance(key);
    if (auto* component = object.GetComponent<ObjectType>()) return *component;
    object.scene().Destroy(&object);
    this->Fail(key, "has a template without the pooled component");
  }
};
