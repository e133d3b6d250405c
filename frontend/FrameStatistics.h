#pragma once

namespace frontend {

// What the last frame cost the GPU side, for the benchmark and the tests.
struct FrameStatistics {
  int drawCalls = 0;
  int shadowDrawCalls = 0;  // the casters drawn flattened onto the ground as their shadows
  int instances = 0;
  long long triangles = 0;
};

}  // namespace frontend
