#include "frontend/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "frontend/ParticleBillboards.h"
#include "frontend/SceneShaders.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

constexpr GLuint kMainTextureUnit = 0;
constexpr GLuint kAlphaTextureUnit = 1;
// An opaque material with a mask cuts holes; a transparent one only drops what is fully clear.
constexpr float kOpaqueCutoff = 0.5f;
constexpr float kTransparentCutoff = 1.0f / 255.0f;
constexpr long long kPruneEveryFrames = 300;
// A light this low casts shadows longer than anything the ground could show.
constexpr float kLowestShadowingLight = 0.05f;
constexpr float kFlatness = 1e-4f;
// How far past a box (a share of its size) a part may reach and still take its shadow.
constexpr float kShadowBoxSlack = 0.1f;
// The largest caster, as a share of the shadow distance.
constexpr float kLargestCasterShare = 0.08f;
// The view flips z, so a face wound counter-clockwise in the world shows clockwise on screen.
constexpr GLenum kFrontFace = GL_CW;
constexpr GLenum kOtherFace = GL_CCW;

engine::Mesh UnitBox() {
  engine::Mesh box;
  box.name = "ShadowBox";
  for (int corner = 0; corner < 8; ++corner) {
    box.positions.push_back({(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f});
  }
  box.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  return box;
}

}  // namespace

