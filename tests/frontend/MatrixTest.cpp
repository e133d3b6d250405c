#include <gtest/gtest.h>

#include "frontend/Matrix4.h"

namespace {

// Clip coordinates divided by w.
engine::Vector3 Project(const frontend::Matrix4& m, engine::Vector3 p) {
  float x = m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3);
  float y = m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3);
  float z = m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3);
  float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
  return {x / w, y / w, z / w};
}

}  // namespace

// The scene's +x must come out on the right of the screen and +y at the top, whichever way the
// camera turns: the z flip into GL's eye space must not mirror the picture.
TEST(Matrix4, ViewProjectionKeepsRightAndUpOnScreen) {
  const frontend::Matrix4 projection = frontend::Matrix4::Perspective(60, 0.5f, 0.3f, 100);
  for (float yaw : {0.0f, 90.0f, -135.0f}) {
    const engine::Quaternion rotation = engine::Quaternion::Euler({20, yaw, 0});
    const engine::Vector3 eye{1, 5, -3};
    const frontend::Matrix4 viewProjection = projection * frontend::Matrix4::View(eye, rotation);
    const engine::Vector3 ahead = eye + rotation * engine::Vector3{0, 0, 10};
    const engine::Vector3 centre = Project(viewProjection, ahead);
    EXPECT_NEAR(centre.x, 0, 1e-4f) << yaw;
    EXPECT_NEAR(centre.y, 0, 1e-4f) << yaw;
    EXPECT_GT(centre.z, -1);
    EXPECT_LT(centre.z, 1);
    EXPECT_GT(Project(viewProjection, ahead + rotation * engine::Vector3{1, 0, 0}).x, 0.05f) << yaw;
    EXPECT_GT(Project(viewProjection, ahead + rotation * engine::Vector3{0, 1, 0}).y, 0.05f) << yaw;
  }
}

TEST(Matrix4, PerspectiveMapsTheClipPlanesToTheDepthRange) {
  const frontend::Matrix4 projection = frontend::Matrix4::Perspective(60, 1, 0.5f, 50);
  const frontend::Matrix4 view = frontend::Matrix4::View({}, {});
  EXPECT_NEAR(Project(projection * view, {0, 0, 0.5f}).z, -1, 1e-4f);
  EXPECT_NEAR(Project(projection * view, {0, 0, 50}).z, 1, 1e-4f);
}
