#pragma once

namespace engine {

// Four floats handed to a shader as one value (a clip rectangle, a tint).
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

}  // namespace engine
