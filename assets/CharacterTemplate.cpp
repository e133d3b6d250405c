#include "assets/CharacterTemplate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <span>
#include <string>

#include "assets/BurstFlash.h"
#include "assets/EffectMeshes.h"
#include "assets/ItemMeshes.h"
#include "assets/LocationLook.h"
#include "assets/MeshBuilder.h"
#include "characters/BuffAnimation.h"
#include "characters/Character.h"
#include "characters/DieFeedback.h"
#include "data/Location.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kSpritePixels = 64;
// The canvas is scaled by the inverse of this, so label sizes read as centimetres: the centre at
// 110 lies 1.1 m above the root, and a circle of 100 is 1 m across.
constexpr float kCanvasUnitsPerMetre = 100;
// The label floats above the tallest die; the Character lifts the canvas a little more per tier.
constexpr Vector2 kLabelCentre{0, 110};
constexpr float kCircle = 100;
// Fits the ring sprite's inner edge at 0.74 of its radius: 0.74 * 67 is about 49.6, just inside
// the disc's radius of 50, so no gap shows between the two.
constexpr float kRing = 134;
// A buff object bobs a hand's breadth, not the metre a table's item travels.
constexpr float kBobSpeed = 0.004f;

// The player's own mark: a ring on the table around its die, a gold outline on its disc and a
// pointer over its label. Bright on dark and dark on bright, so it reads on every location's tables.
constexpr Color kMarkLight{1.0f, 0.86f, 0.25f, 1};
constexpr Color kMarkDark{0.07f, 0.08f, 0.14f, 1};
constexpr float kRingInner = 0.6f;
constexpr float kRingOuter = 0.76f;
constexpr float kRingRim = 0.84f;
constexpr float kRingHeight = 0.015f;  // over the table top, under the die
constexpr int kRingSegments = 32;
constexpr Vector2 kPointerSize{60, 52};
// A bot that beats the player wears spikes around its disc; the shape, not a colour, tells it.
constexpr float kThreatSize = 156;
constexpr int kThreatSpikes = 10;

constexpr int kPickUpParticles = 0;  // sparks
constexpr int kLevelUpParticles = 4; // magic
constexpr int kDeathParticles = 5;   // dust

// Everything the builder draws with, looked up once at registration.
struct CharacterParts {
  std::shared_ptr<engine::Material> solid, glow, mark;
  // See-through in name only: they cast no shadow, which a puff or a flash should not.
  std::shared_ptr<engine::Material> effect, effectGlow;
  std::shared_ptr<const engine::Sprite> disc, ring, outline, pointer, spikes;
  std::string helmet, spring, wings, burst, playerRing, dust, crown, ripple;
};

// A white disc, or a band of it between inner and 1 of the radius, with a soft rim.
std::shared_ptr<const engine::Sprite> MakeRoundSprite(const std::string& name, float inner) {
  auto texture = std::make_shared<engine::Texture2D>(kSpritePixels, kSpritePixels, engine::TextureFormat::RGBA32);
  const float half = kSpritePixels / 2.0f;
  // The rim is one and a half pixels wide, as a share of the radius: 1.5 / 32 is about 0.047.
  const float soft = 1.5f / half;
  for (int y = 0; y < kSpritePixels; ++y) {
    for (int x = 0; x < kSpritePixels; ++x) {
      // Distance of the pixel's centre from the middle, where 1 is the edge of the circle. A
      // corner pixel comes to about 1.39 and ends up fully transparent.
      const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
      const float outerEdge = std::clamp((1 - r) / soft, 0.0f, 1.0f);
      // A full disc must skip the inner fade: the pixels nearest the middle have an r of about
      // 0.022, which would leave them less than half opaque and put a faint hole in the disc.
      const float innerEdge = inner > 0 ? std::clamp((r - inner) / soft, 0.0f, 1.0f) : 1.0f;
      // The lower of the two fades wins. With inner at 0.74 the band is solid from about 0.79 to
      // 0.95 and fades out on either side.
      texture->SetPixel(x, y, {1, 1, 1, std::min(outerEdge, innerEdge)});
    }
  }
  texture->Apply();
  return engine::Sprite::FromTexture(name, std::move(texture));
}

