/*
 * Builds small scenes, collects them into a render queue and checks which world-space labels come
 * out and where they land on a 400 x 800 screen. The expected pixels come from the pinhole
 * projection, worked out here from the camera's default field of view. The queue must be collected
 * before the labels are built from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FixtureScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/RenderQueue.h"
#include "frontend/WorldLabels.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 800;

// A die's label: a 200 x 200 unit rect at a hundredth of a metre a unit, with a 100-unit disc.
engine::GameObject& AddLabel(engine::Scene& scene, engine::Vector3 position, engine::Color color) {
  engine::GameObject& die = scene.CreateObject("Die");
  die.transform().localPosition = position;
  engine::GameObject& root = scene.CreateObject("Canvas", &die);
  root.transform().localScale = {0.01f, 0.01f, 0.01f};
  root.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
  engine::GameObject& disc = scene.CreateObject("Disc", &root);
  disc.AddComponent<engine::RectTransform>().sizeDelta = {100, 100};
  disc.AddComponent<engine::Image>().color = color;
  return die;
}

// Half the screen height over the tangent of half the field of view; dividing by 360 both halves
// the angle and turns degrees into radians. A length of L metres at depth d then covers L *
// FocalPixels() / d pixels.
float FocalPixels() { return 0.5f * kHeight / std::tan(engine::Camera::kDefaultFieldOfView * std::numbers::pi_v<float> / 360); }

}  // namespace

TEST(WorldLabels, FaceTheCameraAtTheirAnchorAndShrinkWithDistance) {
  engine::Scene scene;
  engine::GameObject& camera = fixture::AddCamera(scene);
  // With the camera at the origin and unrotated, a label's z is its depth, and x = 0 falls on the
  // screen's centre.
  camera.transform().localPosition = {};
  camera.transform().localRotation = {};
  AddLabel(scene, {0, 0, 10}, {1, 0, 0, 1});
  AddLabel(scene, {2, 0, 20}, {0, 1, 0, 1});
  AddLabel(scene, {0, 0, -5}, {0, 0, 1, 1});  // behind the camera
  frontend::RenderQueue queue;
  queue.Collect(scene, static_cast<float>(kWidth) / kHeight);
  frontend::WorldLabels labels;
  labels.Build(queue, kWidth, kHeight);

  ASSERT_EQ(labels.items().size(), 2u);
  const engine::UiDrawItem& far = labels.items()[0];
  const engine::UiDrawItem& near = labels.items()[1];
  EXPECT_EQ(far.color, (engine::Color{0, 1, 0, 1})) << "the farther label goes under the nearer";
  EXPECT_NEAR(near.screenRect.center().x, kWidth / 2.0f, 0.5f);
  EXPECT_NEAR(near.screenRect.center().y, kHeight / 2.0f, 0.5f);
  // The disc is 100 units at 0.01, so one metre wide, seen at depth 10. The other disc is as wide
  // at depth 20, hence half the pixels.
  EXPECT_NEAR(near.screenRect.size().x, 100 * 0.01f * FocalPixels() / 10, 0.5f);
  EXPECT_NEAR(far.screenRect.size().x, near.screenRect.size().x / 2, 0.5f);
  EXPECT_NEAR(far.screenRect.center().x, kWidth / 2.0f + 2 * FocalPixels() / 20, 0.5f) << "right of centre";
  EXPECT_NEAR(near.pixelScale, 0.01f * FocalPixels() / 10, 1e-3f);
}

TEST(WorldLabels, LeaveTheScreensCanvasesToTheCanvasList) {
  engine::Scene scene;
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localRotation = {};
  engine::GameObject& canvas = scene.CreateObject("Screen");
  canvas.AddComponent<engine::RectTransform>();
  // AddLabel puts no Canvas component on its root; this one has it, so its image must stay out of
  // the labels.
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& panel = scene.CreateObject("Panel", &canvas);
  panel.AddComponent<engine::RectTransform>();
  panel.AddComponent<engine::Image>();
  frontend::RenderQueue queue;
  queue.Collect(scene);
  EXPECT_TRUE(queue.labels().empty());
}
