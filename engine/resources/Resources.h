#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Template.h"

namespace engine {
struct AudioClip;
class Material;
struct Mesh;
struct Sprite;
}  // namespace engine

namespace engine {

// Everything loadable by resource path. Paths are exact ("Location/BaseSimple").
class Resources {
 public:
  // Registering a path twice is a programming error: the first registration stays and false is returned.
  bool AddTemplate(std::string path, Template source);
  const Template* FindTemplate(std::string_view path) const;

  bool AddText(std::string path, std::string text);
  const std::string* FindText(std::string_view path) const;

  bool AddMesh(std::string path, std::shared_ptr<const Mesh> mesh);
  const Mesh* FindMesh(std::string_view path) const;

  // Materials are shared: every renderer given the found pointer draws with the same one.
  bool AddMaterial(std::string path, std::shared_ptr<Material> material);
  std::shared_ptr<Material> FindMaterial(std::string_view path) const;

  bool AddSprite(std::string path, std::shared_ptr<const Sprite> sprite);
  std::shared_ptr<const Sprite> FindSprite(std::string_view path) const;

  bool AddAudioClip(std::string path, std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> FindAudioClip(std::string_view path) const;

 private:
  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
