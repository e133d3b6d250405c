/*
 * Finds trigger overlaps once per step and reports how they differ from the step before. Step
 * splits live colliders into moving and resting, collects the overlapping pairs in sorted order,
 * merges them against the previous list to get exits and enters, and then calls the components.
 * Resting boxes sit in a sweep index that is rebuilt only when one of them changes, joins or
 * leaves, or when slots shift. Each collider remembers its slot in entries_ and the index uses the
 * same slots, so code that moves an entry must keep both right.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PhysicsWorld::Register(Component& component) {
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) AddCollider(*collider);
  if (auto* body = dynamic_cast<Rigidbody*>(&component)) AddBody(*body);
}

void PhysicsWorld::Forget(Component& component) {
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) RemoveCollider(*collider);
  if (auto* body = dynamic_cast<Rigidbody*>(&component)) RemoveBody(*body);
}

void PhysicsWorld::AddCollider(BoxCollider& collider) {
  // Body and collider may be registered in either order; this finds a body that came first, and
  // AddBody links one that comes later.
  const Rigidbody* body = nullptr;
  for (const Rigidbody* b : bodies_) {
    if (&b->gameObject() == &collider.gameObject()) {
      body = b;
      break;
    }
  }
  collider.physicsSlot_ = entries_.size();
  Entry entry{};
  entry.collider = &collider;
  entry.object = &collider.gameObject();
  entry.id = nextId_++;
  entry.body = body;
  entries_.push_back(entry);
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
  const std::size_t slot = collider.physicsSlot_;
  // physicsSlot_ starts at 0, so a collider that was never added could name another's slot.
  // Comparing the pointer turns that removal into a no-op.
  if (slot >= entries_.size() || entries_[slot].collider != &collider) return;
  if (entries_[slot].resting) restingDirty_ = true;
  if (entries_[slot].record != kNoRecord) chains_.Release(entries_[slot].record);
  if (slot + 1 != entries_.size()) {
    // The last entry fills the gap so removal shifts nothing else: taking slot 1 out of five moves
    // slot 4 into 1.
    entries_[slot] = std::move(entries_.back());
    entries_[slot].collider->physicsSlot_ = slot;
    restingDirty_ = true;  // the index names entries by slot
  }
  entries_.pop_back();
  // Pairs hold plain pointers, so none may outlive the collider. Erasing keeps the rest sorted, as
  // the merge and DropTouching need.
  std::erase_if(touching_, [&](const Pair& p) { return p.body == &collider || p.other == &collider; });
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  bodies_.push_back(&body);
  for (Entry& e : entries_) {
    if (!e.body && &e.collider->gameObject() == &body.gameObject()) e.body = &body;
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  // Erased before the search below, so that a body cannot be chosen as its own replacement.
  // Another Rigidbody on the object takes over its colliders.
  std::erase(bodies_, &body);
  const Rigidbody* replacement = nullptr;
  for (const Rigidbody* b : bodies_) {
    if (&b->gameObject() == &body.gameObject()) {
      replacement = b;
      break;
    }
  }
  for (Entry& e : entries_) {
    if (e.body == &body) e.body = replacement;
  }
}

bool PhysicsWorld::IsLive(const Component& component) {
  return component.live_ && !component.destroyed_ && !component.gameObject().IsDestroyed();
}

void PhysicsWorld::Step() {
  if (dispatching_) return;  // a callback stepping the world again would see half a frame
  RefreshResting();
  CollectOverlaps();
  CollectChanges();
  Dispatch();
}

bool PhysicsWorld::Unmoved(const Entry& e) {
  const GameObject* parent = e.object->parent();
  if (parent != e.parent || !e.pose.Matches(e.object->transform())) return false;
  if (!Pose::SameBits(e.collider->center, e.center) || !Pose::SameBits(e.collider->size, e.size)) return false;
  // Only resting entries get here, and those have been through Measure, so an unchanged non-null
  // parent already has a record.
  return !parent || chains_.Version(e.record, *parent, step_) == e.recordVersion;
}

void PhysicsWorld::Measure(Entry& e) {
  const GameObject* parent = e.object->parent();
  // The record is swapped only when the parent changes; otherwise the entry keeps its single use
  // of it, and Acquire and Release stay paired.
  if (parent != e.parent || (parent && e.record == kNoRecord)) {
    if (e.record != kNoRecord) chains_.Release(e.record);
    e.record = parent ? chains_.Acquire(*parent) : kNoRecord;
    e.parent = parent;
  }
  e.recordVersion = parent ? chains_.Version(e.record, *parent, step_) : 0;
  e.pose = Pose::Of(e.object->transform());
  e.center = e.collider->center;
  e.size = e.collider->size;
  e.bounds = e.collider->worldBounds();
}

void PhysicsWorld::RefreshResting() {
  // A new step number makes each chain record due for one fresh comparison; without it, Version
  // would keep returning the old answer.
  ++step_;
  moving_.clear();
  for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
    Entry& e = entries_[slot];
    const bool live = IsLive(*e.collider);
    if (live && e.body && IsLive(*e.body)) {
      moving_.push_back(static_cast<std::uint32_t>(slot));
      // An entry that leaves rest is still in the index, so the index has to be rebuilt without
      // it.
      restingDirty_ = restingDirty_ || e.resting;
      e.resting = false;
    } else if (!live) {
      restingDirty_ = restingDirty_ || e.resting;
      e.resting = false;
    } else if (!e.resting || !Unmoved(e)) {
      Measure(e);
      e.resting = true;
      restingDirty_ = true;
    }
  }
  // No resting box was measured, added or dropped, so the index from an earlier step still holds.
  if (!restingDirty_) return;
  resting_.Clear();
  for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
    if (entries_[slot].resting) resting_.Add(entries_[slot].bounds, static_cast<std::uint32_t>(slot));
  }
  resting_.Build();
  restingDirty_ = false;
}

void PhysicsWorld::AddIfCounts(const Entry& body, const Entry& other) {
  if (&body.collider->gameObject() == &other.collider->gameObject()) return;
  if (!body.collider->isTrigger && !other.collider->isTrigger) return;
  current_.push_back({body.collider, other.collider, body.id, other.id});
}

void PhysicsWorld::CollectOverlaps() {
  current_.clear();
  // All moving boxes are measured before any pair is tested, because the inner loop below reads
  // entries further along in moving_.
  for (std::uint32_t slot : moving_) entries_[slot].bounds = entries_[slot].collider->worldBounds();
  for (std::size_t i = 0; i < moving_.size(); ++i) {
    const Entry& body = entries_[moving_[i]];
    resting_.Query(body.bounds, [&](std::uint32_t slot) { AddIfCounts(body, entries_[slot]); });
    // Two bodies make one pair, named from the older one.
    for (std::size_t j = i + 1; j < moving_.size(); ++j) {
      const Entry& other = entries_[moving_[j]];
      if (!body.bounds.Intersects(other.bounds)) continue;
      // Slots stop following age once RemoveCollider has moved an entry, so the ids decide.
      // Otherwise a lasting pair could flip from (3, 7) to (7, 3) and be reported as an exit and
      // an enter.
      if (body.id < other.id) {
        AddIfCounts(body, other);
      } else {
        AddIfCounts(other, body);
      }
    }
  }
  std::sort(current_.begin(), current_.end());
}

void PhysicsWorld::CollectChanges() {
  changes_.clear();
  enters_.clear();
  auto now = current_.begin();
  auto before = touching_.begin();
  // Merges two sorted lists. With (1,4), (2,5) before and (2,5), (3,4) now, (1,4) is an exit,
  // (2,5) is in both and reports nothing, and (3,4) is an enter.
  while (now != current_.end() || before != touching_.end()) {
    if (before == touching_.end() || (now != current_.end() && *now < *before)) {
      enters_.push_back({*now++, true});
    } else if (now == current_.end() || *before < *now) {
      // Ended: heard only when both sides are still there to hear it.
      if (IsLive(*before->body) && IsLive(*before->other)) changes_.push_back({*before, false});
      ++before;
    } else {
      ++now;
      ++before;
    }
  }
  changes_.insert(changes_.end(), enters_.begin(), enters_.end());
  // The new pairs become the baseline before any callback runs, so DropTouching edits the list
  // that the next step compares against.
  touching_.swap(current_);
}

void PhysicsWorld::DropTouching(const Pair& pair) {
  // The pair may already be gone, since RemoveCollider erases pairs too, so the position found has
  // to be checked for a match.
  auto it = std::lower_bound(touching_.begin(), touching_.end(), pair);
  if (it != touching_.end() && *it == pair) touching_.erase(it);
}

void PhysicsWorld::Deliver(GameObject& object, BoxCollider& other, bool enter) {
  // Index loop: a callback may add components to the object.
  const std::size_t count = object.components().size();
  // The count was taken before the first callback, so components added during delivery do not hear
  // this event.
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object.components()[i];
    if (!IsLive(c)) continue;  // destroyed or switched off by an earlier callback
    if (enter) {
      c.OnTriggerEnter(other);
    } else {
      c.OnTriggerExit(other);
    }
  }
}

void PhysicsWorld::Dispatch() {
  // Makes a nested Step return at once; it would otherwise refill changes_ while this loop is
  // walking it.
  dispatching_ = true;
  for (const Change& change : changes_) {
    BoxCollider& body = *change.pair.body;
    BoxCollider& other = *change.pair.other;
    // An earlier callback switched a side off: that pair ends silently; an enter not heard is
    // forgotten so the overlap is found again if it still holds when the collider is back.
    if (!IsLive(body) || !IsLive(other)) {
      if (change.enter) DropTouching(change.pair);
      continue;
    }
    Deliver(body.gameObject(), other, change.enter);
    Deliver(other.gameObject(), body, change.enter);
  }
  dispatching_ = false;
}

}  // namespace engine
