#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class MeshRenderer;
class Text;
}  // namespace engine

class RotateAround;

// One cell of the skin grid: a small die model that spins while the cell is browsed, greyed with
// a lock over it and its price under it while the skin is not owned, and clipped to the grid's
// visible area.
class DiceCustomizeSliderElement : public engine::Component {
 public:
  static constexpr std::string_view kCustomClipRect = "_CustomClipRect";
  static constexpr std::string_view kClipRect = "_ClipRect";
  static constexpr std::string_view kClosed = "_Closed";
  static constexpr float kSelectedAlpha = 0.5f;
  static constexpr float kIdleAlpha = 0.15f;
  static constexpr float kSpinSpeed = 50;

  // Set by the cell template.
  engine::Image* MainBackground = nullptr;
  engine::GameObject* ModelParent = nullptr;
  engine::GameObject* SelectedImage = nullptr;  // mark of the current skin
  engine::GameObject* LockedMask = nullptr;
  engine::GameObject* Locked = nullptr;
  engine::Button* SelectCustomizeButton = nullptr;
  engine::GameObject* Notification = nullptr;
  // What owning the skin takes, shown while it is locked.
  engine::GameObject* Requirement = nullptr;
  engine::Text* RequirementText = nullptr;
  // Set by SetModel.
  RotateAround* Rotator = nullptr;
  engine::GameObject* Model = nullptr;

  void SetModel(engine::GameObject* model);
  // An empty text shows no requirement, locked or not.
  void SetRequirement(const std::string& text);
  void SetLocked(bool locked);
  void SetSelected(bool selected);
  void SetCurrent(bool current);
  void SetNotification(bool shown);
  // Screen pixels: (left, bottom, right, top).
  void SetRectMask(engine::Vector4 mask);

  engine::Vector4 mask() const { return _mask; }

 private:
  void ShowRequirement();

  engine::Vector4 _mask;
  bool _locked = false;
  engine::MeshRenderer* _renderer = nullptr;
  engine::MeshRenderer* _lockedImageRenderer = nullptr;
  engine::MeshRenderer* _lockedImageMaskRenderer = nullptr;
  std::string_view _customClipRectPropId = kCustomClipRect;
  std::string_view _clipRectPropId = kClipRect;
  std::string_view _closedPropId = kClosed;
};
