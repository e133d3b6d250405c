#include <gtest/gtest.h>

#include <memory>

#include "FixtureScene.h"
#include "OffscreenWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "frontend/FramebufferCapture.h"
#include "frontend/SceneRenderer.h"

namespace {

struct Pixel {
  int r, g, b;
};

// Draws fixture scenes into a small offscreen window with Mesa's software GL; skipped, saying
// why, where no GL ES 3 context can be made at all.
class SceneRendererTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 90;
  static constexpr int kHeight = 160;

  void SetUp() override {
    std::string whyNot;
    window_ = OpenOffscreenWindow(kWidth, kHeight, whyNot);
    if (!window_) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
    renderer_ = std::make_unique<frontend::SceneRenderer>();
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  void Draw(engine::Scene& scene) {
    renderer_->Render(scene, kWidth, kHeight);
    pixels_ = frontend::FramebufferCapture::ReadRgba(kWidth, kHeight);
  }
  // x and y as fractions of the picture, y from the top.
  Pixel At(float x, float y) const {
    const int column = static_cast<int>(x * (kWidth - 1));
    const int row = static_cast<int>(y * (kHeight - 1));
    const std::size_t at = (static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
  }
  static void ExpectColor(Pixel pixel, engine::Color color, int tolerance = 3) {
    EXPECT_NEAR(pixel.r, color.r * 255, tolerance);
    EXPECT_NEAR(pixel.g, color.g * 255, tolerance);
    EXPECT_NEAR(pixel.b, color.b * 255, tolerance);
  }

  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::SceneRenderer> renderer_;
  std::vector<std::uint8_t> pixels_;
};

bool LooksLikeTable(Pixel p) { return p.r > p.g && p.g > p.b && p.r > 100; }
bool LooksLikeWater(Pixel p) { return p.b > p.r + 40 && p.b > p.g + 20; }

}  // namespace

TEST_F(SceneRendererTest, DrawsTheFieldOnTheWaterUnderTheSkyInTwoBatches) {
  engine::Scene scene;
  fixture::BuildField(scene);
  Draw(scene);
  ExpectColor(At(0.5f, 0.02f), fixture::kSky);
  EXPECT_TRUE(LooksLikeTable(At(0.5f, 0.5f)));
  EXPECT_TRUE(LooksLikeWater(At(0.5f, 0.97f)));
  EXPECT_TRUE(LooksLikeWater(At(0.02f, 0.5f)));
  // Twelve tables of one mesh and material, and the water; the tables' shadows on it in one more.
  EXPECT_EQ(renderer_->statistics().drawCalls, 2);
  EXPECT_EQ(renderer_->statistics().shadowDrawCalls, 1);
  EXPECT_EQ(renderer_->statistics().instances, 13);
}

// A slab floating over the water, the sun behind the camera's back and high: its shadow falls
// ahead of it on the water, within the shadow distance and not beyond.
TEST_F(SceneRendererTest, TheLightCastsShadowsOnTheGroundWithinTheShadowDistance) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 10, 0};
  camera.transform().localRotation = engine::Quaternion::Euler({90, 0, 0});  // straight down, +z up the picture
  fixture::AddLight(scene).transform().localRotation = engine::Quaternion::Euler({45, 0, 0});
  scene.renderSettings().fog = false;
  fixture::AddRenderer(scene, "Water", "Meshes/Plane", std::make_shared<engine::Material>("water", fixture::kWater),
                       {0, 0, 0}, {40, 1, 40});
  auto slabMaterial = std::make_shared<engine::Material>("slab", fixture::kTable);
  fixture::AddRenderer(scene, "Slab", "Meshes/Box", slabMaterial, {0, 2, 0}, {2, 0.2f, 2});
  // Ten metres down at 60 degrees: the picture's half height is 5.77 m of water.
  const float shadowRow = 0.5f - 2.0f / 5.77f * 0.5f;
  const float openRow = 0.5f + 3.0f / 5.77f * 0.5f;
  scene.renderSettings().shadowDistance = 50;
  Draw(scene);
  const Pixel shaded = At(0.5f, shadowRow);
  const Pixel open = At(0.5f, openRow);
  const Pixel slab = At(0.5f, 0.5f);
  EXPECT_LT(shaded.b + 20, open.b) << "the water under the slab's shadow is darker";
  EXPECT_TRUE(LooksLikeTable(slab)) << "the shadow lies on the ground, not over its caster";

  // A second slab above the first throws its shadow over the first one's: no darker for it.
  fixture::AddRenderer(scene, "Upper", "Meshes/Box", slabMaterial, {0, 3, -1}, {2, 0.2f, 2});
  Draw(scene);
  EXPECT_NEAR(At(0.5f, shadowRow).b, shaded.b, 3);
  EXPECT_EQ(renderer_->statistics().shadowDrawCalls, 1) << "every caster's shadow in one draw";

  scene.renderSettings().shadowDistance = 5;  // both slabs lie farther from the camera
  Draw(scene);
  EXPECT_NEAR(At(0.5f, shadowRow).b, open.b, 3);
  EXPECT_EQ(renderer_->statistics().shadowDrawCalls, 0);
  scene.renderSettings().shadowDistance = 0;
  Draw(scene);
  EXPECT_NEAR(At(0.5f, shadowRow).b, open.b, 3);
  EXPECT_EQ(renderer_->statistics().shadowDrawCalls, 0);
}

