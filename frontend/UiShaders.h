#pragma once

namespace frontend {

// The interface: coloured, textured triangles in screen pixels.
inline constexpr const char* kUiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Text: the atlas holds each glyph's coverage in red and its outline's in green, so a glyph and
// its outline go out as one quad, the text laid over its outline.
inline constexpr const char* kTextVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vOutlineColor = aOutlineColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kTextFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec2 coverage = texture(uTexture, vUv).rg;
  float text = coverage.r * vColor.a;
  float outline = coverage.g * vOutlineColor.a * (1.0 - text);
  float alpha = text + outline;
  fragColor = vec4((vColor.rgb * text + vOutlineColor.rgb * outline) / max(alpha, 1e-4), alpha);
}
)";

}  // namespace frontend
