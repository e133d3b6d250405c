#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Hidden stand-ins for the widgets a layout left out, under one inactive object of the owner:
// they take every call and show nothing, so the screens need not ask for each widget whether
// it is there. The object is made only when something is missing.
class WidgetStandIns {
 public:
  static constexpr const char* kHolderName = "MissingWidgets";

  explicit WidgetStandIns(engine::GameObject& owner) : owner_(owner) {}

  template <class Widget>
  void Fill(std::string_view name, Widget*& widget) {
    if (widget) return;
    engine::GameObject& object = owner_.scene().CreateObject(std::string(name), &Holder());
    if constexpr (std::is_same_v<Widget, engine::GameObject>) {
      widget = &object;
    } else {
      widget = &object.AddComponent<Widget>();
    }
  }

 private:
  engine::GameObject& Holder() {
    if (!holder_) {
      holder_ = &owner_.scene().CreateObject(kHolderName, &owner_);
      holder_->SetActive(false);
    }
    return *holder_;
  }

  engine::GameObject& owner_;
  engine::GameObject* holder_ = nullptr;
};
