#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// An animation written in code: sample(root, t) poses the animated object tree at t seconds
// (0 ... length); events fire when playback passes their time.
struct AnimationClip {
  struct Event {
    float time = 0;
    std::function<void()> callback;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::function<void(GameObject& root, float t)> sample;
  std::vector<Event> events;
};

}  // namespace engine
