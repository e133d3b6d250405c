/*
 * Checks that a frame is drawn only when the picture may have changed. Each step advances the
 * scene, lets Collect decide whether a draw is needed and calls Draw only if it says so. One
 * fixture builds a small field under a canvas and changes or animates parts of it; the last test
 * plays a real game with bots. All of them need an offscreen GL ES 3 window and skip when none can
 * be opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FixtureScene.h"
#include "OffscreenWindow.h"
#include "PlayedGame.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/FrameRenderer.h"

namespace {

// The window, the input's screen size and the calls to Collect and Draw all use this one size, so
// no redraw can come from a size mismatch.
constexpr int kWidth = 90;
constexpr int kHeight = 160;

// The field under a menu-like canvas: a panel with a sprite and a caption.
class FrameRendererTest : public ::testing::Test {
 protected:
  // The window must be open before the renderer is made. A skip here returns at once, leaving both
  // pointers null, and the test body does not run.
  void SetUp() override {
    std::string whyNot;
    window_ = OpenOffscreenWindow(kWidth, kHeight, whyNot);
    if (!window_) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
    frame_ = std::make_unique<frontend::FrameRenderer>();
    scene_.input().SetScreenSize(kWidth, kHeight);
    fixture::BuildField(scene_);
    engine::GameObject& canvas = scene_.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = scene_.CreateObject("Panel", &canvas);
    panel.AddComponent<engine::RectTransform>().sizeDelta = {600, 300};
    texture_ = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32);
    texture_->Fill(engine::Color{0.2f, 0.6f, 0.3f, 1});
    texture_->Apply();
    image_ = &panel.AddComponent<engine::Image>();
    image_->SetSprite(engine::Sprite::FromTexture("Panel", texture_));
    engine::GameObject& caption = scene_.CreateObject("Caption", &panel);
    caption.AddComponent<engine::RectTransform>().Stretch();
    text_ = &caption.AddComponent<engine::Text>();
    text_->text = "Total jumps";
    text_->fontSize = 60;
  }
  // Runs after a skipped SetUp too, where resetting null pointers does nothing. The renderer goes
  // first, while the window it was made under still exists.
  void TearDown() override {
    frame_.reset();
    window_.reset();
  }

  // One frame as the window runs it; true when it was drawn.
  bool StepFrame() {
    // The scene moves on before Collect looks at it, so a change made between two calls is seen by
    // the very next StepFrame.
    scene_.Step(1.0f / 30);
    if (!frame_->Collect(scene_, kWidth, kHeight)) return false;
    frame_->Draw(scene_, kWidth, kHeight);
    return true;
  }

  // The result of the search is dereferenced unchecked, so the field must have been built first.
  engine::GameObject& Table() { return *scene_.FindObject("Table"); }

  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::FrameRenderer> frame_;
  engine::Scene scene_;
  std::shared_ptr<engine::Texture2D> texture_;
  engine::Image* image_ = nullptr;
  engine::Text* text_ = nullptr;
};

// Six steps in all: the first draws, the other five are skipped, and the renderer's own count
// confirms the single draw.
TEST_F(FrameRendererTest, StillScreenIsDrawnOnceThenSkipped) {
  EXPECT_TRUE(StepFrame());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(StepFrame()) << "frame " << i;
  EXPECT_EQ(frame_->framesDrawn(), 1u);
}

// Whatever changes the picture draws the frame it changes in, and the screen is still again after.
// The changes add up, so the ones that hide something come last.
TEST_F(FrameRendererTest, AnyChangeDrawsAgainThenSettles) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a text's string", [&] { text_->text = "Total jumps!"; }},
      {"a text's colour", [&] { text_->color = {1, 0, 0, 1}; }},
      {"an image's colour", [&] { image_->color = {0.9f, 0.9f, 0.9f, 1}; }},
      {"a rect moved", [&] { image_->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x += 1; }},
      {"a sprite's texels", [&] {
         // The new texel is written first and Apply then publishes it, as SetUp does after filling
         // the texture.
         texture_->SetPixel(0, 0, engine::Color{1, 1, 1, 1});
         texture_->Apply();
       }},
      {"the camera moved", [&] { scene_.FindObject("Camera")->transform().localPosition.x += 0.01f; }},
      {"a table moved", [&] { Table().transform().localPosition.y += 0.01f; }},
      {"a shared material's colour", [&] { Table().GetComponent<engine::MeshRenderer>()->sharedMaterial->color.g = 0.1f; }},
      {"a table hidden", [&] { Table().SetActive(false); }},
      {"the fog", [&] { scene_.renderSettings().fog = true; }},
      {"the window's pixels lost", [&] { frame_->Invalidate(); }},
      {"a canvas hidden", [&] { scene_.FindObject("Canvas")->SetActive(false); }},
  };
  for (const Case& c : cases) {
    // The first case draws because nothing was drawn before; each later one draws because the loop
    // ends with Invalidate. The second step then proves the screen still, so the draw after the
    // change can only come from the change.
    EXPECT_TRUE(StepFrame()) << c.name;  // each case starts from a drawn frame
    EXPECT_FALSE(StepFrame()) << c.name << ": still before";
    c.change();
    EXPECT_TRUE(StepFrame()) << c.name;
    EXPECT_FALSE(StepFrame()) << c.name << ": still after";
    frame_->Invalidate();
  }
}

// These move the picture without a fingerprinted value telling it beforehand.
TEST_F(FrameRendererTest, ScreenThatMovesOnItsOwnIsDrawnEveryFrame) {
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"a tween", [&] { scene_.tweens().Move(Table().transform(), {0, 0, 30}, 10); }},
      {"a particle system", [&] { Table().AddComponent<engine::ParticleSystem>().Play(); }},
      {"a finger on the screen", [&] { scene_.input().Press(1, {10, 10}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two steps let the scene settle before the movement starts. Their results are not checked,
    // since the first may or may not draw depending on the case before.
    StepFrame();
    StepFrame();
    c.start();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(StepFrame()) << "frame " << i;
    // All three kinds of movement are ended after each case, whichever one was started; otherwise
    // an earlier one would keep the frames coming and hide a failure in the next. The particle
    // system is looked up because the first case runs before it is added.
    scene_.tweens().Kill(Table().transform());
    if (auto* particles = Table().GetComponent<engine::ParticleSystem>()) particles->Stop();
    scene_.input().Release(1, {10, 10});
  }
}

class FramePlayedTest : public PlayedGame {};

// Play with bots on the field never holds still, even with the player waiting.
TEST_F(FramePlayedTest, PlayWithBotsIsDrawnEveryFrame) {
  std::string whyNot;
  auto window = OpenOffscreenWindow(kWidth, kHeight, whyNot);
  if (!window) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
  Launch(kWidth, kHeight, FullFieldConfig(true));
  frontend::FrameRenderer frame;
  for (int i = 0; i < 90; ++i) {
    // Frames 0 to 29 run before the tap and 30 to 89 after it, so both waiting and moving are
    // covered.
    if (i == 30) TapSide(true);
    scene().Step(kFrame);
    ASSERT_TRUE(frame.Collect(scene(), kWidth, kHeight)) << "frame " << i;
    frame.Draw(scene(), kWidth, kHeight);
  }
  Close();
}

}  // namespace