// How far inside a shape a pixel is, in pixels (negative outside).
using Inside = std::function<float(float x, float y)>;

// A shape drawn `border` pixels of dark around light, with a soft edge; x and y run from -1 to 1.
std::shared_ptr<const engine::Sprite> MakeShapeSprite(const std::string& name, const Inside& inside, float border,
                                                      Color light, Color dark) {
  auto texture = std::make_shared<engine::Texture2D>(kSpritePixels, kSpritePixels, engine::TextureFormat::RGBA32);
  const float half = kSpritePixels / 2.0f;
  for (int y = 0; y < kSpritePixels; ++y) {
    for (int x = 0; x < kSpritePixels; ++x) {
      const float depth = inside((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half) * half;
      const float cover = std::clamp(depth + 0.5f, 0.0f, 1.0f);
      const float core = std::clamp(depth - border + 0.5f, 0.0f, 1.0f);
      const Color c{dark.r + (light.r - dark.r) * core, dark.g + (light.g - dark.g) * core, dark.b + (light.b - dark.b) * core,
              cover};
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return engine::Sprite::FromTexture(name, std::move(texture));
}

// Distance inside a convex polygon given counter-clockwise: the least over its edges.
float InsidePolygon(std::span<const Vector2> corners, float x, float y) {
  float least = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i];
    const Vector2 b = corners[(i + 1) % corners.size()];
    const Vector2 edge{b.x - a.x, b.y - a.y};
    const float length = std::hypot(edge.x, edge.y);
    least = std::min(least, (edge.x * (y - a.y) - edge.y * (x - a.x)) / length);
  }
  return least;
}

// A triangle pointing down at the die.
float InsidePointer(float x, float y) {
  static constexpr Vector2 kCorners[] = {{0, -0.95f}, {0.95f, 0.8f}, {-0.95f, 0.8f}};
  return InsidePolygon(kCorners, x, y);
}

// A ring of spikes: the radius swings between the disc's edge and the tips with the angle.
float InsideSpikes(float x, float y) {
  const float angle = std::atan2(y, x);
  const float wave = std::abs(std::cos(angle * kThreatSpikes / 2.0f));
  const float reach = 0.62f + 0.36f * wave * wave * wave;
  return (reach - std::hypot(x, y)) * 0.5f;
}

// A sprite already registered under the path is used as it is, and inner is then ignored; this
// also lets other artwork be put in place beforehand.
std::shared_ptr<const engine::Sprite> SpriteOnce(engine::Resources& resources, const std::string& path, float inner) {
  if (auto found = resources.FindSprite(path)) return found;
  auto sprite = MakeRoundSprite(path, inner);
  resources.AddSprite(path, sprite);
  return sprite;
}

std::shared_ptr<const engine::Sprite> ShapeOnce(engine::Resources& resources, const std::string& path, const Inside& inside,
                                                float border, Color light, Color dark) {
  if (auto found = resources.FindSprite(path)) return found;
  auto sprite = MakeShapeSprite(path, inside, border, light, dark);
  resources.AddSprite(path, sprite);
  return sprite;
}

// A flat band of quads between two radii around the y axis.
void AddBand(MeshBuilder& b, float inner, float outer, Color color) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = kTurn * static_cast<float>(i) / kRingSegments;
    const float a1 = kTurn * static_cast<float>(i + 1) / kRingSegments;
    const Vector3 corners[] = {{inner * std::cos(a0), kRingHeight, inner * std::sin(a0)},
                               {outer * std::cos(a0), kRingHeight, outer * std::sin(a0)},
                               {outer * std::cos(a1), kRingHeight, outer * std::sin(a1)},
                               {inner * std::cos(a1), kRingHeight, inner * std::sin(a1)}};
    b.Face(corners, color, Vector3::Up());
  }
}

