/*
 * Runs timed changes of position and scale on transforms. A tween is created with its start value
 * captured and lives in one vector until it completes or is killed; a TweenRef reaches it by id,
 * since growth and erasure move the elements. Advance steps the tweens, writes the eased value to
 * the target, and then removes a finished tween before running its callback. The target is held as
 * a raw pointer, so its tweens must be killed before the transform goes away.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

TweenRef& TweenRef::SetEase(Ease ease) {
  if (manager_) {
    // A tween that has finished or been killed is no longer found, which turns the call into a
    // no-op.
    if (auto* tween = manager_->Find(id_)) tween->ease = ease;
  }
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (manager_) {
    if (auto* tween = manager_->Find(id_)) tween->onComplete = std::move(callback);
  }
  return *this;
}

bool TweenRef::IsActive() const { return manager_ && manager_->Find(id_) != nullptr; }

void TweenRef::Kill() {
  if (manager_) manager_->Kill(id_);
}

// Both ends are world positions, so a parent that moves meanwhile does not carry the target along.
TweenRef TweenManager::Move(Transform& target, Vector3 end, float duration) {
  return Add(Kind::Move, target, target.position(), end, 0, duration);
}

TweenRef TweenManager::Jump(Transform& target, Vector3 end, float height, float duration) {
  return Add(Kind::Jump, target, target.position(), end, height, duration);
}

// Works on the local scale, unlike the world positions above, so the parents' scales still
// multiply in.
TweenRef TweenManager::Scale(Transform& target, Vector3 end, float duration) {
  return Add(Kind::Scale, target, target.localScale, end, 0, duration);
}

TweenRef TweenManager::Add(Kind kind, Transform& target, Vector3 from, Vector3 to, float height, float duration) {
  std::uint64_t id = nextId_++;
  // A negative duration becomes 0, and such a tween completes at its first Advance.
  tweens_.push_back(Tween{id, kind, &target, from, to, height, std::max(duration, 0.0f), 0.0f, Ease::Linear, {}});
  return TweenRef(this, id);
}

// The pointer holds only until tweens_ next changes, so do not keep it across an Add, a Kill or a
// callback.
TweenManager::Tween* TweenManager::Find(std::uint64_t id) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
  return it == tweens_.end() ? nullptr : &*it;
}

const TweenManager::Tween* TweenManager::Find(std::uint64_t id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

void TweenManager::Kill(std::uint64_t id) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

std::size_t TweenManager::Kill(const Transform& target) {
  return std::erase_if(tweens_, [&](const Tween& t) { return t.target == &target; });
}

std::size_t TweenManager::CountOn(const Transform& target) const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target == &target; }));
}

void TweenManager::Apply(const Tween& tween, float progress) {
  float eased = Evaluate(tween.ease, progress);
  Vector3 value = Vector3::Lerp(tween.from, tween.to, eased);
  switch (tween.kind) {
    case Kind::Move:
      tween.target->SetPosition(value);
      break;
    // The factor 4p(1 - p) is 0 at both ends and 1 at the middle: with height 2, progress 0.25
    // adds 1.5.
    case Kind::Jump:
      // The arc follows plain progress so its top stays at the middle of the flight.
      value.y += tween.height * 4 * progress * (1 - progress);
      tween.target->SetPosition(value);
      break;
    case Kind::Scale:
      tween.target->localScale = value;
      break;
  }
}

void TweenManager::Advance(float deltaTime) {
  // Only the tweens alive at the start of the step advance; callbacks may add or kill tweens.
  std::vector<std::uint64_t>& ids = advancing_;
  // The id list is a member shared by all calls, so a callback must not call Advance itself.
  ids.clear();
  for (const Tween& t : tweens_) ids.push_back(t.id);
  for (std::uint64_t id : ids) {
    // Looked up afresh because an earlier callback may have killed this tween or moved the
    // storage.
    Tween* tween = Find(id);
    if (!tween) continue;
    tween->elapsed += deltaTime;
    // Testing the duration first avoids dividing by zero, and the cap makes the last step land on
    // the end value.
    float progress = tween->duration > 0 ? std::min(tween->elapsed / tween->duration, 1.0f) : 1.0f;
    Apply(*tween, progress);
    if (progress < 1) continue;
    // The callback is moved out first because Kill destroys the tween that holds it. Running it
    // last lets it see the tween as inactive and add new ones freely.
    std::function<void()> callback = std::move(tween->onComplete);
    Kill(id);
    if (callback) callback();
  }
}

}  // namespace engine
