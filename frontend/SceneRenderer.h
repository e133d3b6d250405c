#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "frontend/FrameStatistics.h"
#include "frontend/GlProgram.h"
#include "frontend/Matrix4.h"
#include "frontend/MeshCache.h"
#include "frontend/RenderQueue.h"
#include "frontend/ShadowMap.h"
#include "frontend/TextureCache.h"

namespace engine {
class Scene;
struct RenderSettings;
}  // namespace engine

namespace frontend {

// Draws a scene as its objects describe it, through its first active camera: opaque meshes
// batched by mesh and material into instanced draws, then particles, then transparent meshes
// back to front. Needs a current GL ES 3 context for its whole life.
class SceneRenderer {
 public:
  SceneRenderer();

  void Render(engine::Scene& scene, int width, int height);
  // Clears and draws nothing: the benchmark's floor.
  static void RenderEmpty(int width, int height);
  const FrameStatistics& statistics() const { return statistics_; }
  const RenderQueue& queue() const { return queue_; }

 private:
  struct Uniforms {
    GLint viewProjection, color, mainTexture, alphaTexture, alphaCutoff, lit, towardLight, lightColor, ambient,
        cameraPosition, cameraForward, fog, fogColor, fogRange, lightViewProjection, shadowDistance, shadowMap;
  };
  // One shader variant: textured or not, lit by mesh normals or by face normals, shadowed or not.
  struct Variant {
    std::unique_ptr<GlProgram> program;
    Uniforms uniforms{};
  };
  static constexpr int kTexturedBit = 1;
  static constexpr int kFaceNormalsBit = 2;
  static constexpr int kShadowedBit = 4;
  static constexpr int kVariantCount = 8;

  static Variant MakeVariant(int bits);
  void SetFrameUniforms(const Variant& variant, const engine::RenderSettings& settings,
                        const Matrix4& lightViewProjection);
  bool CastsShadows(const engine::RenderSettings& settings) const;
  void ChooseShadowCasters(const Matrix4& lightViewProjection, float shadowDistance);
  void DrawShadowCasters(const Matrix4& lightViewProjection, std::size_t firstInstance, int width, int height);
  const Uniforms& Use(int bits);
  void UploadInstances();
  void DrawItems(std::span<const DrawItem> items, std::size_t firstInstance, bool transparent);
  void DrawParticles(std::size_t firstInstance);
  void UseMaterial(const engine::Material& material, const GpuMesh& mesh, bool transparent);

  std::array<Variant, kVariantCount> variants_;
  bool shadowsThisFrame_ = false;
  std::vector<DrawItem> casters_;
  ShadowMap shadowMap_;
  int current_ = -1;
  MeshCache meshes_;
  TextureCache textures_;
  engine::Mesh quadMesh_;
  RenderQueue queue_;
  std::vector<Matrix4> instances_;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  FrameStatistics statistics_;
  long long frames_ = 0;
};

}  // namespace frontend
