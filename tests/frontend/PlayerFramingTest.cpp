#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedGame.h"
#include "characters/Character.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "frontend/Matrix4.h"
#include "frontend/RenderQueue.h"
#include "frontend/WorldLabels.h"

namespace {

struct Screen {
  int width;
  int height;
  const char* name;
};
constexpr Screen kScreens[] = {{1080, 1920, "9:16"}, {1080, 1440, "3:4"}, {1080, 2340, "9:19.5"}};

// Share of the width the die's centre keeps clear of each side.
constexpr float kSideMargin = 0.1f;
// The die's middle above its table.
constexpr float kDieMiddle = 0.4f;

bool Within(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return !a.Normalized().Intersect(b.Normalized()).IsEmpty(); }

// Taps from the start (position 1 of 9): all the way right, all the way left, and back.
std::vector<bool> AcrossAndBack() {
  std::vector<bool> right;
  right.insert(right.end(), 7, true);
  right.insert(right.end(), 8, false);
  right.insert(right.end(), 8, true);
  right.insert(right.end(), 4, false);
  return right;
}

// Straight up the field as fast as the die lands, which the rig only follows at a distance.
std::vector<bool> ZigzagAhead() {
  std::vector<bool> right;
  for (int hop = 0; hop < 30; ++hop) right.push_back(hop % 2 == 0);
  return right;
}

}  // namespace

class PlayerFramingTest : public PlayedGame {
 protected:
  // Where the die's middle is drawn, as shares of the screen from its bottom left.
  engine::Vector2 DieOnScreen(const frontend::RenderQueue& queue) const {
    const engine::Vector3 at = Player()->transform().position() + engine::Vector3{0, kDieMiddle, 0};
    const frontend::Matrix4& m = queue.viewProjection();
    const engine::Vector3 clip = m.TransformPoint(at);
    const float w = m.at(3, 0) * at.x + m.at(3, 1) * at.y + m.at(3, 2) * at.z + m.at(3, 3);
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f};
  }

  // The heads-up display's pictures and texts as drawn this frame.
  std::vector<engine::Rect> HeadsUpDisplay() {
    hud.Build(scene());
    std::vector<engine::Rect> rects;
    const engine::GameObject* root = scene().FindObject("InGameParentObject");
    if (!root) return rects;
    for (const engine::UiDrawItem& item : hud.items()) {
      if (!Within(item.graphic->gameObject(), *root)) continue;
      if (item.text && item.text->text.empty()) continue;
      rects.push_back(item.screenRect);
    }
    return rects;
  }

  // Every frame of `taps` (a tap, then a few frames for the hop), the die and its label are
  // checked against the margin and the heads-up display.
  void HopAndLook(const Screen& screen, const std::vector<bool>& taps, int framesPerHop) {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    int worstFrame = -1;
    float worst = 0.5f;
    int frame = 0;
    auto look = [&] {
      ++frame;
      queue.Collect(scene(), aspect);
      const engine::Vector2 die = DieOnScreen(queue);
      const float clearance = std::min(die.x, 1 - die.x);
      if (clearance < worst) {
        worst = clearance;
        worstFrame = frame;
      }
      labels.Build(queue, screen.width, screen.height);
      const std::vector<engine::Rect> display = HeadsUpDisplay();
      for (const engine::UiDrawItem& item : labels.items()) {
        if (!Within(item.graphic->gameObject(), Player()->gameObject())) continue;
        for (const engine::Rect& part : display) {
          if (Overlap(item.screenRect, part)) {
            ADD_FAILURE() << item.graphic->gameObject().name() << " of the player's label under the heads-up display, frame "
                          << frame << ", its top at " << item.screenRect.Normalized().yMax() << " px";
            return false;
          }
        }
      }
      return true;
    };
    for (const bool right : taps) {
      TapSide(right);
      for (int i = 0; i < framesPerHop; ++i) {
        if (!look()) return;
        Frames(1);
      }
    }
    for (int i = 0; i < 60; ++i) {
      if (!look()) return;
      Frames(1);
    }
    EXPECT_GE(worst, kSideMargin) << "the die's middle came within " << worst << " of the screen's side, frame " << worstFrame;
  }

  frontend::RenderQueue queue;
  frontend::WorldLabels labels;
  engine::UiDrawList hud;
};

TEST_F(PlayerFramingTest, TheDieStaysInsideTheMarginAndClearOfTheScoreOnEveryHop) {
  const struct {
    const char* name;
    std::vector<bool> taps;
    int endsOn;  // position in the line
  } runs[] = {{"across and back", AcrossAndBack(), 4}, {"zigzag ahead", ZigzagAhead(), 1}};
  for (const auto& run : runs) {
    for (const int framesPerHop : {4, 8}) {
      for (const Screen& screen : kScreens) {
        SCOPED_TRACE(std::string(run.name) + ", a hop every " + std::to_string(framesPerHop + 2) + " frames, " + screen.name);
        Launch(screen.width, screen.height, FullFieldConfig(false));
        ASSERT_NE(Player(), nullptr);
        const int line = Player()->CurrentCellId.x;
        HopAndLook(screen, run.taps, framesPerHop);
        ASSERT_NE(Player(), nullptr);
        EXPECT_FALSE(Player()->IsDead()) << "the run must stay on the field";
        EXPECT_EQ(Player()->CurrentCellId, (engine::Vector2Int{line + static_cast<int>(run.taps.size()), run.endsOn}));
      }
    }
  }
}