std::shared_ptr<const engine::Mesh> PlayerRingMesh() {
  MeshBuilder b;
  AddBand(b, kRingInner - 0.06f, kRingInner, kMarkDark);
  AddBand(b, kRingInner, kRingOuter, kMarkLight);
  AddBand(b, kRingOuter, kRingRim, kMarkDark);
  return b.Build("PlayerRing");
}

std::shared_ptr<engine::Material> MaterialOnce(engine::Resources& resources, const std::string& path, bool lit,
                                              bool transparent = false) {
  if (auto found = resources.FindMaterial(path)) return found;
  auto material = std::make_shared<engine::Material>(path, Color::White());
  material->lit = lit;
  material->transparent = transparent;
  resources.AddMaterial(path, material);
  return material;
}

// The path comes from the mesh's name, so two different meshes of the same name would both end up
// as the first one registered. The path is returned and not the mesh, as that is what the
// renderers take.
std::string MeshOnce(engine::Resources& resources, const std::shared_ptr<const engine::Mesh>& mesh) {
  std::string path = "Mesh/Character/" + mesh->name;
  if (!resources.FindMesh(path)) resources.AddMesh(path, mesh);
  return path;
}

// The position and scale are local, so they count from the parent: below the canvas they are in
// canvas units, below the root in metres.
GameObject& AddChild(GameObject& parent, std::string name, Vector3 position = {}, float scale = 1) {
  GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
  child.transform().localPosition = position;
  child.transform().localScale = {scale, scale, scale};
  return child;
}

engine::RectTransform& AddRect(GameObject& object, Vector2 position, Vector2 size) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// Makes a square image that takes no touches, so a label floating over the table does not block a
// tap. With shown false the object is switched off, and its children with it.
engine::Image& AddImage(GameObject& parent, std::string name, Vector2 position, float size,
                        std::shared_ptr<const engine::Sprite> sprite, Color color, bool shown = true) {
  GameObject& object = AddChild(parent, std::move(name));
  AddRect(object, position, {size, size});
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(std::move(sprite));
  image.color = color;
  image.raycastTarget = false;
  object.SetActive(shown);
  return image;
}

// A display and not a control: the slider is not interactable and neither image takes touches. Its
// centre is at 110 - 72 = 38 canvas units, 0.38 m above the root.
engine::Slider& AddProgressSlider(GameObject& canvas) {
  GameObject& object = AddChild(canvas, "ProgressSlider");
  AddRect(object, kLabelCentre + Vector2{0, -72}, {104, 14});
  GameObject& background = AddChild(object, "Background");
  AddRect(background, {}, {}).Stretch();
  auto& back = background.AddComponent<engine::Image>();
  back.color = {0.08f, 0.09f, 0.14f, 0.75f};
  back.raycastTarget = false;
  GameObject& fillObject = AddChild(object, "Fill");
  auto& fillRect = AddRect(fillObject, {}, {});
  fillRect.Stretch();
  auto& fill = fillObject.AddComponent<engine::Image>();
  // The fill is cut off horizontally by its fill amount, so the stretched rectangle can keep its
  // full size.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.color = {0.45f, 0.92f, 0.45f, 1};
  fill.raycastTarget = false;
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  return slider;
}

Character::BuffColors Row(TableType buff, engine::GameObject* icon, Color bar, Color main, Color outline,
                          bool levelText) {
  return Character::BuffColors{buff, icon, bar, main, outline, levelText};
}

