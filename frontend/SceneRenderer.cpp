#include "frontend/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "frontend/Frustum.h"
#include "frontend/ParticleBillboards.h"
#include "frontend/SceneShaders.h"

#include <cmath>

namespace frontend {

namespace {

constexpr GLuint kMainTextureUnit = 0;
constexpr GLuint kAlphaTextureUnit = 1;
constexpr GLuint kShadowMapUnit = 2;
// An opaque material with a mask cuts holes; a transparent one only drops what is fully clear.
constexpr float kOpaqueCutoff = 0.5f;
constexpr float kTransparentCutoff = 1.0f / 255.0f;
constexpr long long kPruneEveryFrames = 300;

}  // namespace

SceneRenderer::SceneRenderer() : quadMesh_(ParticleBillboards::QuadMesh()) {
  for (int bits = 0; bits < kVariantCount; ++bits) variants_[static_cast<std::size_t>(bits)] = MakeVariant(bits);
  glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::Variant SceneRenderer::MakeVariant(int bits) {
  const SceneShaders::Options options{(bits & kTexturedBit) != 0, (bits & kFaceNormalsBit) != 0,
                                      (bits & kShadowedBit) != 0};
  Variant variant;
  variant.program =
      std::make_unique<GlProgram>(SceneShaders::VertexSource(options), SceneShaders::FragmentSource(options));
  const GlProgram& p = *variant.program;
  variant.uniforms = {p.Uniform("uViewProjection"), p.Uniform("uColor"),          p.Uniform("uMainTexture"),
                      p.Uniform("uAlphaTexture"),   p.Uniform("uAlphaCutoff"),    p.Uniform("uLit"),
                      p.Uniform("uTowardLight"),    p.Uniform("uLightColor"),     p.Uniform("uAmbient"),
                      p.Uniform("uCameraPosition"), p.Uniform("uCameraForward"),  p.Uniform("uFog"),
                      p.Uniform("uFogColor"),       p.Uniform("uFogRange"),       p.Uniform("uLightViewProjection"),
                      p.Uniform("uShadowDistance"), p.Uniform("uShadowMap")};
  return variant;
}

void SceneRenderer::Render(engine::Scene& scene, int width, int height) {
  statistics_ = {};
  queue_.Collect(scene, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f);
  const engine::Camera* camera = queue_.camera();
  const engine::Color background = camera ? camera->backgroundColor : engine::Color::Black();
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;
  // Winding differs between mesh makers and the z flip turns it round, so both sides are drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  const engine::RenderSettings& settings = scene.renderSettings();
  shadowsThisFrame_ = CastsShadows(settings);
  Matrix4 lightViewProjection;
  casters_.clear();
  if (shadowsThisFrame_) {
    lightViewProjection = ShadowMap::LightViewProjection(
        queue_.cameraPosition(), queue_.cameraRotation() * engine::Vector3::Forward(), queue_.towardLight(),
        settings.shadowDistance);
    ChooseShadowCasters(lightViewProjection, settings.shadowDistance);
    // Nothing in the light's box: no pass, and no surface pays for the lookups.
    shadowsThisFrame_ = !casters_.empty();
  }
  UploadInstances();
  if (shadowsThisFrame_) {
    const std::size_t firstCaster = instances_.size() - casters_.size();
    DrawShadowCasters(lightViewProjection, firstCaster, width, height);
  }
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  for (const Variant& variant : variants_) SetFrameUniforms(variant, settings, lightViewProjection);
  current_ = -1;

  glDisable(GL_BLEND);
  DrawItems(queue_.opaque(), 0, false);
  DrawParticles(queue_.opaque().size() + queue_.transparent().size());
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(queue_.transparent(), queue_.opaque().size(), true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  if (++frames_ % kPruneEveryFrames == 0) textures_.Prune();
}

void SceneRenderer::RenderEmpty(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool SceneRenderer::CastsShadows(const engine::RenderSettings& settings) const {
  return queue_.hasLight() && settings.shadowDistance > 0 && std::isfinite(settings.shadowDistance) &&
         !queue_.opaque().empty();
}

// What can throw a shadow into the light's box. Anything wider than the shadowed stretch is
// ground (the lake bed, a backdrop): it takes shadows and has nothing under it to cast them on,
// so the light's map is spared its pixels.
void SceneRenderer::ChooseShadowCasters(const Matrix4& lightViewProjection, float shadowDistance) {
  const Frustum lightBox = Frustum::FromViewProjection(lightViewProjection);
  for (const DrawItem& item : queue_.opaque()) {
    const float radius = queue_.RadiusOf(item);
    if (radius > shadowDistance) continue;
    if (lightBox.IntersectsSphere(queue_.CentreOf(item), radius)) casters_.push_back(item);
  }
}

// The casters once more, depth only, as the light sees them.
void SceneRenderer::DrawShadowCasters(const Matrix4& lightViewProjection, std::size_t firstInstance, int width,
                                      int height) {
  shadowMap_.Begin(lightViewProjection);
  for (std::size_t begin = 0; begin < casters_.size();) {
    std::size_t end = begin + 1;
    while (end < casters_.size() && casters_[end].SharesBatchWith(casters_[begin])) ++end;
    if (const GpuMesh* mesh = meshes_.Find(*casters_[begin].mesh)) {
      mesh->Bind(instanceBuffer_, static_cast<GLintptr>((firstInstance + begin) * sizeof(Matrix4)));
      mesh->DrawInstances(static_cast<GLsizei>(end - begin));
      ++statistics_.shadowDrawCalls;
    }
    begin = end;
  }
  shadowMap_.End(width, height);
}

void SceneRenderer::SetFrameUniforms(const Variant& variant, const engine::RenderSettings& settings,
                                     const Matrix4& lightViewProjection) {
  const Uniforms& u = variant.uniforms;
  variant.program->Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, queue_.viewProjection().m.data());
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, lightViewProjection.m.data());
  glUniform1f(u.shadowDistance, settings.shadowDistance);
  glUniform1i(u.shadowMap, kShadowMapUnit);
  glUniform1i(u.mainTexture, kMainTextureUnit);
  glUniform1i(u.alphaTexture, kAlphaTextureUnit);
  const engine::Vector3 toward = queue_.towardLight();
  const engine::Color light = queue_.hasLight() ? queue_.lightColor() : engine::Color::Black();
  glUniform3f(u.towardLight, toward.x, toward.y, toward.z);
  glUniform3f(u.lightColor, light.r, light.g, light.b);
  glUniform3f(u.ambient, settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
  const engine::Vector3 eye = queue_.cameraPosition();
  glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
  const engine::Vector3 forward = queue_.cameraRotation() * engine::Vector3::Forward();
  glUniform3f(u.cameraForward, forward.x, forward.y, forward.z);
  glUniform1i(u.fog, settings.fog ? 1 : 0);
  glUniform3f(u.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
  glUniform2f(u.fogRange, settings.fogStart, settings.fogEnd);
}

const SceneRenderer::Uniforms& SceneRenderer::Use(int bits) {
  const Variant& variant = variants_[static_cast<std::size_t>(bits)];
  if (bits != current_) {
    variant.program->Use();
    current_ = bits;
  }
  return variant.uniforms;
}

// Every instance of the frame goes up in one buffer: opaque, transparent, particles, then the
// shadow casters.
void SceneRenderer::UploadInstances() {
  instances_.clear();
  for (const DrawItem& item : queue_.opaque()) instances_.push_back(item.model);
  for (const DrawItem& item : queue_.transparent()) instances_.push_back(item.model);
  for (const ParticleEmitter& emitter : queue_.particles()) {
    ParticleBillboards::Append(emitter, queue_.cameraRotation(), instances_);
  }
  for (const DrawItem& item : casters_) instances_.push_back(item.model);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Matrix4));
  if (instances_.size() > instanceCapacity_) {
    instanceCapacity_ = instances_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Matrix4)), nullptr,
                 GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

void SceneRenderer::DrawItems(std::span<const DrawItem> items, std::size_t firstInstance, bool transparent) {
  std::size_t begin = 0;
  while (begin < items.size()) {
    std::size_t end = begin + 1;
    while (end < items.size() && items[end].SharesBatchWith(items[begin])) ++end;
    if (const GpuMesh* mesh = meshes_.Find(*items[begin].mesh)) {
      UseMaterial(*items[begin].material, *mesh, transparent);
      mesh->Bind(instanceBuffer_, static_cast<GLintptr>((firstInstance + begin) * sizeof(Matrix4)));
      mesh->DrawInstances(static_cast<GLsizei>(end - begin));
      ++statistics_.drawCalls;
      statistics_.instances += static_cast<int>(end - begin);
      statistics_.triangles += mesh->triangleCount() * static_cast<long long>(end - begin);
    }
    begin = end;
  }
}

void SceneRenderer::DrawParticles(std::size_t firstInstance) {
  if (queue_.particles().empty()) return;
  const GpuMesh* quad = meshes_.Find(quadMesh_);
  const Uniforms& u = Use(0);
  glUniform1i(u.lit, 0);
  glUniform1f(u.alphaCutoff, 0);
  for (std::size_t i = 0; i < queue_.particles().size(); ++i) {
    const engine::Color color = ParticleBillboards::ColorOf(queue_.particles()[i].kind);
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    const std::size_t first = firstInstance + i * ParticleBillboards::kSpritesPerEmitter;
    quad->Bind(instanceBuffer_, static_cast<GLintptr>(first * sizeof(Matrix4)));
    quad->DrawInstances(ParticleBillboards::kSpritesPerEmitter);
    ++statistics_.drawCalls;
    statistics_.instances += ParticleBillboards::kSpritesPerEmitter;
  }
}

void SceneRenderer::UseMaterial(const engine::Material& material, const GpuMesh& mesh, bool transparent) {
  const auto mainTexture = material.GetTexture(engine::Material::kMainTexture);
  const auto alphaMask = material.GetTexture(engine::Material::kAlphaTexture);
  const bool textured = mainTexture || alphaMask;
  const bool shadowed = shadowsThisFrame_ && material.lit;
  const Uniforms& u = Use((textured ? kTexturedBit : 0) | (mesh.hasNormals() ? 0 : kFaceNormalsBit) |
                          (shadowed ? kShadowedBit : 0));
  glUniform4f(u.color, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform1i(u.lit, material.lit ? 1 : 0);
  const bool cutsHoles = transparent || alphaMask;
  glUniform1f(u.alphaCutoff, !cutsHoles ? 0.0f : transparent ? kTransparentCutoff : kOpaqueCutoff);
  if (textured) {
    textures_.Bind(mainTexture, kMainTextureUnit);
    textures_.Bind(alphaMask, kAlphaTextureUnit);
  }
}

}  // namespace frontend
