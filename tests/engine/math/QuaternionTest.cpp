/*
 * Checks quaternion rotations by applying them to vectors and comparing the results within a small
 * tolerance. Comparing rotated vectors avoids depending on the sign of a quaternion, since q and
 * -q turn a vector the same way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

float Norm(Quaternion q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

}  // namespace

TEST(Quaternion, AngleAxisEulerOrderAndInverse) {
  // These two lines fix the direction of positive angles: a quarter turn about y takes x to -z,
  // and one about z takes x to y.
  ExpectNear(Quaternion::AngleAxis(90, {0, 1, 0}) * Vector3{1, 0, 0}, {0, 0, -1});
  ExpectNear(Quaternion::AngleAxis(90, {0, 0, 2}) * Vector3{1, 0, 0}, {0, 1, 0});  // axis need not be unit
  // z first, then x, then y: x turns forward down, y then leaves down alone.
  ExpectNear(Quaternion::Euler({90, 90, 0}) * Vector3::Forward(), {0, -1, 0});
  Quaternion q = Quaternion::Euler({10, 20, 30});
  ExpectNear(q.Inverse() * (q * Vector3{1, 2, 3}), {1, 2, 3});
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
      {{0, 3, 0}, {0, 1, 0}},  {{0, -1, 0}, {0, 1, 0}},  // straight up or down: any roll will do
      {{0, 0, 1}, {0, 0, 1}},  {{0, 0, -2}, {0, 0, 1}}, {{1, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Norm(q), 1.0f, 1e-5f);
    ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
    // When up and forward are parallel their cross product is zero and up cannot settle the roll,
    // so only the forward direction is checked.
    bool upUsable = Vector3::Cross(c.up, c.forward).Length() > 1e-3f;
    if (upUsable) {
      EXPECT_GT(Vector3::Dot(q * Vector3::Up(), c.up), 0.0f);
    }
  }
  // A zero vector has no direction to look in and gives the identity.
  EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
}
