/*
 * Registers and finds assets by path, with a separate map for each kind, so a text and a mesh may
 * share a path. Adding never replaces an entry. The kinds held by shared_ptr also refuse null, so
 * a null from their finders means only that the path is unknown.
 */
#include "engine/resources/Resources.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

bool Resources::AddTemplate(std::string path, Template source) {
  return templates_.emplace(std::move(path), std::move(source)).second;
}

// Points into the map, whose entries do not move when others are added, so it holds as long as
// this object keeps the entry.
const Template* Resources::FindTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

bool Resources::AddText(std::string path, std::string text) {
  return texts_.emplace(std::move(path), std::move(text)).second;
}

const std::string* Resources::FindText(std::string_view path) const {
  auto it = texts_.find(path);
  return it == texts_.end() ? nullptr : &it->second;
}

bool Resources::AddMesh(std::string path, std::shared_ptr<const Mesh> mesh) {
  // The null test comes first and short-circuits, so a refused mesh does not take up the path.
  return mesh && meshes_.emplace(std::move(path), std::move(mesh)).second;
}

const Mesh* Resources::FindMesh(std::string_view path) const {
  auto it = meshes_.find(path);
  return it == meshes_.end() ? nullptr : it->second.get();
}

bool Resources::AddMaterial(std::string path, std::shared_ptr<Material> material) {
  return material && materials_.emplace(std::move(path), std::move(material)).second;
}

// Returns a share in ownership, so the material can outlive this object, unlike the raw pointer
// from FindMesh.
std::shared_ptr<Material> Resources::FindMaterial(std::string_view path) const {
  auto it = materials_.find(path);
  return it == materials_.end() ? nullptr : it->second;
}

bool Resources::AddSprite(std::string path, std::shared_ptr<const Sprite> sprite) {
  return sprite && sprites_.emplace(std::move(path), std::move(sprite)).second;
}

std::shared_ptr<const Sprite> Resources::FindSprite(std::string_view path) const {
  auto it = sprites_.find(path);
  return it == sprites_.end() ? nullptr : it->second;
}

bool Resources::AddAudioClip(std::string path, std::shared_ptr<const AudioClip> clip) {
  return clip && clips_.emplace(std::move(path), std::move(clip)).second;
}

std::shared_ptr<const AudioClip> Resources::FindAudioClip(std::string_view path) const {
  auto it = clips_.find(path);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
