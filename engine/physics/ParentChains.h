#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/ChainSnapshot.h"

namespace engine {

class GameObject;

// The ancestors' poses of resting colliders, kept once per parent: the tables of a line share
// their line's record, so a frame checks each line's chain once instead of once per table.
// A record's version changes whenever its chain is found moved.
//
// Records are named by the parent's address but only ever read through a parent a caller has just
// taken from a live object, so a record left behind by a destroyed parent is never dereferenced;
// were its address reused, the values would simply compare unequal (or equal, and then the world
// transform is the same too).
class ParentChains {
 public:
  // Finds or makes the record of this parent and counts one more user.
  std::uint32_t Acquire(const GameObject& parent);
  void Release(std::uint32_t record);
  // The record's version, checked against the live chain at most once per step.
  std::uint64_t Version(std::uint32_t record, const GameObject& parent, std::uint64_t step) {
    Record& r = records_[record];
    return r.checkedStep == step ? r.version : Check(r, parent, step);
  }
  std::size_t size() const { return byParent_.size(); }

 private:
  struct Record {
    const GameObject* parent = nullptr;
    ChainSnapshot chain;
    std::uint64_t version = 0;
    std::uint64_t checkedStep = 0;
    std::uint32_t users = 0;
  };

  static std::uint64_t Check(Record& record, const GameObject& parent, std::uint64_t step);

  std::vector<Record> records_;
  std::vector<std::uint32_t> free_;
  std::unordered_map<const GameObject*, std::uint32_t> byParent_;
};

}  // namespace engine
