#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class TweenManager;

// Names one tween; chain settings on it right after creating the tween.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
  TweenRef& SetEase(Ease ease);
  TweenRef& OnComplete(std::function<void()> callback);
  bool IsActive() const;
  // Stops the tween where it is; its completion callback does not run.
  void Kill();
  std::uint64_t id() const { return id_; }

 private:
  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

// Tweens of transforms, advanced once a frame. The start value is taken when the tween is made.
class TweenManager {
 public:
  // World position, straight line.
  TweenRef Move(Transform& target, Vector3 end, float duration);
  // World position along one arc that rises `height` above the straight line at its middle.
  TweenRef Jump(Transform& target, Vector3 end, float height, float duration);
  TweenRef Scale(Transform& target, Vector3 end, float duration);

  // Kills every tween on the target without completing it; returns how many.
  std::size_t Kill(const Transform& target);
  std::size_t ActiveCount() const { return tweens_.size(); }
  std::size_t CountOn(const Transform& target) const;

  // Completion callbacks run here, after the final value is set. Tweens made by a callback
  // begin advancing in the next frame.
  void Advance(float deltaTime);

 private:
  friend class TweenRef;
  enum class Kind { Move, Jump, Scale };
  struct Tween {
    std::uint64_t id;
    Kind kind;
    Transform* target;
    Vector3 from;
    Vector3 to;
    float height;
    float duration;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
  };

  TweenRef Add(Kind kind, Transform& target, Vector3 from, Vector3 to, float height, float duration);
  Tween* Find(std::uint64_t id);
  const Tween* Find(std::uint64_t id) const;
  void Kill(std::uint64_t id);
  static void Apply(const Tween& tween, float progress);

  std::vector<Tween> tweens_;
  std::vector<std::uint64_t> advancing_;  // reused each frame
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