// The label: a disc with the tier number, a thin outline while no buff runs, and a buff ring
// around it whose bar drains with the buff.
void BuildLabel(GameObject& root, Character& character, const CharacterParts& parts) {
  GameObject& canvas = AddChild(root, "Canvas", {}, 1 / kCanvasUnitsPerMetre);
  AddRect(canvas, {}, {200, 260});
  character.Canvas = &canvas;

  // Behind everything else on the label.
  character.ThreatMark = &AddImage(canvas, "ThreatMark", kLabelCentre, kThreatSize, parts.spikes, Color::White(), false);

  character.BuffCircle = &AddImage(canvas, "BuffCircle", kLabelCentre, kRing, parts.ring, {0.05f, 0.06f, 0.10f, 0.55f}, false);
  character.BuffCircleBar = &AddImage(canvas, "BuffCircleBar", kLabelCentre, kRing, parts.ring, Color::White(), false);
  character.BuffCircleBar->type = engine::Image::Type::Filled;
  character.BuffCircleBar->fillMethod = engine::Image::FillMethod::Radial360;
  character.BuffCircleBar->fillOrigin = 2;  // drains from the top
  character.BuffCircleOutline =
      &AddImage(canvas, "BuffCircleOutline", kLabelCentre, kRing + 8, parts.outline, Color::White(), false);

  character.MainCircle = &AddImage(canvas, "MainCircle", kLabelCentre, kCircle, parts.disc, {0.16f, 0.18f, 0.26f, 0.92f});
  character.MainCircleOutline =
      &AddImage(canvas, "MainCircleOutline", kLabelCentre, kCircle + 8, parts.outline, Color::White());

  GameObject& text = AddChild(canvas, "LevelText");
  AddRect(text, kLabelCentre, {kCircle, kCircle});
  character.LevelText = &text.AddComponent<engine::Text>();
  character.LevelText->text.assign(1, '1');  // assigning the literal trips a false -Wrestrict in GCC 12
  character.LevelText->fontSize = 62;
  character.LevelText->bold = true;
  character.LevelText->outline = true;
  character.LevelText->outlineColor = {0.05f, 0.05f, 0.10f, 1};
  character.LevelText->raycastTarget = false;

  character.ProgressSlider = &AddProgressSlider(canvas);

  character.PlayerOutlineColor = kMarkLight;
  GameObject& pointer = AddChild(canvas, "PlayerPointer");
  AddRect(pointer, kLabelCentre + Vector2{0, kRing / 2 + kPointerSize.y / 2}, kPointerSize);
  auto& pointerImage = pointer.AddComponent<engine::Image>();
  pointerImage.SetSprite(parts.pointer);
  pointerImage.raycastTarget = false;
  pointer.SetActive(false);
  character.PlayerPointer = &pointer;

  // The buff picture sits on the ring's upper right; its icons take turns showing.
  const Vector2 picture = kLabelCentre + Vector2{60, 52};
  character.BuffImage = &AddImage(canvas, "BuffImage", picture, 52, parts.disc, Color::Clear());
  GameObject& buffImage = character.BuffImage->gameObject();
  auto icon = [&](const char* name, Color color) {
    return &AddImage(buffImage, name, {}, 52, parts.disc, color, false).gameObject();
  };
  GameObject* helmet = icon("HelmetIcon", {0.20f, 0.50f, 1.0f, 1});
  GameObject* spring = icon("SpringIcon", {0.95f, 0.32f, 0.28f, 1});
  GameObject* wings = icon("WingsIcon", {1.0f, 0.80f, 0.25f, 1});
  character.Icon = &AddImage(canvas, "Icon", picture, 52, parts.disc, Color::White(), false);

  character.BuffColorsList = {
      Row(TableType::Empty, nullptr, Color::White(), {0.16f, 0.18f, 0.26f, 0.92f}, Color::White(), true),
      Row(TableType::Buf1, helmet, {0.30f, 0.62f, 1.0f, 1}, {0.10f, 0.26f, 0.62f, 0.95f}, {0.72f, 0.86f, 1.0f, 1}, true),
      Row(TableType::Buf2, spring, {1.0f, 0.42f, 0.36f, 1}, {0.58f, 0.13f, 0.14f, 0.95f}, {1.0f, 0.76f, 0.70f, 1}, false),
      Row(TableType::Buf3, wings, {1.0f, 0.82f, 0.30f, 1}, {0.58f, 0.42f, 0.08f, 0.95f}, {1.0f, 0.95f, 0.72f, 1}, true),
  };
}

