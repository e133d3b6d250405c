/*
 * Builds one location's nine table templates from a shared set of meshes and materials. Register
 * stores each mesh through the assets, gathers the returned strings with the materials in one
 * TableParts per kind, and gives every template a builder lambda holding its own copy. When that
 * lambda runs, BuildTable fills the root it receives: body and trim first, then the trigger box
 * and the LevelCellView, last the optional pieces. The parts alone decide those: a null collapse
 * controller means no animator, an empty item means neither item nor effect.
 */
#include "assets/TableTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "assets/BurstFlash.h"
#include "assets/FieldLayout.h"
#include "assets/ItemMeshes.h"
#include "assets/LocationAssets.h"
#include "assets/TableAnimations.h"
#include "assets/TableMeshes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelCellView.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kEffectHeight = 0.8f;
constexpr float kEffectSeconds = 0.6f;

// Everything one kind's template needs, copied into its builder.
struct TableParts {
  std::string body, trim;
  std::string item;   // empty: a table without an item
  std::string burst;
  std::shared_ptr<engine::Material> solid, trimMaterial, glow;
  std::shared_ptr<const engine::AnimatorController> collapse;  // tables that collapse
  // Size of the trigger box, 1.9 by 1 by 1.9 unless a kind changes it; the slider replaces z.
  Vector3 size{TableMeshes::kTopSize, 1, TableMeshes::kTopSize};
};

// Call this only with a non-empty parts.item, as BuildTable does.
GameObject& AddItem(GameObject& root, const TableParts& parts) {
  auto& renderer = LocationAssets::AddPart(root, "Buff", parts.item, parts.solid);
  GameObject& item = renderer.gameObject();
  // The transform and the hover clip get the same rest position, so the movement is built around
  // the place where the item stands.
  const Vector3 rest{0, TableTemplates::kItemHeight, 0};
  item.transform().localPosition = rest;
  item.transform().localScale = {TableTemplates::kItemScale, TableTemplates::kItemScale, TableTemplates::kItemScale};
  auto& hover = item.AddComponent<engine::Animation>();
  engine::AnimationClip clip = TableAnimations::Hover(rest);
  // Read the name before AddClip: the clip is moved from there and its name can no longer be
  // relied on.
  hover.defaultClip = clip.name;
  hover.playAutomatically = true;
  hover.AddClip(std::move(clip));
  return item;
}

// Hidden until the item is taken; showing it plays the particles once.
GameObject& AddEffect(GameObject& root, const TableParts& parts) {
  GameObject& effect = root.scene().CreateObject("BuffEffect", &root);
  effect.transform().localPosition = {0, kEffectHeight, 0};
  // Switched off before the particle system arrives, because with playOnAwake set an active object
  // could start playing while the table is still being built.
  effect.SetActive(false);
  auto& particles = effect.AddComponent<engine::ParticleSystem>();
  particles.kind = BurstFlash::kPickUpParticleKind;
  particles.duration = kEffectSeconds;
  particles.playOnAwake = true;
  auto& flash = effect.AddComponent<BurstFlash>();
  flash.Burst = &LocationAssets::AddPart(effect, "Burst", parts.burst, parts.glow).gameObject();
  return effect;
}

void BuildTable(GameObject& root, const TableParts& parts) {
  GameObject& body = LocationAssets::AddPart(root, "Body", parts.body, parts.solid).gameObject();
  LocationAssets::AddPart(body, "Trim", parts.trim, parts.trimMaterial);

  auto& collider = root.AddComponent<engine::BoxCollider>();
  collider.isTrigger = true;
  // The box hangs below the root: with a height of 1 the centre is at -0.5, so it spans y from -1
  // to 0 and ends level with the table top.
  collider.center = {0, -parts.size.y / 2, 0};
  collider.size = parts.size;

  auto& view = root.AddComponent<LevelCellView>();
  // The animator sits on the body, whose child is the trim, so moving the body takes the trim
  // along while the trigger box stays on the root.
  if (parts.collapse) {
    auto& animator = body.AddComponent<engine::Animator>();
    animator.controller = parts.collapse;
    view.DestroyAnimator = &animator;
  }
  if (!parts.item.empty()) {
    view.Buff = &AddItem(root, parts);
    view.BuffEffect = &AddEffect(root, parts);
  }
}

}  // namespace

void TableTemplates::Register(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field) {
  const TableMeshes tables(assets.look());
  const ItemMeshes items(assets.look());

  TableParts plain;
  plain.body = assets.AddMesh(tables.Table());
  plain.trim = assets.AddMesh(tables.TableTrim());
  plain.burst = assets.AddMesh(items.Burst());
  plain.solid = assets.solid();
  plain.trimMaterial = assets.trim();
  plain.glow = assets.glow();

  // Copies the plain parts and changes only the item, so these kinds share body, trim and burst
  // instead of adding the meshes again.
  auto withItem = [&](std::string item) {
    TableParts parts = plain;
    parts.item = std::move(item);
    return parts;
  };
  TableParts slider = plain;
  slider.body = assets.AddMesh(tables.Slider(field.lineSpacing));
  slider.trim = assets.AddMesh(tables.SliderTrim(field.lineSpacing));
  // The box must grow with the mesh: at a line spacing of 2 it is 2 long, and sliders on
  // consecutive lines meet without a gap.
  slider.size.z = field.lineSpacing;
  TableParts cracked = plain;
  cracked.body = assets.AddMesh(tables.Cracked());
  cracked.trim = assets.AddMesh(tables.CrackedTrim());
  cracked.collapse = TableAnimations::Collapse();
  TableParts trap = plain;
  trap.body = assets.AddMesh(tables.Trap());
  trap.trim = assets.AddMesh(tables.TrapTrim());

  const std::map<TableType, TableParts> kinds = {
      {TableType::Simple, plain},
      {TableType::Slider, slider},
      {TableType::Buf1, withItem(assets.AddMesh(items.Helmet()))},
      {TableType::Buf2, withItem(assets.AddMesh(items.Spring()))},
      {TableType::Buf3, withItem(assets.AddMesh(items.Wings()))},
      {TableType::Buf4, withItem(assets.AddMesh(items.Star()))},
      {TableType::Money, withItem(assets.AddMesh(items.Coin()))},
      {TableType::Destroyable, cracked},
      {TableType::Trap, trap},
  };
  // A kind listed in kKinds but absent from the map makes at() throw, so a new kind has to be
  // added in both places.
  for (const auto& [kind, name] : kKinds) {
    const TableParts& parts = kinds.at(kind);
    // The lambda captures parts by value because the map is gone once Register returns, while the
    // template is built later.
    resources.AddTemplate(assets.TemplatePath(name),
                          engine::Template{std::string(name), [parts](GameObject& root) { BuildTable(root, parts); }});
  }
}
