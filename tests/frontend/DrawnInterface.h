#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"
#include "frontend/RenderQueue.h"
#include "frontend/TextLayout.h"
#include "frontend/WorldLabels.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace frontend {
class GlyphAtlas;
}

// The interface as the player sees it: the real canvases' draw list, with every text laid out
// by the real glyph atlas, so a text's box is where its letters are, not the rect it was given.
namespace drawn {

// Something drawn on the screen, in screen pixels (y up).
struct Drawn {
  std::string name;
  engine::Rect rect;
  float alpha = 1;
  std::string text;  // empty for a picture
  const engine::GameObject* object = nullptr;
  bool button = false;  // the picture that takes a button's taps
  bool world = false;   // hung over something in the world, like a die's level badge
  bool cut = false;     // partly hidden by the mask it is clipped to
  engine::Color color;
};

// Phone screens: 9:16, 3:4 and 9:19.5, at the canvas's reference width.
struct ScreenSize {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.Name(); }
inline constexpr ScreenSize kPhoneScreens[] = {{1080, 1920}, {1080, 1440}, {1080, 2340}};
// Every window shape the game must fit, from 3:4 to 9:21 upright and lying, and a small
// landscape window as a laptop opens it.
inline constexpr ScreenSize kWindowShapes[] = {{1080, 1440}, {1080, 1920}, {1080, 2340}, {1080, 2520},
                                               {1440, 1080}, {1920, 1080}, {2340, 1080}, {2520, 1080},
                                               {960, 540}};

// Baked once per process: the atlases take a moment, and every case only reads them.
const frontend::GlyphAtlas& Atlas(bool bold);

bool Overlap(const engine::Rect& a, const engine::Rect& b);
bool HasAncestor(const engine::GameObject& object, const std::string& name);
// The same for a name that starts with `prefix`, as numbered objects are named.
bool HasAncestorNamedLike(const engine::GameObject& object, std::string_view prefix);
// The nearest object at or above `object` that carries a button, or nullptr.
const engine::GameObject* OwningButton(const engine::GameObject& object);

class DrawnInterface {
 public:
  // What every canvas of the scene draws this frame, back to front; a clipped graphic counts
  // only where its clip lets it show, and empty texts are left out.
  std::vector<Drawn> Collect(const engine::Scene& scene);
  // The labels hung in the world on a screen of this size, farthest first.
  std::vector<Drawn> CollectWorldLabels(engine::Scene& scene, int width, int height);

 private:
  void Add(const engine::UiDrawItem& item, bool world, std::vector<Drawn>& drawn);

  engine::UiDrawList list_;
  frontend::RenderQueue queue_;
  frontend::WorldLabels labels_;
  frontend::TextLayout layout_;
};

}  // namespace drawn