// A slab beyond the bottom of the picture is not drawn, but the low sun behind it still lays
// its shadow on the water in view.
TEST_F(SceneRendererTest, ACasterOutOfViewStillThrowsItsShadowIntoIt) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 10, 0};
  camera.transform().localRotation = engine::Quaternion::Euler({90, 0, 0});
  fixture::AddLight(scene).transform().localRotation = engine::Quaternion::Euler({45, 0, 0});
  scene.renderSettings().fog = false;
  scene.renderSettings().shadowDistance = 50;
  fixture::AddRenderer(scene, "Water", "Meshes/Plane", std::make_shared<engine::Material>("water", fixture::kWater),
                       {0, 0, 0}, {40, 1, 40});
  fixture::AddRenderer(scene, "Slab", "Meshes/Box", std::make_shared<engine::Material>("slab", fixture::kTable),
                       {0, 4, -6.5f}, {2, 0.2f, 2});
  Draw(scene);
  // Four metres up at 45 degrees, the shadow lies four metres up the picture, at z = -2.5.
  const Pixel shaded = At(0.5f, 0.5f + 2.5f / 5.77f * 0.5f);
  const Pixel open = At(0.5f, 0.5f);
  EXPECT_LT(shaded.b + 20, open.b);
  EXPECT_EQ(renderer_->statistics().drawCalls, 1) << "the slab itself is not drawn";
  EXPECT_EQ(renderer_->statistics().shadowDrawCalls, 1);
}

// Whatever lies past the fog's end is the fog colour, so the sky is too.
TEST_F(SceneRendererTest, FogTakesOverWithDistanceAndColoursTheSky) {
  engine::Scene scene;
  fixture::BuildField(scene);
  const engine::Color fog{0.8f, 0.2f, 0.8f, 1};
  scene.renderSettings().fog = true;
  scene.renderSettings().fogColor = fog;
  scene.renderSettings().fogStart = 1;
  scene.renderSettings().fogEnd = 4;
  Draw(scene);
  ExpectColor(At(0.5f, 0.5f), fog);
  ExpectColor(At(0.5f, 0.02f), fog);
}

// The water's mask is rewritten in play (a die falls in, a hole opens): the renderer must cut
// the holes and pick up every Apply.
TEST_F(SceneRendererTest, AlphaMaskCutsHolesAndFollowsApply) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 0, -2};
  camera.transform().localRotation = {};
  auto mask = std::make_shared<engine::Texture2D>(8, 1, engine::TextureFormat::Alpha8);
  for (int x = 0; x < 8; ++x) mask->SetPixel(x, 0, {1, 1, 1, x < 4 ? 0.0f : 1.0f});
  mask->Apply();
  const engine::Color red{1, 0, 0, 1};
  auto material = std::make_shared<engine::Material>("masked", red);
  material->lit = false;
  material->SetTexture(engine::Material::kAlphaTexture, mask);
  engine::GameObject& wall = fixture::AddRenderer(scene, "Wall", "Meshes/Plane", material, {0, 0, 0}, {2, 1, 2});
  wall.transform().localRotation = engine::Quaternion::Euler({-90, 0, 0});
  scene.renderSettings().fog = false;

  Draw(scene);
  ExpectColor(At(0.1f, 0.5f), fixture::kSky);
  ExpectColor(At(0.9f, 0.5f), red);
  mask->Fill({1, 1, 1, 1});
  Draw(scene);
  {
    SCOPED_TRACE("no Apply yet: the old mask still stands");
    ExpectColor(At(0.1f, 0.5f), fixture::kSky);
  }
  mask->Apply();
  Draw(scene);
  ExpectColor(At(0.1f, 0.5f), red);
}

// Back faces are culled by the mesh's own winding: a mirrored instance winds the other way on
// screen and must still show its face, and a mesh whose faces disagree is drawn from both sides.
TEST_F(SceneRendererTest, MirroredAndMixedWindingMeshesStillShowTheirFaces) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::Mesh mixed = fixture::PlaneMesh();
  std::swap(mixed.indices[1], mixed.indices[2]);  // one triangle turned round
  scene.resources().AddMesh("Meshes/Mixed", std::make_shared<const engine::Mesh>(mixed));
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 0, -2};
  camera.transform().localRotation = {};
  scene.renderSettings().fog = false;
  const engine::Color red{1, 0, 0, 1};
  auto material = std::make_shared<engine::Material>("wall", red);
  material->lit = false;
  struct Case {
    const char* mesh;
    float facing;  // degrees about x: -90 faces the camera
    float mirror;
  };
  for (const Case& c : {Case{"Meshes/Plane", -90, 1}, Case{"Meshes/Plane", -90, -1}, Case{"Meshes/Mixed", -90, 1},
                        Case{"Meshes/Mixed", 90, 1}}) {
    SCOPED_TRACE(std::string(c.mesh) + " facing " + std::to_string(c.facing) + " mirror " + std::to_string(c.mirror));
    engine::GameObject& wall = fixture::AddRenderer(scene, "Wall", c.mesh, material, {0, 0, 0}, {2 * c.mirror, 1, 2});
    wall.transform().localRotation = engine::Quaternion::Euler({c.facing, 0, 0});
    Draw(scene);
    // Each triangle covers one side of the picture's middle.
    ExpectColor(At(0.3f, 0.5f), red);
    ExpectColor(At(0.7f, 0.5f), red);
    scene.Destroy(&wall);
    scene.Step(0);
  }
}

TEST_F(SceneRendererTest, ASceneWithoutCameraIsClearedToBlack) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  fixture::AddRenderer(scene, "Box", "Meshes/Box", std::make_shared<engine::Material>(), {});
  Draw(scene);
  ExpectColor(At(0.5f, 0.5f), engine::Color::Black(), 0);
  EXPECT_EQ(renderer_->statistics().drawCalls, 0);
}
