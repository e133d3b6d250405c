#pragma once

namespace frontend {

// The whole interface in one program: coloured triangles in screen pixels over the atlas page
// that holds both the sprites and the glyphs.
inline constexpr const char* kUiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
uniform mat4 uProjection;
out highp vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vOutlineColor = aOutlineColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// One formula for sprites and glyphs, as on a software rasteriser every branch and channel
// pick costs each fragment. A sprite's texel is its colour; a glyph's holds the glyph's coverage
// in alpha and its outline's in the colour channels (white wherever the glyph covers), so text
// is laid over its outline; a sprite has a clear outline colour and shows as it is. The output
// is premultiplied.
inline constexpr const char* kUiFragmentShader = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  float text = texel.a * vColor.a;
  float outline = texel.r * vOutlineColor.a * (1.0 - text);
  fragColor = vec4(vColor.rgb * texel.rgb * text + vOutlineColor.rgb * outline, text + outline);
}
)";

// A plain colour (an image without a sprite, such as a screen's tint) needs no texel: the same
// output as the formula above over a white one, for a sampling less per fragment.
inline constexpr const char* kUiPlainFragmentShader = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

}  // namespace frontend
