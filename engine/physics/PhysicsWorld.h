#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainSnapshot.h"
#include "engine/physics/ParentChains.h"
#include "engine/physics/SweepIndex.h"

namespace engine {

class Component;
class GameObject;
class Rigidbody;
class Scene;

// Trigger overlaps, looked for once a frame after the tweens have moved things. A pair is a
// collider on an object with a live Rigidbody and any other live collider not on the same object,
// and it counts when at least one side is a trigger; both sides' objects hear OnTriggerEnter when
// the pair starts to overlap and OnTriggerExit when it stops (or stops counting) while both
// colliders are still live. A collider that is disabled, deactivated or destroyed leaves its pairs
// without an exit call. Exits are delivered before enters, each in registration order.
//
// Colliders without a live body rest: their boxes are measured again only when something that
// shapes them changed, and kept sorted along z, so a frame costs about the bodies' work.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& /*scene*/) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step();

  std::size_t touchingCount() const { return touching_.size(); }
  std::size_t colliderCount() const { return entries_.size(); }

 private:
  friend class Scene;

  struct Pair {
    BoxCollider* body;
    BoxCollider* other;
    std::uint64_t bodyId;
    std::uint64_t otherId;
    friend bool operator==(const Pair& a, const Pair& b) { return a.bodyId == b.bodyId && a.otherId == b.otherId; }
    friend bool operator<(const Pair& a, const Pair& b) {
      return a.bodyId < b.bodyId || (a.bodyId == b.bodyId && a.otherId < b.otherId);
    }
  };
  struct Change {
    Pair pair;
    bool enter;
  };
  static constexpr std::uint32_t kNoRecord = UINT32_MAX;
  struct Entry {
    BoxCollider* collider;
    GameObject* object;
    std::uint64_t id;  // registration order, for a stable callback order
    const Rigidbody* body = nullptr;  // on the same object
    BoxCollider::Bounds bounds;
    // What the bounds were measured from: the own pose and box, and the parent's chain record.
    Pose pose;
    Vector3 center;
    Vector3 size;
    const GameObject* parent = nullptr;
    std::uint32_t record = kNoRecord;
    std::uint64_t recordVersion = 0;
    bool resting = false;  // live without a live body: in the sweep index
  };

  // The scene's hooks: every component passes through, the physics ones stay.
  void Register(Component& component);
  // Before the component is deleted; its pairs go without a word.
  void Forget(Component& component);

  void AddCollider(BoxCollider& collider);
  void AddBody(Rigidbody& body);
  void RemoveCollider(BoxCollider& collider);
  void RemoveBody(Rigidbody& body);
  void LinkBody(const GameObject& object, const Rigidbody* body);

  static bool IsLive(const Component& component);
  bool IsMoving(const Entry& entry) const;
  void RefreshResting();
  bool Unmoved(const Entry& entry);
  void Measure(Entry& entry);
  void CollectOverlaps();
  void AddIfCounts(const Entry& body, const Entry& other);
  void CollectChanges();
  void Dispatch();
  void DropTouching(const Pair& pair);
  static void Deliver(GameObject& object, BoxCollider& other, bool enter);

  std::vector<Entry> entries_;
  std::vector<Rigidbody*> bodies_;
  std::vector<std::uint32_t> moving_;  // entries with a live body this step
  ParentChains chains_;
  std::uint64_t step_ = 0;
  SweepIndex resting_;
  bool restingDirty_ = true;
  std::uint64_t nextId_ = 1;
  std::vector<Pair> touching_;  // sorted
  std::vector<Pair> current_;   // reused each step
  std::vector<Change> changes_;  // exits, then enters
  std::vector<Change> enters_;
  bool dispatching_ = false;
};

}  // namespace engine
