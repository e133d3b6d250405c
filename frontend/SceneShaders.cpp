#include "frontend/SceneShaders.h"

namespace frontend {

namespace {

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
out vec4 vColor;
out float vDepth;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uLightViewProjection;
out vec3 vShadow;
#endif
#ifdef FACE_NORMALS
out vec3 vWorld;
#elif defined(SHADOWED)
out vec3 vAmbient;
out vec3 vDiffuse;
#else
out vec3 vLight;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 toCamera = uCameraPosition - world.xyz;
  vDepth = -dot(toCamera, uCameraForward);
  vColor = aColor;
#ifdef TEXTURED
  vUv = aUv;
#endif
#ifdef SHADOWED
  vec4 shadow = uLightViewProjection * world;
  vShadow = shadow.xyz / shadow.w * 0.5 + 0.5;
#endif
#ifdef FACE_NORMALS
  vWorld = world.xyz;
#else
  vec3 ambient = vec3(1.0);
  vec3 diffuse = vec3(0.0);
  if (uLit) {
    mat3 linear = mat3(aModel);
    // Dividing by the squared axis scales gives the inverse transpose of a rotation and scale.
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 n = normalize(linear * (aNormal / max(scale2, vec3(1e-12))));
    if (dot(n, toCamera) < 0.0) n = -n;
    ambient = uAmbient;
    diffuse = uLightColor * max(dot(n, uTowardLight), 0.0);
  }
#ifdef SHADOWED
  vAmbient = ambient;
  vDiffuse = diffuse;
#else
  vLight = ambient + diffuse;
#endif
#endif
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentBody = R"(
precision highp float;
in vec4 vColor;
in float vDepth;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uMainTexture;
uniform sampler2D uAlphaTexture;
#endif
#ifdef SHADOWED
precision highp sampler2DShadow;
in vec3 vShadow;
uniform float uShadowDistance;
uniform sampler2DShadow uShadowMap;
#endif
uniform bool uLit;
#ifdef FACE_NORMALS
in vec3 vWorld;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#elif defined(SHADOWED)
in vec3 vAmbient;
in vec3 vDiffuse;
#else
in vec3 vLight;
#endif
uniform vec4 uColor;
uniform float uAlphaCutoff;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 color = uColor * vColor;
#ifdef TEXTURED
  color *= texture(uMainTexture, vUv);
  color.a *= texture(uAlphaTexture, vUv).a;
#endif
  if (color.a < uAlphaCutoff) discard;
  // Lit by the light unless something nearer to it stands in the way; past the shadow
  // distance (and off the map) everything is lit.
  float sunlit = 1.0;
#ifdef SHADOWED
  bool onMap = all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0)));
  if (vDepth < uShadowDistance && onMap) sunlit = texture(uShadowMap, vShadow);
#endif
#ifdef FACE_NORMALS
  if (uLit) {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
    color.rgb *= uAmbient + uLightColor * max(dot(n, uTowardLight), 0.0) * sunlit;
  }
#elif defined(SHADOWED)
  color.rgb *= vAmbient + vDiffuse * sunlit;
#else
  color.rgb *= vLight;
#endif
  if (uFog) {
    float f = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color.rgb = mix(uFogColor, color.rgb, f);
  }
  fragColor = color;
}
)";

std::string Header(SceneShaders::Options options) {
  std::string header = "#version 300 es\n";
  if (options.textured) header += "#define TEXTURED 1\n";
  if (options.faceNormals) header += "#define FACE_NORMALS 1\n";
  if (options.shadowed) header += "#define SHADOWED 1\n";
  return header;
}

}  // namespace

std::string SceneShaders::VertexSource(Options options) { return Header(options) + kVertexBody; }

std::string SceneShaders::FragmentSource(Options options) { return Header(options) + kFragmentBody; }

}  // namespace frontend
