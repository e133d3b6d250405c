#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template of an object tree: Instantiate makes the root (named after the template) and
// the builder fills it with components and children.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