SceneRenderer::SceneRenderer() : shadowBoxMesh_(UnitBox()), quadMesh_(ParticleBillboards::QuadMesh()) {
  glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

SceneRenderer::Variant SceneRenderer::MakeVariant(int bits) {
  const SceneShaders::Options options =
      bits == kFlattened ? SceneShaders::Options{.flattened = true}
                         : SceneShaders::Options{(bits & kTexturedBit) != 0, (bits & kMaskedBit) != 0,
                                                 (bits & kFaceNormalsBit) != 0, false};
  Variant variant;
  variant.program =
      std::make_unique<GlProgram>(SceneShaders::VertexSource(options), SceneShaders::FragmentSource(options));
  const GlProgram& p = *variant.program;
  variant.uniforms = {p.Uniform("uViewProjection"), p.Uniform("uColor"),          p.Uniform("uMainTexture"),
                      p.Uniform("uAlphaTexture"),   p.Uniform("uAlphaCutoff"),    p.Uniform("uLit"),
                      p.Uniform("uTowardLight"),    p.Uniform("uLightColor"),     p.Uniform("uAmbient"),
                      p.Uniform("uCameraPosition"), p.Uniform("uCameraForward"),  p.Uniform("uFog"),
                      p.Uniform("uFogColor"),       p.Uniform("uFogRange"),       p.Uniform("uShadowPlane")};
  return variant;
}

void SceneRenderer::Render(engine::Scene& scene, int width, int height) {
  Collect(scene, width, height);
  Draw(scene, width, height);
}

void SceneRenderer::Collect(engine::Scene& scene, int width, int height) {
  queue_.Collect(scene, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f);
  FindGround();
  ChooseShadowCasters(scene.renderSettings());
}

// The shadows drawn, not their casters: most of those out of view throw none into it.
void SceneRenderer::AddShadowsTo(FrameFingerprint& fingerprint) const {
  fingerprint.Add(groundHeight_);
  fingerprint.Add(std::uint64_t{shadowBoxes_.size()});
  for (const ShadowBox& box : shadowBoxes_) {
    fingerprint.Add(box.model);
    fingerprint.Add(box.low.x), fingerprint.Add(box.low.y), fingerprint.Add(box.low.z);
    fingerprint.Add(box.high.x), fingerprint.Add(box.high.y), fingerprint.Add(box.high.z);
  }
}

void SceneRenderer::Draw(engine::Scene& scene, int width, int height) {
  statistics_ = {};
  const engine::Camera* camera = queue_.camera();
  const engine::RenderSettings& settings = scene.renderSettings();
  // With fog, whatever lies far enough away is the fog colour, the sky included.
  const engine::Color background = !camera      ? engine::Color::Black()
                                   : settings.fog ? settings.fogColor
                                                  : camera->backgroundColor;
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;
  // Off until CullBackFaces finds a mesh whose faces all wind one way; the others show both sides.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  UploadInstances();
  frameSettings_ = &settings;
  for (const Variant& variant : variants_) {
    if (variant.program) SetFrameUniforms(variant, settings);
  }
  current_ = -1;

  glDisable(GL_BLEND);
  // Nearest first, so the depth test spares what lies behind; the shadows before the ground
  // they lie on, so its pixels under them are spared too.
  DrawOpaque(Layer::AboveGround);
  DrawShadows(instances_.size() - shadowBoxes_.size());
  DrawOpaque(Layer::Ground);
  DrawParticles(queue_.opaque().size() + queue_.transparent().size());
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(queue_.transparent(), queue_.opaque().size(), true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  if (++frames_ % kPruneEveryFrames == 0) textures_.Prune();
}

void SceneRenderer::RenderEmpty(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::RenderFloor(int width, int height) {
  if (!floor_) floor_ = std::make_unique<FrameFloor>();
  RenderEmpty(width, height);
  if (queue_.camera()) {
    floor_->Begin(queue_.viewProjection());
    DrawFloorItems(queue_.opaque(), 0);
    DrawFloorItems(queue_.transparent(), queue_.opaque().size());
    const std::size_t sprites = queue_.particles().size() * ParticleBillboards::kSpritesPerEmitter;
    if (const GpuMesh* quad = sprites > 0 ? meshes_.Find(quadMesh_) : nullptr) {
      floor_->DrawMesh(*quad, instanceBuffer_, queue_.opaque().size() + queue_.transparent().size(), sprites);
    }
    if (const GpuMesh* box = shadowBoxes_.empty() ? nullptr : meshes_.Find(shadowBoxMesh_)) {
      floor_->DrawMesh(*box, instanceBuffer_, instances_.size() - shadowBoxes_.size(), shadowBoxes_.size());
    }
  }
  floor_->DrawLayer();
}

void SceneRenderer::DrawFloorItems(std::span<const DrawItem> items, std::size_t firstInstance) {
  for (std::size_t begin = 0; begin < items.size();) {
    std::size_t end = begin + 1;
    while (end < items.size() && items[end].SharesBatchWith(items[begin])) ++end;
    if (const GpuMesh* mesh = meshes_.Find(*items[begin].mesh)) {
      floor_->DrawMesh(*mesh, instanceBuffer_, firstInstance + begin, end - begin);
    }
    begin = end;
  }
}

// Ground is a lit opaque mesh lying flat in its own y = 0 plane, laid level in the world.
bool SceneRenderer::IsGround(const DrawItem& item) {
  if (!item.material->lit || !ShapeOf(*item.mesh).flat) return false;
  const Matrix4& m = item.model;
  return std::abs(m.at(1, 0)) < kFlatness && std::abs(m.at(1, 2)) < kFlatness;
}

const SceneRenderer::MeshShape& SceneRenderer::ShapeOf(const engine::Mesh& mesh) {
  auto found = shapes_.find(&mesh);
  if (found != shapes_.end()) return found->second;
  MeshShape shape{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}, !mesh.positions.empty()};
  for (const engine::Vector3& p : mesh.positions) {
    shape.low = {std::min(shape.low.x, p.x), std::min(shape.low.y, p.y), std::min(shape.low.z, p.z)};
    shape.high = {std::max(shape.high.x, p.x), std::max(shape.high.y, p.y), std::max(shape.high.z, p.z)};
    shape.flat = shape.flat && std::abs(p.y) < kFlatness;
  }
  if (mesh.positions.empty()) shape.low = shape.high = {};
  shape.winding = WindingOf(mesh);
  return shapes_.emplace(&mesh, shape).first->second;
}

int SceneRenderer::WindingOf(const engine::Mesh& mesh) {
  if (mesh.normals.size() != mesh.positions.size() || mesh.indices.empty()) return 0;
  int along = 0, against = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) return 0;
    const engine::Vector3 face = engine::Vector3::Cross(mesh.positions[b] - mesh.positions[a],
                                                        mesh.positions[c] - mesh.positions[a]);
    const float agreement = engine::Vector3::Dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]);
    if (agreement > 0) ++along;
    if (agreement < 0) ++against;
  }
  return against == 0 && along > 0 ? 1 : along == 0 && against > 0 ? -1 : 0;
}

// Closed low-poly meshes hide their back faces anyway; not rasterising them spares the fill. A
// mirrored instance turns the winding round, and so does the view's flip of z.
void SceneRenderer::CullBackFaces(const DrawItem& first) {
  const int winding = ShapeOf(*first.mesh).winding;
  if (winding == 0) {
    glDisable(GL_CULL_FACE);
    return;
  }
  const Matrix4& m = first.model;
  const float determinant = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                            m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                            m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
  glEnable(GL_CULL_FACE);
  glFrontFace((winding > 0) == (determinant > 0) ? kFrontFace : kOtherFace);
}

