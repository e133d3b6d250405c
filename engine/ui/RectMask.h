#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the drawing and the touches of everything below its object to its own rect, as a
// scroll view's viewport needs.
class RectMask : public Component {};

}  // namespace engine
