#pragma once

namespace frontend {

// Meshes on the interface, in screen pixels: lit from the upper left by face normals (the dice
// are flat-shaded), and greyed to a cool stone for the locked look.
inline constexpr const char* kCanvasMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uProjection;
out vec3 vPixel;
out vec4 vColor;
void main() {
  vec4 pixel = aModel * vec4(aPosition, 1.0);
  vPixel = pixel.xyz;
  vColor = aColor;
  gl_Position = uProjection * pixel;
}
)";

inline constexpr const char* kCanvasMeshFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vPixel;
in vec4 vColor;
uniform vec4 uColor;
uniform int uClosed;
out vec4 fragColor;
void main() {
  vec3 normal = normalize(cross(dFdx(vPixel), dFdy(vPixel)));
  if (normal.z > 0.0) normal = -normal;
  float diffuse = max(dot(normal, normalize(vec3(-0.35, 0.55, -0.75))), 0.0);
  vec3 shade = vColor.rgb * uColor.rgb * (0.55 + 0.55 * diffuse);
  if (uClosed != 0) {
    float grey = dot(shade, vec3(0.3, 0.59, 0.11));
    shade = vec3(grey * 0.55 + 0.18) * vec3(0.92, 0.96, 1.08);
  }
  fragColor = vec4(shade, vColor.a * uColor.a);
}
)";

}  // namespace frontend
