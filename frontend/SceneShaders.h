#pragma once

namespace frontend {

// One program draws every mesh: instanced model matrices, a material colour tinted by vertex
// colours, a colour map and an alpha mask, one directional light over the ambient, linear fog.
inline constexpr const char* kSceneVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  mat3 linear = mat3(aModel);
  // Dividing by the squared axis scales gives the inverse transpose of a rotation and scale.
  vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vNormal = linear * (aNormal / max(scale2, vec3(1e-12)));
  vWorld = world.xyz;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSceneFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform sampler2D uAlphaTexture;
uniform float uAlphaCutoff;
uniform bool uLit;
uniform bool uFaceNormals;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 color = uColor * vColor * texture(uMainTexture, vUv);
  color.a *= texture(uAlphaTexture, vUv).a;
  if (color.a < uAlphaCutoff) discard;
  vec3 toCamera = uCameraPosition - vWorld;
  if (uLit) {
    vec3 n = uFaceNormals ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
    n = normalize(n);
    if (dot(n, toCamera) < 0.0) n = -n;
    color.rgb *= uAmbient + uLightColor * max(dot(n, uTowardLight), 0.0);
  }
  if (uFog) {
    float f = clamp((uFogRange.y - length(toCamera)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color.rgb = mix(uFogColor, color.rgb, f);
  }
  fragColor = color;
}
)";

}  // namespace frontend