// The shadows fall on the highest ground in view (the water over its bed).
void SceneRenderer::FindGround() {
  ground_ = nullptr;
  for (const DrawItem& item : queue_.opaque()) {
    if (!IsGround(item)) continue;
    const float height = item.model.at(1, 3);
    if (!ground_ || height > groundHeight_) {
      ground_ = &item;
      groundHeight_ = height;
    }
  }
}

// What throws a shadow: anything compact above the ground within the shadow distance, under a
// light from above. Its box stands in well for a table or a die, not for a stretch of scenery
// or a gate.
void SceneRenderer::ChooseShadowCasters(const engine::RenderSettings& settings) {
  shadowBoxes_.clear();
  const float distance = settings.shadowDistance;
  if (!ground_ || !queue_.hasLight() || !(distance > 0) || !std::isfinite(distance) ||
      queue_.towardLight().y < kLowestShadowingLight) {
    return;
  }
  for (const DrawItem& item : queue_.opaque()) {
    if (CastsShadow(item, distance)) AddShadowBox(item);
  }
  for (const DrawItem& item : queue_.outOfView()) {
    if (CastsShadow(item, distance) && ShadowFallsInView(item)) AddShadowBox(item);
  }
}

bool SceneRenderer::CastsShadow(const DrawItem& item, float distance) {
  const float radius = queue_.RadiusOf(item);
  if (radius > distance * kLargestCasterShare || IsGround(item)) return false;
  const engine::Vector3 centre = queue_.CentreOf(item);
  if (centre.y + radius <= groundHeight_) return false;
  const engine::Vector3 forward = queue_.cameraRotation() * engine::Vector3::Forward();
  return engine::Vector3::Dot(centre - queue_.cameraPosition(), forward) - radius < distance;
}

// The light lays the caster's bounding sphere on the ground as an ellipse, stretched along the
// light by as much as the light is low; the sphere round that stretch must reach into the view.
bool SceneRenderer::ShadowFallsInView(const DrawItem& caster) const {
  const engine::Vector3 toward = queue_.towardLight();
  const engine::Vector3 centre = queue_.CentreOf(caster);
  const engine::Vector3 onGround = centre - toward * ((centre.y - groundHeight_) / toward.y);
  return queue_.frustum().IntersectsSphere(onGround, queue_.RadiusOf(caster) / toward.y);
}

// Parts of one object drawn at one place (a table and its trim) share a box when one nearly holds
// the other; parts apart from each other keep their own, or the shadow would fill the gap.
void SceneRenderer::AddShadowBox(const DrawItem& caster) {
  const MeshShape& shape = ShapeOf(*caster.mesh);
  auto holds = [](engine::Vector3 low, engine::Vector3 high, engine::Vector3 innerLow, engine::Vector3 innerHigh) {
    const engine::Vector3 slack = (high - low) * kShadowBoxSlack;
    return innerLow.x >= low.x - slack.x && innerLow.y >= low.y - slack.y && innerLow.z >= low.z - slack.z &&
           innerHigh.x <= high.x + slack.x && innerHigh.y <= high.y + slack.y && innerHigh.z <= high.z + slack.z;
  };
  for (ShadowBox& box : shadowBoxes_) {
    if (box.model.m != caster.model.m) continue;
    if (holds(box.low, box.high, shape.low, shape.high)) return;
    if (holds(shape.low, shape.high, box.low, box.high)) {
      box.low = shape.low;
      box.high = shape.high;
      return;
    }
  }
  shadowBoxes_.push_back({caster.model, shape.low, shape.high});
}

// The casters flattened onto the ground in its shadowed colour. Opaque: overlapping shadows do
// not darken twice, and the depth test keeps them under what stands on the ground.
void SceneRenderer::DrawShadows(std::size_t firstInstance) {
  if (shadowBoxes_.empty()) return;
  const Uniforms& u = Use(kFlattened);
  const engine::Color color = ground_->material->color;
  glUniform4f(u.color, color.r, color.g, color.b, 1);
  glUniform1i(u.lit, 1);
  glUniform1f(u.alphaCutoff, 0);
  glUniform1f(u.shadowPlane, groundHeight_);
  // A later caster over an earlier one's shadow gains nothing.
  glDepthFunc(GL_LESS);
  // Flattened, the faces towards the light and those away from it each cover the shadow once.
  glEnable(GL_CULL_FACE);
  if (const GpuMesh* box = meshes_.Find(shadowBoxMesh_)) {
    box->Bind(instanceBuffer_, static_cast<GLintptr>(firstInstance * sizeof(Matrix4)));
    box->DrawInstances(static_cast<GLsizei>(shadowBoxes_.size()));
    ++statistics_.shadowDrawCalls;
  }
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
}

