/*
 * Resolves a touch in two steps: Raycast walks the root canvases and keeps one hit, then
 * ClickTarget and DragTarget climb the parents from that hit's object to find what handles it. An
 * empty hit has a null object, so both climbs return nullptr for it.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiHit UiRaycaster::Raycast(const Scene& scene, Vector2 screenPoint) {
  std::vector<Canvas*> canvases;
  CanvasWalker::RootCanvases(scene, canvases);
  UiHit hit;
  for (Canvas* canvas : canvases) {
    Vector2 point = canvas->ScreenToCanvas(screenPoint);
    CanvasWalker::Walk(*canvas, [&](const CanvasWalker::Visit& visit) {
      if (!visit.graphic->raycastTarget || !visit.blocksRaycasts || visit.insideLockedControl) return;
      if (!visit.rect.Contains(point) || (visit.clipped && !visit.clip.Contains(point))) return;
      // Each match overwrites the one before, so the last graphic visited wins; stopping at the
      // first would pick the lowest.
      hit = {visit.graphic, &visit.graphic->gameObject(), canvas};
    });
  }
  return hit;
}

Button* UiRaycaster::ClickTarget(const UiHit& hit) {
  for (GameObject* o = hit.object; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* button = dynamic_cast<Button*>(component.get());
      // A button that can't be clicked ends the climb, so its press never reaches another button
      // further up.
      if (button && button->enabled()) return button->IsClickable() ? button : nullptr;
    }
  }
  return nullptr;
}

Component* UiRaycaster::DragTarget(const UiHit& hit) {
  for (GameObject* o = hit.object; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      if (component->enabled() && dynamic_cast<DragHandler*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

}  // namespace engine
