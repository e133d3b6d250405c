#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "FixtureScene.h"
#include "OffscreenWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/SceneRenderer.h"
#include "frontend/UiRenderer.h"
#include "frontend/WorldLabels.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// AddressSanitizer brings its own operator new, and a second one would fight it: the count is
// taken in the other builds.
#ifndef __SANITIZE_ADDRESS__

// Counts every allocation of this test program while `counting` is on. The replacements pair
// malloc with free, which GCC cannot see through once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) {
    ++allocations;
    asm volatile("" ::: "memory");
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#define DICEHOP_COUNTS_ALLOCATIONS 1
#endif

// A steady frame of the field with a label of text must not touch the heap in anything the
// front end does: the renderers reuse every buffer they grew in earlier frames.
TEST(SteadyFrame, DrawingAllocatesNothingOnceWarm) {
#ifndef DICEHOP_COUNTS_ALLOCATIONS
  GTEST_SKIP() << "allocations are counted only without AddressSanitizer";
#endif
  std::string whyNot;
  auto window = OpenOffscreenWindow(90, 160, whyNot);
  if (!window) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
  engine::Scene scene;
  scene.input().SetScreenSize(90, 160);
  fixture::BuildField(scene);
  // A label hung over a table rather than a screen canvas: the engine's canvas list sorts with a
  // temporary buffer, which is not the front end's to change.
  engine::GameObject& post = scene.CreateObject("Post");
  post.transform().localPosition = {0, 1, 2};
  engine::GameObject& panel = scene.CreateObject("Panel", &post);
  panel.transform().localScale = {0.01f, 0.01f, 0.01f};
  panel.AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  engine::GameObject& caption = scene.CreateObject("Caption", &panel);
  caption.AddComponent<engine::RectTransform>().Stretch();
  caption.AddComponent<engine::Text>().text = "Level 12";
  frontend::SceneRenderer renderer;
  frontend::UiRenderer interface;
  frontend::WorldLabels labels;
  auto frame = [&] {
    renderer.Render(scene, 90, 160);
    labels.Build(renderer.queue(), 90, 160);
    interface.Render(scene, 90, 160, labels.items());
  };
  for (int i = 0; i < 3; ++i) frame();
  allocations = 0;
  counting = true;
  for (int i = 0; i < 5; ++i) frame();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_GT(interface.drawCalls(), 0) << "the label was drawn";
}
