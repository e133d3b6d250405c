#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A clickable widget. Click() is what a tap on it does: nothing unless it is active and
// interactable, and no canvas group above it forbids interaction.
class Button : public Component {
 public:
  bool interactable = true;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool IsClickable() const;
  // Returns whether the click was taken.
  bool Click();

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
