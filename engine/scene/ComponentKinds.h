#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/TypeMaskTable.h"

namespace engine {

// Which of Kinds a component is, as a bit mask (bit i: it is a Kinds[i], or derives from one).
// The answer depends only on the component's dynamic type, so it is worked out with
// dynamic_cast the first time a type is met and then looked up: a failing dynamic_cast walks the
// class tree comparing type names, which cost more than the rest of a frame's scene walk. Each
// thread keeps its own answers, so scenes on different threads need no locking.
template <class... Kinds>
class ComponentKinds {
  static_assert(sizeof...(Kinds) > 0 && sizeof...(Kinds) <= 32, "one bit a kind");

 public:
  using Mask = TypeMaskTable::Mask;

  static Mask Of(const Component& component) {
    thread_local TypeMaskTable known;
    const std::type_info& type = typeid(component);
    if (const Mask* mask = known.Find(type)) return *mask;
    const Mask mask = Cast(component, std::index_sequence_for<Kinds...>{});
    known.Insert(type, mask);
    return mask;
  }

  template <class T>
  static constexpr Mask Bit() {
    static_assert((std::is_same_v<T, Kinds> || ...), "T is not one of the kinds");
    Mask bit = 0;
    Mask at = 1;
    ((bit |= std::is_same_v<T, Kinds> ? at : 0, at <<= 1), ...);
    return bit;
  }

  // The component as a T, once its mask says it is one.
  template <class T>
  static T& As(Component& component) {
    if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
      return static_cast<T&>(component);
    } else {
      return dynamic_cast<T&>(component);  // an interface beside Component: a cast that succeeds
    }
  }
  template <class T>
  static const T& As(const Component& component) {
    return As<T>(const_cast<Component&>(component));
  }

 private:
  template <std::size_t... I>
  static Mask Cast(const Component& component, std::index_sequence<I...>) {
    return ((dynamic_cast<const Kinds*>(&component) ? Mask{1} << I : Mask{0}) | ...);
  }
};

// dynamic_cast<T*>(component) without the name compares once the component's type was met.
template <class T>
T* ComponentCast(Component* component) {
  using Kind = ComponentKinds<std::remove_cv_t<T>>;
  if (!component || !Kind::Of(*component)) return nullptr;
  return &Kind::template As<std::remove_cv_t<T>>(*component);
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