void SceneRenderer::SetFrameUniforms(const Variant& variant, const engine::RenderSettings& settings) {
  const Uniforms& u = variant.uniforms;
  variant.program->Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, queue_.viewProjection().m.data());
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

// A variant is built the first time something is drawn with it: a screen needs few of them, and
// building the rest would hold up the first frame.
const SceneRenderer::Uniforms& SceneRenderer::Use(int bits) {
  Variant& variant = variants_[static_cast<std::size_t>(bits)];
  if (!variant.program) {
    variant = MakeVariant(bits);
    SetFrameUniforms(variant, *frameSettings_);
    current_ = bits;
  } else if (bits != current_) {
    variant.program->Use();
    current_ = bits;
  }
  return variant.uniforms;
}

// Every instance of the frame goes up in one buffer: opaque, transparent, particles, then the
// casters' shadow boxes.
void SceneRenderer::UploadInstances() {
  instances_.clear();
  for (const DrawItem& item : queue_.opaque()) instances_.push_back(item.model);
  for (const DrawItem& item : queue_.transparent()) instances_.push_back(item.model);
  for (const ParticleEmitter& emitter : queue_.particles()) {
    ParticleBillboards::Append(emitter, queue_.cameraRotation(), instances_);
  }
  for (const ShadowBox& box : shadowBoxes_) {
    instances_.push_back(box.model * Matrix4::TranslationRotationScale((box.low + box.high) * 0.5f, {},
                                                                         box.high - box.low));
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Matrix4));
  if (instances_.size() > instanceCapacity_) {
    instanceCapacity_ = instances_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Matrix4)), nullptr,
                 GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

void SceneRenderer::DrawOpaque(Layer layer) {
  const std::span<const DrawItem> items = queue_.opaque();
  for (std::size_t begin = 0; begin < items.size();) {
    std::size_t end = begin + 1;
    while (end < items.size() && items[end].SharesBatchWith(items[begin])) ++end;
    if ((layer == Layer::Ground) == IsGround(items[begin])) DrawBatch(items[begin], end - begin, begin, false);
    begin = end;
  }
}

void SceneRenderer::DrawItems(std::span<const DrawItem> items, std::size_t firstInstance, bool transparent) {
  for (std::size_t begin = 0; begin < items.size();) {
    std::size_t end = begin + 1;
    while (end < items.size() && items[end].SharesBatchWith(items[begin])) ++end;
    DrawBatch(items[begin], end - begin, firstInstance + begin, transparent);
    begin = end;
  }
}

void SceneRenderer::DrawBatch(const DrawItem& first, std::size_t count, std::size_t firstInstance, bool transparent) {
  const GpuMesh* mesh = meshes_.Find(*first.mesh);
  if (!mesh) return;
  UseMaterial(*first.material, *mesh, transparent);
  CullBackFaces(first);
  mesh->Bind(instanceBuffer_, static_cast<GLintptr>(firstInstance * sizeof(Matrix4)));
  mesh->DrawInstances(static_cast<GLsizei>(count));
  ++statistics_.drawCalls;
  statistics_.instances += static_cast<int>(count);
  statistics_.triangles += mesh->triangleCount() * static_cast<long long>(count);
}

void SceneRenderer::DrawParticles(std::size_t firstInstance) {
  if (queue_.particles().empty()) return;
  glDisable(GL_CULL_FACE);  // billboards face the camera whichever way they wind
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
  auto alphaMask = material.GetTexture(engine::Material::kAlphaTexture);
  if (alphaMask) {
    textures_.Bind(alphaMask, kAlphaTextureUnit);
    // The water's mask is whole but for the moments a die is in it.
    if (textures_.IsOpaque(alphaMask)) alphaMask.reset();
  }
  if (mainTexture) textures_.Bind(mainTexture, kMainTextureUnit);
  const Uniforms& u = Use((mainTexture ? kTexturedBit : 0) | (alphaMask ? kMaskedBit : 0) |
                          (mesh.hasNormals() ? 0 : kFaceNormalsBit));
  glUniform4f(u.color, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform1i(u.lit, material.lit ? 1 : 0);
  const bool cutsHoles = transparent || alphaMask;
  glUniform1f(u.alphaCutoff, !cutsHoles ? 0.0f : transparent ? kTransparentCutoff : kOpaqueCutoff);
}

}  // namespace frontend