// The three buff models share one solid material and differ in mesh, place and scale. Each starts
// hidden, with its bobbing already set up.
GameObject& AddBuffObject(GameObject& root, std::string name, const std::string& mesh, const CharacterParts& parts,
                          Vector3 position, float scale) {
  GameObject& object = AddChild(root, std::move(name), position, scale);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(parts.solid);
  object.AddComponent<BuffAnimation>().speed = kBobSpeed;
  object.SetActive(false);
  return object;
}

// Hidden until the Character switches it on; showing it plays the particles once.
GameObject& AddEffect(GameObject& root, std::string name, Vector3 position, int kind, float seconds) {
  GameObject& effect = AddChild(root, std::move(name), position);
  auto& particles = effect.AddComponent<engine::ParticleSystem>();
  particles.kind = kind;
  particles.duration = seconds;
  particles.playOnAwake = true;
  effect.SetActive(false);
  return effect;
}

// The ring lies on the table around the die; a buff object or an effect never covers it.
GameObject& AddPlayerRing(GameObject& root, const CharacterParts& parts) {
  GameObject& ring = AddChild(root, "PlayerMark");
  auto& renderer = ring.AddComponent<engine::MeshRenderer>();
  renderer.mesh = parts.playerRing;
  renderer.SetSharedMaterial(parts.mark);
  ring.SetActive(false);
  return ring;
}

GameObject& AddMeshPart(GameObject& parent, std::string name, const std::string& mesh,
                        const std::shared_ptr<engine::Material>& material) {
  GameObject& part = AddChild(parent, std::move(name));
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  return part;
}

// The "+N": text straight on the label's root, one part fewer for the scene to look at.
void BuildGainPop(GameObject& root, DieFeedback& feedback) {
  GameObject& pop = AddChild(root, "GainPop", {}, 1 / kCanvasUnitsPerMetre);
  AddRect(pop, {}, {220, 90});
  feedback.GainText = &pop.AddComponent<engine::Text>();
  feedback.GainText->fontSize = 58;
  feedback.GainText->bold = true;
  feedback.GainText->outline = true;
  feedback.GainText->color = {1.0f, 0.88f, 0.28f, 1};
  feedback.GainText->outlineColor = {0.25f, 0.12f, 0.02f, 1};
  feedback.GainText->raycastTarget = false;
  feedback.GainPop = &pop;
  pop.SetActive(false);
}

// Hidden until the feedback plays them; it places them while they play.
void BuildFeedback(GameObject& root, Character& character, const CharacterParts& parts) {
  auto& feedback = root.AddComponent<DieFeedback>();
  character.Feedback = &feedback;
  feedback.Dust = &AddMeshPart(root, "Dust", parts.dust, parts.effect);
  feedback.Splash = &AddChild(root, "Splash");
  feedback.Crown = &AddMeshPart(*feedback.Splash, "Crown", parts.crown, parts.effectGlow);
  feedback.Ripple = &AddMeshPart(*feedback.Splash, "Ripple", parts.ripple, parts.effectGlow);
  feedback.Flash = &AddMeshPart(root, "Flash", parts.burst, parts.effectGlow);
  for (GameObject* part : {feedback.Dust, feedback.Splash, feedback.Flash}) part->SetActive(false);
  BuildGainPop(root, feedback);
}

