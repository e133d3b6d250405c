#include "app/icon/DieIcon.h"

#include <algorithm>
#include <memory>

#include "assets/DiceMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "frontend/FramebufferCapture.h"
#include "frontend/SceneRenderer.h"

namespace {

// The cream of the player's die in play.
constexpr engine::Color kPlayerColor{1.0f, 0.97f, 0.90f, 1};

void BuildDieScene(engine::Scene& scene, engine::Color background) {
  scene.renderSettings().fog = false;
  scene.resources().AddMesh("Mesh/Icon", DiceMeshes(DiceMeshes::Look{}).Make(DiceType::d6, "Icon"));

  engine::GameObject& camera = scene.CreateObject("Camera");
  // From above and a little aside, so three faces show their pips.
  const engine::Vector3 middle{0, DiceMeshes::kSize * 0.4f, 0};
  // From afar through a narrow lens, so the die keeps its shape, and filling the picture but for a margin.
  const engine::Vector3 eye = middle + engine::Vector3{0.72f, 0.9f, -0.94f} * 2.35f;
  camera.transform().localPosition = eye;
  camera.transform().localRotation = engine::Quaternion::LookRotation(middle - eye);
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.backgroundColor = background;
  lens.fieldOfView = 28;

  engine::GameObject& light = scene.CreateObject("Light");
  light.transform().localRotation = engine::Quaternion::Euler({55, -25, 0});
  light.AddComponent<engine::Light>();

  engine::GameObject& die = scene.CreateObject("Die");
  die.transform().localRotation = engine::Quaternion::Euler({0, 20, 0});
  auto& renderer = die.AddComponent<engine::MeshRenderer>();
  renderer.mesh = "Mesh/Icon";
  renderer.SetSharedMaterial(std::make_shared<engine::Material>("Icon", kPlayerColor));
}

std::vector<std::uint8_t> Draw(int size, engine::Color background) {
  engine::Scene scene;
  BuildDieScene(scene, background);
  frontend::SceneRenderer renderer;
  renderer.Render(scene, size, size);
  return frontend::FramebufferCapture::ReadRgba(size, size);
}

}  // namespace

// Drawn on black and on white: where the two differ the ground shows through, which gives each
// pixel's coverage; the colour is what the black picture holds of it.
std::vector<std::uint8_t> DieIcon::Render(int size) {
  const std::vector<std::uint8_t> onBlack = Draw(size, engine::Color::Black());
  const std::vector<std::uint8_t> onWhite = Draw(size, engine::Color::White());
  std::vector<std::uint8_t> icon(onBlack.size());
  for (std::size_t at = 0; at + 3 < icon.size(); at += 4) {
    int showsThrough = 0;
    for (int c = 0; c < 3; ++c) showsThrough += onWhite[at + c] - onBlack[at + c];
    const int alpha = std::clamp(255 - showsThrough / 3, 0, 255);
    for (int c = 0; c < 3; ++c) {
      icon[at + c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, onBlack[at + c] * 255 / alpha));
    }
    icon[at + 3] = static_cast<std::uint8_t>(alpha);
  }
  return icon;
}
