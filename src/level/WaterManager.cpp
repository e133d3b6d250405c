/*
 * Cuts clear blocks into a tile's alpha mask beneath a collider that enters its trigger, and
 * paints them opaque again on exit. Both handlers use the same ray-and-write routine, and only a
 * write that succeeds moves the count of open holes, which decides whether the bed is drawn. Awake
 * has to run first, because it creates the mask and fills the two shared blocks.
 */
#include "level/WaterManager.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SurfaceCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace {

std::vector<engine::Color> Block(float alpha) {
  return std::vector<engine::Color>(WaterManager::kBlockWidth * WaterManager::kBlockHeight,
                                    engine::Color{0, 0, 0, alpha});
}

}  // namespace

void WaterManager::Awake() {
  WaterMask = std::make_shared<engine::Texture2D>(_textureSize, _textureSize, engine::TextureFormat::Alpha8, false);
  ClearTexture();
  if (Surface) Surface->material().SetTexture(engine::Material::kAlphaTexture, WaterMask);
  _filledMask() = Block(0);
  _emptyMask() = Block(1);
}

void WaterManager::ClearTexture() {
  WaterMask->Fill(engine::Color::White());
  WaterMask->Apply();
  openHoles_ = 0;
  ShowBed();
}

void WaterManager::OnTriggerEnter(engine::BoxCollider& other) {
  if (WriteBlockUnder(other, _filledMask())) ++openHoles_;
  ShowBed();
}

void WaterManager::OnTriggerExit(engine::BoxCollider& other) {
  // ClearTexture can zero the count while a collider is still inside, so its later exit must not
  // push the count negative.
  if (WriteBlockUnder(other, _emptyMask()) && openHoles_ > 0) --openHoles_;
  ShowBed();
}

void WaterManager::ShowBed() {
  if (Bed) Bed->SetEnabled(openHoles_ > 0);
}

// The ray starts just above the tile so only what is over this surface leaves a mark.
bool WaterManager::WriteBlockUnder(engine::BoxCollider& other, const std::vector<engine::Color>& block) {
  if (!SurfaceCollider || other.gameObject().tag() == kIgnoredTag) return false;
  const engine::Vector3 object = other.transform().position();
  const engine::Vector3 origin{object.x, transform().position().y + 1, object.z};
  engine::RaycastHit hit;
  if (!SurfaceCollider->RaycastDown(origin, kRayLength, hit)) return false;
  // nearbyint rounds halves to the even neighbour under the default rounding mode.
  const int px = static_cast<int>(std::nearbyint(hit.textureCoord.x * _textureSize));
  const int py = static_cast<int>(std::nearbyint(hit.textureCoord.y * _textureSize));
  // The hit texel becomes the block's middle: coordinates 0.5, 0.5 give texel 64, 64, so columns
  // 60 to 67 and rows 59 to 68 are written.
  if (!WaterMask->SetPixels(px - kBlockWidth / 2, py - kBlockHeight / 2, kBlockWidth, kBlockHeight, block)) {
    return false;
  }
  WaterMask->Apply();
  return true;
}