void BuildCharacter(GameObject& root, const CharacterParts& parts) {
  auto& character = root.AddComponent<Character>();
  BuildLabel(root, character, parts);
  character.PlayerMark = &AddPlayerRing(root, parts);

  // The tier label hangs just over the die and is drawn over the scene, so whatever sits on top
  // of the die is hidden behind it: the helmet caps the die's upper half, the wings spread out
  // beside the label, and the spring hangs under the die, seen while it flies.
  character.ShieldBuff = &AddBuffObject(root, "ShieldBuff", parts.helmet, parts, {0, 0.3f, 0}, 1.15f);
  character.SpringBuff = &AddBuffObject(root, "SpringBuff", parts.spring, parts, {0, -0.74f, 0}, 1.0f);
  character.WingsBuff = &AddBuffObject(root, "WingsBuff", parts.wings, parts, {0, 0.02f, 0.12f}, 1.55f);

  character.PickUpEffect = &AddEffect(root, "PickUpEffect", {0, 0.6f, 0}, kPickUpParticles, 0.6f);
  auto& flash = character.PickUpEffect->AddComponent<BurstFlash>();
  GameObject& burst = AddChild(*character.PickUpEffect, "Burst");
  auto& burstRenderer = burst.AddComponent<engine::MeshRenderer>();
  burstRenderer.mesh = parts.burst;
  burstRenderer.SetSharedMaterial(parts.glow);
  flash.Burst = &burst;
  character.DeathEffect = &AddEffect(root, "DeathEffect", {0, 0.4f, 0}, kDeathParticles, 0.5f);
  character.LevelUpEffect = &AddEffect(root, "LevelUpEffect", {0, 0.6f, 0}, kLevelUpParticles, 0.8f);

  BuildFeedback(root, character, parts);

  // A body with a box, so the water's trigger sees a die fall through it.
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.center = {0, 0.45f, 0};
  box.size = {0.8f, 0.9f, 0.8f};
  root.AddComponent<engine::Rigidbody>();
}

}  // namespace

void AddCharacterTemplate(engine::Resources& resources) {
  if (resources.FindTemplate("Character")) return;
  const ItemMeshes items(LocationLook::For(Location{}));
  CharacterParts parts;
  parts.solid = MaterialOnce(resources, "Character/Materials/Solid", true);
  parts.glow = MaterialOnce(resources, "Character/Materials/Glow", false);
  parts.effect = MaterialOnce(resources, "Character/Materials/Effect", true, true);
  parts.effectGlow = MaterialOnce(resources, "Character/Materials/EffectGlow", false, true);
  parts.disc = SpriteOnce(resources, "Character/Sprites/Disc", 0);
  parts.ring = SpriteOnce(resources, "Character/Sprites/Ring", 0.74f);
  parts.outline = SpriteOnce(resources, "Character/Sprites/Outline", 0.9f);
  parts.pointer = ShapeOnce(resources, "Character/Sprites/PlayerPointer", InsidePointer, 3.5f, kMarkLight, kMarkDark);
  parts.spikes = ShapeOnce(resources, "Character/Sprites/ThreatSpikes", InsideSpikes, 3, {0.96f, 0.96f, 0.96f, 1},
                           kMarkDark);
  parts.mark = MaterialOnce(resources, "Character/Materials/Mark", false);
  parts.playerRing = MeshOnce(resources, PlayerRingMesh());
  parts.helmet = MeshOnce(resources, items.Helmet());
  parts.spring = MeshOnce(resources, items.Spring());
  parts.wings = MeshOnce(resources, items.Wings());
  parts.burst = MeshOnce(resources, items.Burst());
  parts.dust = MeshOnce(resources, EffectMeshes::DustRing());
  parts.crown = MeshOnce(resources, EffectMeshes::SplashCrown());
  parts.ripple = MeshOnce(resources, EffectMeshes::Ripple());
  resources.AddTemplate("Character", engine::Template{"Character", [parts](GameObject& root) {
                                                        BuildCharacter(root, parts);
                                                      }});
}
