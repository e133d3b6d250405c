#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FixtureScene.h"
#include "OffscreenWindow.h"
#include "engine/scene/Scene.h"
#include "frontend/SceneRenderer.h"

namespace {

// Buffer names in use in the current context; the renderers here make far fewer than this.
int LiveBuffers() {
  int live = 0;
  for (GLuint name = 1; name < (1u << 16); ++name) live += glIsBuffer(name) == GL_TRUE ? 1 : 0;
  return live;
}

}  // namespace

// A window keeps its context while the game changes scenes and renderers come and go.
TEST(SceneRendererLifetime, ARendererLeavesNoBufferBehind) {
  std::string whyNot;
  const std::unique_ptr<frontend::Window> window = OpenOffscreenWindow(90, 160, whyNot);
  if (!window) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
  const int before = LiveBuffers();
  {
    engine::Scene scene;
    fixture::BuildField(scene);
    frontend::SceneRenderer renderer;
    renderer.Render(scene, 90, 160);  // a name becomes a buffer once it has been bound
    ASSERT_GT(LiveBuffers(), before);
  }
  EXPECT_EQ(LiveBuffers(), before);
}
