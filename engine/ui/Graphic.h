#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Something the UI draws in its RectTransform's rect. A raycast target also takes touches,
// even when fully transparent, which is how invisible drag areas are made.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // nullptr when the object has no RectTransform: such a graphic is neither drawn nor hit.
  RectTransform* rectTransform() const;
};

}  // namespace engine
