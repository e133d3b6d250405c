/*
 * Owns a depth texture with its framebuffer and runs the pass that fills it with depth as seen
 * from the light. A caller gets a matrix from LightViewProjection, hands it to Begin, draws the
 * casters with positions at attribute 0 and model matrices from attribute 4, then calls End before
 * sampling the texture.
 */
#include "frontend/ShadowMap.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "frontend/FrontendError.h"

namespace frontend {

namespace {

constexpr const char* kDepthVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace

ShadowMap::ShadowMap() : program_(kDepthVertexShader, kDepthFragmentShader) {
  lightViewProjection_ = program_.Uniform("uLightViewProjection");
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampled with a comparison, so linear filtering softens the edge over four texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // The comparison passes, meaning lit, where the tested depth is no farther from the light than
  // the stored one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has only a depth attachment, so colour output and reading are turned off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glClear(GL_DEPTH_BUFFER_BIT);  // an empty map casts nothing until the first pass
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A constructor that throws never reaches its destructor, so both GL objects are deleted here.
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    throw FrontendError("the GL driver cannot draw into a depth texture for shadows");
  }
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

Matrix4 ShadowMap::LightViewProjection(engine::Vector3 cameraPosition, engine::Vector3 cameraForward,
                                       engine::Vector3 towardLight, float distance) {
  // Both directions must have unit length for these distances to hold. With a distance of 100 the
  // radius is 60, the centre lies 50 ahead of the camera and the eye 120 towards the light; the
  // depth range ends at 240, which puts the centre about midway.
  const float radius = distance * 0.6f;
  const engine::Vector3 centre = cameraPosition + cameraForward * (distance * 0.5f);
  const engine::Vector3 eye = centre + towardLight * (radius * 2);
  const engine::Vector3 along = -towardLight;
  // A nearly vertical light would be parallel to the usual up vector and leave the rotation
  // undefined, so z takes its place.
  const engine::Vector3 up = std::abs(along.y) > 0.99f ? engine::Vector3{0, 0, 1} : engine::Vector3::Up();
  const Matrix4 view = Matrix4::View(eye, engine::Quaternion::LookRotation(along, up));
  return Matrix4::OrthographicBox(radius, radius, 0.1f, radius * 4) * view;
}

void ShadowMap::Begin(const Matrix4& lightViewProjection) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  // Clearing obeys the depth mask, so writes must be on first or the old map would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Pushed back a little, so a surface does not shadow itself in stripes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, lightViewProjection.m.data());
}

void ShadowMap::End(int width, int height) {
  // Only the offset, framebuffer and viewport are put back; the program and depth state stay as
  // Begin left them.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

}  // namespace frontend
