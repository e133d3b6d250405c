/*
 * Builds the GLSL ES source of each mesh shader variant by putting a short header of defines in
 * front of one of two fixed bodies. The vertex body places an instance, finds its fog factor and,
 * unless normals come per face, lights the colour; the fragment body applies the textures, the
 * cutoff, any per-face light and then the fog. Both stages of a program must be built from the
 * same options, because the defines decide which values the first hands to the second.
 */
#include "frontend/SceneShaders.h"

namespace frontend {

namespace {

// The matrix aModel takes attribute locations 4 to 7, one a column. Flattening needs
// uTowardLight.y above zero: with the plane at 0, a vertex at height 2 and a light direction of
// (0.6, 0.8, 0), above / y is 2.5 and the vertex slides by -1.5 in x. vFog is 1 without fog and 0
// in full fog: a range of 10 to 50 at depth 30 gives 0.5. Normals are turned towards the camera,
// so both sides of a face are lit.
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform bool uLit;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec2 uFogRange;
out vec4 vColor;
out float vFog;
#if defined(TEXTURED) || defined(MASKED)
out vec2 vUv;
#endif
#ifdef FLATTENED
uniform float uShadowPlane;
#endif
#ifdef FACE_NORMALS
out vec3 vWorld;
#endif
uniform vec4 uColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef FLATTENED
  // Slid down the light onto the ground, a hair above it; what is already below stays put.
  float above = max(world.y - uShadowPlane, 0.0);
  world.xz -= uTowardLight.xz * (above / uTowardLight.y);
  world.y = uShadowPlane + 0.02;
#endif
  vec3 toCamera = uCameraPosition - world.xyz;
  float depth = -dot(toCamera, uCameraForward);
  // Linear in the view depth, so it interpolates exactly; clamped per fragment.
  vFog = uFog ? (uFogRange.y - depth) / max(uFogRange.y - uFogRange.x, 1e-4) : 1.0;
#if defined(TEXTURED) || defined(MASKED)
  vUv = aUv;
#endif
#if defined(FLATTENED)
  // The ground's own colour, in the light's absence.
  vColor = vec4(uColor.rgb * (uLit ? uAmbient : vec3(1.0)), 1.0);
#elif defined(FACE_NORMALS)
  vWorld = world.xyz;
  vColor = uColor * aColor;
#else
  // The faces are flat, so the light is found once a vertex and carried in the colour.
  vec3 light = vec3(1.0);
  if (uLit) {
    mat3 linear = mat3(aModel);
    // Dividing by the squared axis scales gives the inverse transpose of a rotation and scale.
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 n = normalize(linear * (aNormal / max(scale2, vec3(1e-12))));
    if (dot(n, toCamera) < 0.0) n = -n;
    light = uAmbient + uLightColor * max(dot(n, uTowardLight), 0.0);
  }
  vColor = uColor * aColor * vec4(light, 1.0);
#endif
  gl_Position = uViewProjection * world;
}
)";

// A fragment shader has no default float precision, and highp also matches the vertex stage for
// the uniforms they share. The derivatives of vWorld span the triangle's plane, so their cross
// product is its normal, turned to face the camera. Fog blends only the colour and leaves alpha
// alone.
constexpr const char* kFragmentBody = R"(
precision highp float;
in vec4 vColor;
in float vFog;
#if defined(TEXTURED) || defined(MASKED)
in vec2 vUv;
#endif
#ifdef TEXTURED
uniform sampler2D uMainTexture;
#endif
#ifdef MASKED
uniform sampler2D uAlphaTexture;
#endif
uniform bool uLit;
#ifdef FACE_NORMALS
in vec3 vWorld;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#endif
uniform float uAlphaCutoff;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(uMainTexture, vUv);
#endif
#ifdef MASKED
  color.a *= texture(uAlphaTexture, vUv).a;
#endif
#if defined(TEXTURED) || defined(MASKED)
  // Only where a texture can cut: a discard anywhere in a shader costs it the early depth test.
  if (color.a < uAlphaCutoff) discard;
#endif
#ifdef FACE_NORMALS
  if (uLit) {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
    color.rgb *= uAmbient + uLightColor * max(dot(n, uTowardLight), 0.0);
  }
#endif
  fragColor = vec4(mix(uFogColor, color.rgb, clamp(vFog, 0.0, 1.0)), color.a);
}
)";

std::string Header(SceneShaders::Options options) {
  // The version directive has to be the very first line of the source, so it lives here and not in
  // the bodies, with the defines after it.
  std::string header = "#version 300 es\n";
  if (options.textured) header += "#define TEXTURED 1\n";
  if (options.masked) header += "#define MASKED 1\n";
  if (options.faceNormals) header += "#define FACE_NORMALS 1\n";
  if (options.flattened) header += "#define FLATTENED 1\n";
  return header;
}

}  // namespace

std::string SceneShaders::VertexSource(Options options) { return Header(options) + kVertexBody; }

std::string SceneShaders::FragmentSource(Options options) { return Header(options) + kFragmentBody; }

}  // namespace frontend
