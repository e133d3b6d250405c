/*
 * Gathers a frame's scene, labels, interface and canvas meshes, and tells whether drawing them
 * could change the picture. Collect builds the lists, digests them into a fingerprint and returns
 * true when a draw is needed. Draw paints those same lists and records their fingerprint as the
 * one on screen. The caller may skip Draw after a false result, but must not call it without a
 * Collect before it.
 */
#include "frontend/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace frontend {

bool FrameRenderer::Collect(engine::Scene& scene, int width, int height) {
  scene_.Collect(scene, width, height);
  // The order matters: labels are built from the queue the scene just filled, and the interface
  // takes in the finished labels.
  labels_.Build(scene_.queue(), width, height);
  interface_.Build(scene, labels_.items());
  canvasMeshes_.Build(scene, width, height);
  moving_ = MovesOnItsOwn(scene, scene_.queue());
  // Computed even when the frame moves on its own, because Draw stores it, and the first still
  // frame afterwards is compared with it.
  collected_ = FingerprintOf(scene, width, height);
  return moving_ || !drawnValid_ || collected_ != drawn_;
}

void FrameRenderer::Draw(engine::Scene& scene, int width, int height) {
  scene_.Draw(scene, width, height);
  interface_.Draw(width, height);
  canvasMeshes_.Draw(width, height);
  // Updated only here, so after skipped frames the comparison is still with the last picture
  // drawn, not the last one collected.
  drawn_ = collected_;
  drawnValid_ = true;
  ++framesDrawn_;
}

// A particle's sprites follow its clock, not anything the fingerprint reads; a tween or a touch
// is about to change what shows, so the frame draws without weighing it.
bool FrameRenderer::MovesOnItsOwn(engine::Scene& scene, const RenderQueue& queue) {
  return !queue.particles().empty() || scene.tweens().ActiveCount() > 0 || scene.input().touchCount() > 0;
}

std::uint64_t FrameRenderer::FingerprintOf(engine::Scene& scene, int width, int height) const {
  FrameFingerprint fingerprint;
  // The digest depends on the order of its words, so the same items in another draw order count as
  // a change. The size goes in first, so a resize counts too.
  fingerprint.Add(width), fingerprint.Add(height);
  AddScene(fingerprint, scene, scene_.queue());
  scene_.AddShadowsTo(fingerprint);
  interface_.AddTo(fingerprint);
  AddCanvasMeshes(fingerprint);
  return fingerprint.value();
}

void FrameRenderer::AddScene(FrameFingerprint& fingerprint, engine::Scene& scene, const RenderQueue& queue) {
  const engine::Camera* camera = queue.camera();
  // A missing camera goes in as a null address, so losing or gaining one shows. Without a camera,
  // the light, fog and queued items are left out.
  fingerprint.Add(static_cast<const void*>(camera));
  if (!camera) return;
  fingerprint.Add(camera->backgroundColor);
  fingerprint.Add(queue.viewProjection());
  const engine::Vector3 eye = queue.cameraPosition();
  fingerprint.Add(eye.x), fingerprint.Add(eye.y), fingerprint.Add(eye.z);
  const engine::Quaternion turn = queue.cameraRotation();
  fingerprint.Add(turn.x), fingerprint.Add(turn.y), fingerprint.Add(turn.z), fingerprint.Add(turn.w);
  fingerprint.Add(queue.hasLight());
  const engine::Vector3 toward = queue.towardLight();
  fingerprint.Add(toward.x), fingerprint.Add(toward.y), fingerprint.Add(toward.z);
  fingerprint.Add(queue.lightColor());
  const engine::RenderSettings& settings = scene.renderSettings();
  fingerprint.Add(settings.fog), fingerprint.Add(settings.fogColor);
  fingerprint.Add(settings.fogStart), fingerprint.Add(settings.fogEnd);
  fingerprint.Add(settings.ambientLight), fingerprint.Add(settings.shadowDistance);
  for (const DrawItem& item : queue.opaque()) AddItem(fingerprint, item);
  fingerprint.Add(0.5f);  // the lists' bounds, so an item moving from one to the next counts
  for (const DrawItem& item : queue.transparent()) AddItem(fingerprint, item);
}

// The material as the renderer shades it, whether its own or shared.
void FrameRenderer::AddItem(FrameFingerprint& fingerprint, const DrawItem& item) {
  fingerprint.Add(static_cast<const void*>(item.mesh));
  fingerprint.Add(item.model);
  const engine::Material& material = *item.material;
  fingerprint.Add(static_cast<const void*>(&material));
  fingerprint.Add(material.color);
  fingerprint.Add(material.lit), fingerprint.Add(material.transparent);
  for (const auto& [slot, texture] : material.textures()) {
    fingerprint.Add(static_cast<const void*>(texture.get()));
    // The address alone can't tell an edit within the same texture, so the version goes in beside
    // it. An empty slot adds just its null address.
    if (texture) fingerprint.Add(texture->version());
  }
}

void FrameRenderer::AddCanvasMeshes(FrameFingerprint& fingerprint) const {
  // Reads the list built earlier in the same Collect, which is why the fingerprint is taken after
  // all the builds.
  for (const CanvasMeshList::Item& item : canvasMeshes_.list().items()) {
    fingerprint.Add(static_cast<const void*>(item.mesh));
    fingerprint.Add(item.model);
    fingerprint.Add(item.color);
    fingerprint.Add(item.closed), fingerprint.Add(item.clipped);
    fingerprint.Add(item.clip);
  }
}

}  // namespace frontend
