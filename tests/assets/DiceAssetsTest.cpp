/*
 * Checks the dice and the character that the templates build, from mesh geometry and colours to
 * the parts wired into the character. DiceScene registers the templates in a bare scene and makes
 * objects by path; free helpers reduce a mesh to sets of rounded normals or colours, which can be
 * counted and compared regardless of vertex order. The geometry tests walk the skins and tiers,
 * the colour tests measure distances between the bot colours under simulated vision, and a fixture
 * instantiates a fresh character for the tests of its parts and its buffs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LocationFixture.h"
#include "assets/CharacterTemplate.h"
#include "assets/DiceMeshes.h"
#include "assets/DiceTemplates.h"
#include "characters/BuffAnimation.h"
#include "characters/Character.h"
#include "characters/DieFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using assettest::ExtentOf;
using assettest::Shipped;
using engine::GameObject;
using engine::Vector3;

namespace {

// The geometry loops walk this list, so a tier that is left out here escapes them.
constexpr DiceType kTiers[] = {DiceType::d4, DiceType::d6, DiceType::d8, DiceType::d12, DiceType::d20, DiceType::d32};

// A scene with just the dice and character templates. The constructor registers them, so a path
// can be instantiated as soon as the object exists; tests pass a changed configuration to see how
// registration reacts.
class DiceScene {
 public:
  explicit DiceScene(const BaseDataObject& config = Shipped()) {
    AddDiceTemplates(scene.resources(), config);
    AddCharacterTemplate(scene.resources());
  }
  // The made objects hang below holder and are not destroyed one by one, so loops over skins and
  // tiers let them pile up until the scene goes.
  GameObject* Make(const std::string& path) { return scene.Instantiate(path, &holder); }
  // The renderer holds just a key to its mesh, and the scene's resources turn it into the mesh
  // itself. An object without a renderer gives null.
  const engine::Mesh* MeshOf(const GameObject& object) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    return renderer ? scene.resources().FindMesh(renderer->mesh) : nullptr;
  }
  // Adds the common prefix, so "Player" looks up "dicematerial_Player". The shared pointer lets
  // tests compare materials by identity and not just by colour.
  std::shared_ptr<engine::Material> Material(const std::string& name) {
    return scene.resources().FindMaterial("dicematerial_" + name);
  }

  engine::Scene scene;
  // Must stay declared after scene: members are initialised in this order, and holder is created
  // inside the scene.
  GameObject& holder = scene.CreateObject("CharacterManager");
};

// The path under which a die is registered, built from the character's own ModelKey so that test
// and game ask for the same name.
std::string Key(const DiceCustomize& skin, DiceType tier) { return "Dice/" + Character::ModelKey(skin, tier); }

// A vector in whole thousandths. Integers compare exactly, which a set of directions needs and raw
// floats would not give.
struct Rounded {
  long x, y, z;
  auto operator<=>(const Rounded&) const = default;
};
// A component of 0.0002 becomes 0 and -1 becomes -1000, so tiny differences from the arithmetic do
// not split one direction into two.
Rounded Round(Vector3 v) { return {std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)}; }

// Vertices on one flat face share a normal, so on a convex solid the size of the set is its number
// of faces.
std::set<Rounded> FaceNormals(const engine::Mesh& mesh) {
  std::set<Rounded> normals;
  for (Vector3 n : mesh.normals) normals.insert(Round(n));
  return normals;
}

// Reduces the vertex colours to hundredths and drops alpha; two meshes painted alike give equal
// sets however their vertices are ordered.
std::set<std::tuple<long, long, long>> Colours(const engine::Mesh& mesh) {
  std::set<std::tuple<long, long, long>> colours;
  for (const engine::Color& c : mesh.colors) colours.insert({std::lround(c.r * 100), std::lround(c.g * 100), std::lround(c.b * 100)});
  return colours;
}

TEST(DiceTemplates, EverySkinAndTierIsAWellFormedDieStandingOnTheTable) {
  DiceScene dice;
  for (const DiceCustomize& skin : Shipped().DiceCustomize) {
    for (DiceType tier : kTiers) {
      SCOPED_TRACE(Key(skin, tier));
      GameObject* model = dice.Make(Key(skin, tier));
      ASSERT_NE(model, nullptr);
      const engine::Mesh* mesh = dice.MeshOf(*model);
      ASSERT_NE(mesh, nullptr);
      EXPECT_TRUE(mesh->IsWellFormed());
      ASSERT_FALSE(mesh->indices.empty());
      const assettest::Extent e = ExtentOf(*mesh);
      // The origin lies on the underside and not in the middle, so a die placed at table height
      // neither sinks in nor floats.
      EXPECT_NEAR(e.min.y, 0, 1e-3f) << "rests on the table top";
      // The solids have different proportions, so just the largest of the three extents is held to
      // the common size.
      const float across = std::max({e.max.x - e.min.x, e.max.y - e.min.y, e.max.z - e.min.z});
      EXPECT_NEAR(across, DiceMeshes::kSize, 0.02f);
      // For a centred mesh the two edges cancel out, as in -0.4 + 0.4. The sum is twice the
      // offset, so the tolerance allows the centre to be 0.01 off.
      EXPECT_NEAR(e.min.x + e.max.x, 0, 0.02f) << "centred over the cell";
      EXPECT_NEAR(e.min.z + e.max.z, 0, 0.02f);
    }
  }
}

// A face wound inward would vanish under back-face culling.
TEST(DiceMeshes, EveryTriangleFacesAwayFromTheMiddleOfTheDie) {
  // The default look will do, as this test is about shape and not paint.
  const DiceMeshes meshes(DiceMeshes::Look{});
  for (DiceType tier : kTiers) {
    SCOPED_TRACE(static_cast<int>(tier));
    const auto mesh = meshes.Make(tier, "die");
    Vector3 middle;
    // The average of the vertices lies inside a convex solid, which makes it a reference point for
    // telling outward from inward.
    for (Vector3 p : mesh->positions) middle += p;
    middle = middle / static_cast<float>(mesh->positions.size());
    // The index list holds three entries for a triangle; the bound keeps the last read inside the
    // list even if its length were not a multiple of three.
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
      const Vector3 a = mesh->positions[mesh->indices[t]];
      const Vector3 b = mesh->positions[mesh->indices[t + 1]];
      const Vector3 c = mesh->positions[mesh->indices[t + 2]];
      // The cross product depends on the order of the corners, so swapping two of them flips its
      // sign.
      const Vector3 winding = Vector3::Cross(b - a, c - a);
      // The centre of the triangle minus the middle of the die points outward. The strict
      // comparison also rejects a triangle with no area, whose product is 0.
      ASSERT_GT(Vector3::Dot(winding, (a + b + c) / 3 - middle), 0) << "triangle " << t / 3;
      // The stored normal has to agree with the winding, or a visible face would be lit from its
      // back.
      ASSERT_GT(Vector3::Dot(winding, mesh->normals[mesh->indices[t]]), 0) << "triangle " << t / 3;
    }
  }
}

TEST(DiceMeshes, EachTierIsItsOwnSolid) {
  struct Case {
    DiceType tier;
    int numbered;
    int faces;  // the d6's bevels are faces of their own
  };
  // The 26 of the d6 are its 6 sides, 12 bevelled edges and 8 cut corners; for the other tiers
  // both counts agree.
  const Case cases[] = {{DiceType::d4, 4, 4},    {DiceType::d6, 6, 26},   {DiceType::d8, 8, 8},
                        {DiceType::d12, 12, 12}, {DiceType::d20, 20, 20}, {DiceType::d32, 32, 32}};
  const DiceMeshes meshes(DiceMeshes::Look{});
  std::set<std::size_t> distinct;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tier));
    EXPECT_EQ(DiceMeshes::NumberedFaceCount(c.tier), c.numbered);
    EXPECT_EQ(DiceMeshes::FaceCount(c.tier), c.faces);
    const auto normals = FaceNormals(*meshes.Make(c.tier, "die"));
    // A marking that stood at an angle to its face would bring in an extra direction and push the
    // count over.
    EXPECT_EQ(normals.size(), static_cast<std::size_t>(c.faces)) << "markings lie flat on their faces";
    EXPECT_TRUE(normals.contains(Round({0, -1, 0}))) << "rests on a face";
    distinct.insert(normals.size());
  }
  // The counts 4, 26, 8, 12, 20 and 32 all differ, so no tier can be passed off as another.
  EXPECT_EQ(distinct.size(), 6u);
}

TEST(DiceMeshes, EverySkinLooksItsOwn) {
  DiceScene dice;
  std::map<std::set<std::tuple<long, long, long>>, std::string> seen;
  for (const DiceCustomize& skin : Shipped().DiceCustomize) {
    const engine::Mesh* mesh = dice.MeshOf(*dice.Make(Key(skin, DiceType::d20)));
    ASSERT_NE(mesh, nullptr) << skin.Name;
    // When the colours are already there, emplace inserts nothing and returns the earlier entry,
    // so the message can name the skin that looks the same.
    const auto [other, fresh] = seen.emplace(Colours(*mesh), skin.Name);
    EXPECT_TRUE(fresh) << skin.Name << " is painted like " << other->second;
  }
  // Just the name is filled in, so the look has to follow from it and from default values.
  DiceCustomize rainbow;
  rainbow.Name = "Rainbow";
  // At least 20, one colour for each face of the d20; markings may add more.
  EXPECT_GE(Colours(*DiceMeshes(DiceMeshes::LookFor(rainbow)).Make(DiceType::d20, "die")).size(), 20u)
      << "every face its own colour";
}

TEST(DiceTemplates, FiveBotColoursAndTheFirstSkinWearsThePlayersSoBotsCanReplaceIt) {
  DiceScene dice;
  std::set<std::tuple<float, float, float>> colours;
  for (std::string_view name : kDiceMaterialNames) {
    auto material = dice.Material(std::string(name));
    ASSERT_NE(material, nullptr) << name;
    colours.insert({material->color.r, material->color.g, material->color.b});
  }
  // A set keeps equal colours once, so five entries mean that no two bots look alike.
  EXPECT_EQ(colours.size(), 5u);
  const auto player = dice.Material("Player");
  for (const DiceCustomize& skin : Shipped().DiceCustomize) {
    GameObject* model = dice.Make(Key(skin, DiceType::d6));
    ASSERT_NE(model, nullptr);
    auto* renderer = model->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial, nullptr) << skin.Name;
    // Compares pointers, in both directions: skin 0 wears the very same material object as the
    // player, and no other skin may share it.
    EXPECT_EQ(renderer->sharedMaterial == player, skin.Id == 0) << skin.Name;
  }
}

// The five colours seen as by a viewer without red or green cones (Machado, Oliveira and
// Fernandes 2009, full severity, on linear sRGB), compared by CIE 1976 Lab distance under D65:
// every pair stays at least kFloor apart, as they do for full colour vision.
namespace colour_vision {

using Matrix = std::array<std::array<double, 3>, 3>;
// The identity leaves colours as they are, so full colour vision runs through the same calculation
// as the other two.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row sums to about 1, so white and grey come through unchanged. The same holds for the
// matrix below.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr double kFloor = 40;

// Undoes the sRGB curve, since the vision and XYZ matrices work on linear light. A stored 0.5 is
// about 0.214 in linear terms; small values use the straight part of the curve.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Converts a colour in four steps: to linear light, through the vision matrix, to XYZ relative to
// the white point, and then to lightness and two colour axes. White ends at 100, 0, 0.
std::array<double, 3> Lab(const engine::Color& colour, const Matrix& vision) {
  const double rgb[] = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  double seen[3];
  for (int i = 0; i < 3; ++i) {
    // The matrices have negative entries, so pure blue would give a red of -0.228 for a
    // deuteranope; the clamp brings it back into the displayable range.
    seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
  }
  const double x = (0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2]) / 0.95047;
  // Needs no divisor, because the three weights already sum to 1 for white. Those of x and z sum
  // to 0.95047 and 1.08883.
  const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
  const double z = (0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2]) / 1.08883;
  // The cube root is replaced by a straight line near black, where it would be too steep. Both
  // parts meet at 216/24389 with the value 24/116.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389 / 27 / 116 + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The plain straight-line distance in Lab, with hypot taking three arguments.
double DeltaE(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

}  // namespace colour_vision

TEST(DiceTemplates, TheFiveColoursStayApartWithoutRedOrGreenVision) {
  using namespace colour_vision;
  // The shipped colours went from 120 apart (Low, Danger) to 23 for a deuteranope.
  EXPECT_LT(DeltaE(Lab({0.46f, 0.86f, 0.46f, 1}, kDeuteranopia), Lab({0.95f, 0.24f, 0.22f, 1}, kDeuteranopia)), 25);
  DiceScene dice;
  // The first element spells out its type so that the plain braces after it can follow.
  for (const auto& [name, vision] : {std::pair{"normal", kNormal}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}}) {
    for (std::size_t i = 0; i < kDiceMaterialNames.size(); ++i) {
      // Starting at i + 1 takes each pair once and never compares a colour with itself: five
      // colours give ten pairs for each kind of vision.
      for (std::size_t j = i + 1; j < kDiceMaterialNames.size(); ++j) {
        const auto a = dice.Material(std::string(kDiceMaterialNames[i]));
        const auto b = dice.Material(std::string(kDiceMaterialNames[j]));
        ASSERT_TRUE(a && b);
        EXPECT_GE(DeltaE(Lab(a->color, vision), Lab(b->color, vision)), kFloor)
            << kDiceMaterialNames[i] << " and " << kDiceMaterialNames[j] << ", " << name;
      }
    }
  }
}

// Skins may share a prefix, and the scene may register twice: the first registration stays.
TEST(DiceTemplates, APathAlreadyRegisteredIsLeftAlone) {
  // Works on a copy, so the shared shipped configuration stays as it is for the other tests.
  BaseDataObject config = Shipped();
  // Skins 0 and 1 now lead to the same paths, so the constructor alone already registers them
  // twice.
  config.DiceCustomize[1].PrefabNamePrefix = config.DiceCustomize[0].PrefabNamePrefix;
  DiceScene dice(config);
  const auto player = dice.Material("Player");
  AddDiceTemplates(dice.scene.resources(), config);
  AddCharacterTemplate(dice.scene.resources());
  // Identity matters: a second material of the same colour would no longer be the one that
  // existing dice wear.
  EXPECT_EQ(dice.Material("Player"), player);
  GameObject* shared = dice.Make(Key(config.DiceCustomize[1], DiceType::d12));
  ASSERT_NE(shared, nullptr);
  // Asked for by the key of skin 1, the die still wears the player's material, because skin 0
  // registered the path first.
  EXPECT_EQ(shared->GetComponent<engine::MeshRenderer>()->sharedMaterial, player);
}

class CharacterTemplateTest : public testing::Test {
 protected:
  // A fatal failure in SetUp makes the framework skip the test body, so the tests can use root and
  // character without checking them again.
  void SetUp() override {
    GameObject* made = dice.Make("Character");
    ASSERT_NE(made, nullptr);
    root = made;
    character = root->GetComponent<Character>();
    ASSERT_NE(character, nullptr);
  }
  // Climbs from the part through its parents until it meets the ancestor. The ancestor's own
  // object counts as below it, and a null part gives false.
  bool Below(const engine::Component* part, const GameObject& ancestor) const {
    for (const GameObject* o = part ? &part->gameObject() : nullptr; o; o = o->parent()) {
      if (o == &ancestor) return true;
    }
    return false;
  }

  DiceScene dice;
  // Both pointers are borrowed from the scene inside dice and live as long as it does.
  GameObject* root = nullptr;
  Character* character = nullptr;
};

TEST_F(CharacterTemplateTest, EveryPartIsSetAndTheLabelHangsBelowTheCanvas) {
  ASSERT_NE(character->Canvas, nullptr);
  EXPECT_EQ(character->Canvas->parent(), root);
  const GameObject& canvas = *character->Canvas;
  // The widgets are of different component classes, so the list spells out their common base type;
  // it could not be deduced.
  for (const engine::Component* widget :
       std::initializer_list<const engine::Component*>{character->MainCircle, character->MainCircleOutline,
                                                       character->BuffCircle, character->BuffCircleBar,
                                                       character->BuffCircleOutline, character->LevelText,
                                                       character->BuffImage, character->ProgressSlider, character->Icon}) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(Below(widget, canvas)) << widget->gameObject().name();
  }
  EXPECT_EQ(character->BuffCircleBar->type, engine::Image::Type::Filled);
  EXPECT_EQ(character->BuffCircleBar->fillMethod, engine::Image::FillMethod::Radial360);
  EXPECT_NE(character->ProgressSlider->fillRect, nullptr);
  EXPECT_EQ(character->LevelText->text, "1");

  // No buff at the start: the outline shows, the ring waits.
  EXPECT_TRUE(character->MainCircleOutline->gameObject().activeSelf());
  // Here hidden means switched off on the ring's own object, whatever the state of its parents.
  for (const engine::Image* ring : {character->BuffCircle, character->BuffCircleBar, character->BuffCircleOutline}) {
    EXPECT_FALSE(ring->gameObject().activeSelf()) << ring->gameObject().name();
  }
  EXPECT_FLOAT_EQ(character->AnimationStateLenght, Character::kJumpSeconds) << "woke with the parts in place";
}

TEST_F(CharacterTemplateTest, BuffObjectsBobAndEffectsWaitHidden) {
  for (GameObject* buff : {character->ShieldBuff, character->SpringBuff, character->WingsBuff}) {
    ASSERT_NE(buff, nullptr);
    EXPECT_FALSE(buff->activeSelf()) << buff->name();
    EXPECT_NE(buff->GetComponent<BuffAnimation>(), nullptr) << buff->name();
    const engine::Mesh* mesh = dice.MeshOf(*buff);
    ASSERT_NE(mesh, nullptr) << buff->name();
    EXPECT_TRUE(mesh->IsWellFormed());
    EXPECT_NE(buff->GetComponent<engine::MeshRenderer>()->drawnMaterial(), nullptr);
  }
  for (GameObject* effect : {character->PickUpEffect, character->DeathEffect, character->LevelUpEffect}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->activeSelf()) << effect->name();
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr) << effect->name();
    EXPECT_TRUE(particles->playOnAwake) << "showing the effect plays it";
  }
  auto* box = root->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->size.y, 0.5f);
  EXPECT_NE(root->GetComponent<engine::Rigidbody>(), nullptr) << "the water's trigger sees only bodies";
}

TEST_F(CharacterTemplateTest, FourBuffRowsInOrderAndOnlyTheSpringHidesTheNumber) {
  const std::vector<Character::BuffColors>& rows = character->BuffColorsList;
  ASSERT_EQ(rows.size(), 4u);
  // The position in this array is the row number the character's list must follow, beginning with
  // the row for no buff.
  const TableType order[] = {TableType::Empty, TableType::Buf1, TableType::Buf2, TableType::Buf3};
  std::set<const GameObject*> icons;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].Buff, order[i]);
    EXPECT_EQ(rows[i].EnableLevelText, order[i] != TableType::Buf2);
    // The row without a buff is the one that must have no icon; a missing icon elsewhere fails as
    // well.
    EXPECT_EQ(rows[i].Icon != nullptr, order[i] != TableType::Empty);
    if (rows[i].Icon) {
      EXPECT_FALSE(rows[i].Icon->activeSelf());
      icons.insert(rows[i].Icon);
    }
    EXPECT_GT(rows[i].MainCircleColor.a, 0.5f) << "the disc is readable";
  }
  // Three rows carry icons, so three entries in the set prove that no two of them share an object.
  EXPECT_EQ(icons.size(), 3u);
  EXPECT_NE(rows[0].MainCircleColor, rows[1].MainCircleColor);
  EXPECT_NE(rows[1].BuffBarColor, rows[2].BuffBarColor);
  EXPECT_NE(rows[2].BuffBarColor, rows[3].BuffBarColor);
}

// The label hangs over the die and is drawn over the scene: a buff object has to be big enough
// to read and reach out from under the label's disc, below it or beside it.
TEST_F(CharacterTemplateTest, EveryBuffObjectIsLargeAndReachesOutFromBehindTheLabel) {
  const GameObject& canvas = *character->Canvas;
  const auto& ring = *character->BuffCircleOutline->gameObject().GetComponent<engine::RectTransform>();
  // The label is laid out in canvas units, and this scale turns them into the units of the meshes.
  const float unit = canvas.transform().localScale.y;
  const float highestCanvas = 0.25f;  // the canvas rises with the tier
  // The ring's centre less half its height gives its lower edge. With a scale of 0.01, a centre at
  // 60 and a height of 40, that is 0.25 + 40 * 0.01 = 0.65.
  const float labelBottom = highestCanvas + (ring.anchoredPosition.y - ring.sizeDelta.y / 2) * unit;
  const float labelHalfWidth = ring.sizeDelta.x / 2 * unit;
  for (GameObject* buff : {character->ShieldBuff, character->SpringBuff, character->WingsBuff}) {
    SCOPED_TRACE(buff->name());
    const engine::Mesh* mesh = dice.MeshOf(*buff);
    ASSERT_NE(mesh, nullptr);
    // One axis stands for all three, so the buff objects have to be scaled evenly for the sizes
    // below to be right.
    const float scale = buff->transform().localScale.x;
    const auto extent = ExtentOf(*mesh);
    const Vector3 size = (extent.max - extent.min) * scale;
    EXPECT_GT(std::max(size.x, size.y), 0.7f) << "as large as the die at least";
    // The start values lie beyond any real vertex, so the first one replaces them.
    float lowest = 1e9f, widest = 0;
    for (Vector3 p : mesh->positions) {
      // The height includes the object's position, while the width below is measured from its own
      // middle.
      lowest = std::min(lowest, buff->transform().localPosition.y + p.y * scale);
      widest = std::max(widest, std::abs(p.x * scale));
    }
    // One way out is enough: the object may hang 0.2 below the disc or stick out 0.2 beside it.
    EXPECT_TRUE(lowest < labelBottom - 0.2f || widest > labelHalfWidth + 0.2f)
        << "lowest " << lowest << ", widest " << widest << ": hidden behind the label";
  }
  auto* feedback = root->GetComponent<DieFeedback>();
  ASSERT_EQ(character->Feedback, feedback);
  for (GameObject* effect : {feedback->Dust, feedback->Splash, feedback->Flash, feedback->GainPop}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->activeSelf()) << effect->name();
  }
  // A different selection from the loop above: these are the parts drawn with a mesh of their own,
  // while GainPop shows a text.
  for (const GameObject* part : {feedback->Dust, feedback->Crown, feedback->Ripple, feedback->Flash}) {
    ASSERT_NE(part, nullptr);
    const engine::Mesh* mesh = dice.MeshOf(*part);
    ASSERT_NE(mesh, nullptr) << part->name();
    EXPECT_TRUE(mesh->IsWellFormed()) << part->name();
  }
  EXPECT_NE(feedback->GainText, nullptr);
}

}  // namespace
