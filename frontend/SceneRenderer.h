#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "frontend/FrameFingerprint.h"
#include "frontend/FrameFloor.h"
#include "frontend/FrameStatistics.h"
#include "frontend/GlProgram.h"
#include "frontend/Matrix4.h"
#include "frontend/MeshCache.h"
#include "frontend/RenderQueue.h"
#include "frontend/TextureCache.h"

namespace engine {
class Scene;
struct RenderSettings;
}  // namespace engine

namespace frontend {

// Draws a scene as its objects describe it, through its first active camera: opaque meshes
// batched by mesh and material into instanced draws, then particles, then transparent meshes
// back to front. The light's shadows fall on the ground (the highest flat, level, lit opaque
// surface): the casters within the shadow distance are drawn flattened onto its plane.
// Needs a current GL ES 3 context for its whole life.
class SceneRenderer {
 public:
  SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  void Render(engine::Scene& scene, int width, int height);
  // Render in two halves: what the frame shows, then the drawing, which a still frame may skip.
  void Collect(engine::Scene& scene, int width, int height);
  void Draw(engine::Scene& scene, int width, int height);
  // The shadows the last Collect found.
  void AddShadowsTo(FrameFingerprint& fingerprint) const;
  // Clears and draws nothing.
  static void RenderEmpty(int width, int height);
  // The last rendered picture's triangles at their cheapest, under one full-screen layer: the
  // benchmark's floor for that picture.
  void RenderFloor(int width, int height);
  const FrameStatistics& statistics() const { return statistics_; }
  const RenderQueue& queue() const { return queue_; }

 private:
  struct Uniforms {
    GLint viewProjection, color, mainTexture, alphaTexture, alphaCutoff, lit, towardLight, lightColor, ambient,
        cameraPosition, cameraForward, fog, fogColor, fogRange, shadowPlane;
  };
  // One shader variant: with a colour map or not, with an alpha mask or not, lit by mesh normals or
  // by face normals; or the flattened shadow.
  struct Variant {
    std::unique_ptr<GlProgram> program;
    Uniforms uniforms{};
  };
  static constexpr int kTexturedBit = 1;
  static constexpr int kFaceNormalsBit = 2;
  static constexpr int kMaskedBit = 4;
  static constexpr int kFlattened = 8;  // a variant of its own, not a bit
  static constexpr int kVariantCount = 9;
  // Which opaque batches one pass draws: the ground goes last, under the shadows.
  enum class Layer { AboveGround, Ground };

  static Variant MakeVariant(int bits);
  void SetFrameUniforms(const Variant& variant, const engine::RenderSettings& settings);
  bool IsGround(const DrawItem& item);
  void FindGround();
  void ChooseShadowCasters(const engine::RenderSettings& settings);
  bool CastsShadow(const DrawItem& item, float distance);
  bool ShadowFallsInView(const DrawItem& caster) const;
  void DrawShadows(std::size_t firstInstance);
  const Uniforms& Use(int bits);
  void UploadInstances();
  void DrawOpaque(Layer layer);
  void DrawItems(std::span<const DrawItem> items, std::size_t firstInstance, bool transparent);
  void DrawBatch(const DrawItem& first, std::size_t count, std::size_t firstInstance, bool transparent);
  void DrawParticles(std::size_t firstInstance);
  void DrawFloorItems(std::span<const DrawItem> items, std::size_t firstInstance);
  void UseMaterial(const engine::Material& material, const GpuMesh& mesh, bool transparent);

  std::array<Variant, kVariantCount> variants_;
  // A mesh's box in its own space, and whether it lies flat in its y = 0 plane (ground, when
  // laid level).
  struct MeshShape {
    engine::Vector3 low, high;
    bool flat = false;
    // +1 when every face winds counter-clockwise round its normals, -1 when every one winds the
    // other way, 0 when they disagree or there are no normals: only a mesh that agrees with
    // itself may have its back faces culled.
    int winding = 0;
  };
  static int WindingOf(const engine::Mesh& mesh);
  void CullBackFaces(const DrawItem& first);
  const MeshShape& ShapeOf(const engine::Mesh& mesh);

  std::unordered_map<const engine::Mesh*, MeshShape> shapes_;
  // A caster's shadow is its box's: a handful of triangles however detailed the caster.
  engine::Mesh shadowBoxMesh_;
  const DrawItem* ground_ = nullptr;
  float groundHeight_ = 0;
  // One box a shadow: the parts of one object drawn at one place share it.
  struct ShadowBox {
    Matrix4 model;
    engine::Vector3 low, high;
  };
  void AddShadowBox(const DrawItem& caster);
  std::vector<ShadowBox> shadowBoxes_;
  int current_ = -1;
  const engine::RenderSettings* frameSettings_ = nullptr;  // those of the frame being drawn
  MeshCache meshes_;
  TextureCache textures_;
  engine::Mesh quadMesh_;
  RenderQueue queue_;
  std::vector<Matrix4> instances_;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  FrameStatistics statistics_;
  std::unique_ptr<FrameFloor> floor_;  // made for the benchmark only
  long long frames_ = 0;
};

}  // namespace frontend
