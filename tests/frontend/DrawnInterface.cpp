/*
 * Turns the engine's draw lists into flat records of what shows on screen, for tests to examine.
 * Both collecting methods rebuild their list from the scene and pass its items, in order, through
 * Add, which measures text by its laid-out glyphs, applies the clip and drops what is left empty.
 * Each record points at its game object, so it must not be used once that object is gone.
 */
#include "DrawnInterface.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frontend/GlyphAtlas.h"

namespace drawn {

// The first call builds both atlases, whichever weight is asked for; later calls return the same
// ones.
const frontend::GlyphAtlas& Atlas(bool bold) {
  static const auto regular = std::make_unique<frontend::GlyphAtlas>(frontend::GlyphAtlas::FindFontFile(false));
  static const auto heavy = std::make_unique<frontend::GlyphAtlas>(frontend::GlyphAtlas::FindFontFile(true));
  return bold ? *heavy : *regular;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return !a.Intersect(b).IsEmpty(); }

// The object itself counts, so its own name matches too.
bool HasAncestor(const engine::GameObject& object, const std::string& name) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at->name() == name) return true;
  }
  return false;
}

bool HasAncestorNamedLike(const engine::GameObject& object, std::string_view prefix) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at->name().starts_with(prefix)) return true;
  }
  return false;
}

const engine::GameObject* OwningButton(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at->GetComponent<engine::Button>()) return at;
  }
  return nullptr;
}

namespace {

// Needs at least one glyph, since it starts from the first; Add returns early when the layout is
// empty.
engine::Rect Bounds(const std::vector<frontend::GlyphQuad>& glyphs) {
  engine::Vector2 lo = glyphs.front().position.min();
  engine::Vector2 hi = glyphs.front().position.max();
  for (const frontend::GlyphQuad& glyph : glyphs) {
    lo = {std::min(lo.x, glyph.position.xMin()), std::min(lo.y, glyph.position.yMin())};
    hi = {std::max(hi.x, glyph.position.xMax()), std::max(hi.y, glyph.position.yMax())};
  }
  return engine::Rect::MinMax(lo, hi);
}

// A raised button keeps its face on a child of that name.
bool IsButtonFace(const engine::GameObject& object) {
  if (object.GetComponent<engine::Button>()) return true;
  // Only a direct child of the button qualifies, not a "Face" nested deeper.
  return object.name() == "Face" && object.parent() && object.parent()->GetComponent<engine::Button>();
}

// Half a pixel either way is the clip's rounding, not a cut.
engine::Rect Clip(const engine::UiDrawItem& item, const engine::Rect& rect) {
  if (!item.clipped) return rect;
  const engine::Rect shown = rect.Intersect(item.clipRect.Normalized());
  const bool whole = shown.size().x > rect.size().x - 0.5f && shown.size().y > rect.size().y - 0.5f;
  // A 100-pixel side that keeps 99.6 counts as whole, one that keeps 99.4 as cut. Returning the
  // original rect for a whole item lets Add detect a cut by simple comparison.
  return whole ? rect : shown;
}

}  // namespace

std::vector<Drawn> DrawnInterface::Collect(const engine::Scene& scene) {
  list_.Build(scene);
  std::vector<Drawn> drawn;
  for (const engine::UiDrawItem& item : list_.items()) Add(item, false, drawn);
  return drawn;
}

std::vector<Drawn> DrawnInterface::CollectWorldLabels(engine::Scene& scene, int width, int height) {
  // Both sides are converted first, as integer division would turn 1080 / 1920 into 0.
  queue_.Collect(scene, static_cast<float>(width) / static_cast<float>(height));
  labels_.Build(queue_, width, height);
  std::vector<Drawn> drawn;
  for (const engine::UiDrawItem& item : labels_.items()) Add(item, true, drawn);
  return drawn;
}

void DrawnInterface::Add(const engine::UiDrawItem& item, bool world, std::vector<Drawn>& drawn) {
  const engine::GameObject& object = item.graphic->gameObject();
  engine::Rect rect = item.screenRect.Normalized();
  if (item.image) {
    const bool button = IsButtonFace(object);
    const engine::Rect shown = Clip(item, rect);
    if (!shown.IsEmpty()) drawn.push_back({object.name(), shown, item.color.a, {}, &object, button, world, shown != rect, item.color});
    return;
  }
  // An item with no image is taken to carry text.
  if (item.text->text.empty()) return;
  const float pixels = static_cast<float>(item.text->fontSize) * item.pixelScale;
  // The layout still needs the rect the text was given, to align within it; only afterwards is it
  // replaced by the bounds of the glyphs.
  layout_.Lay(Atlas(item.text->bold), item.text->text, pixels, rect, item.text->alignment);
  if (layout_.quads().empty()) return;
  rect = Bounds(layout_.quads());
  // Clipping the glyph bounds means a text is marked cut only if its letters are, not when just
  // the spare room around them is hidden.
  const engine::Rect shown = Clip(item, rect);
  if (!shown.IsEmpty()) {
    drawn.push_back({object.name(), shown, item.color.a, item.text->text, &object, false, world, shown != rect, item.color});
  }
}

}  // namespace drawn
