#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. fontSize is in canvas units; the renderer picks the face and lays out the glyphs.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool outline = false;
  Color outlineColor = Color::Black();
};

}  // namespace engine
