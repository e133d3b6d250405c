/*
 * Checks the rules of the render data types on the CPU side: pixel layout and bounds in Texture2D,
 * the shared and own materials of MeshRenderer, and the shape a Mesh must have. Texture tests
 * write through pixels or blocks and compare both GetPixel and the raw bytes, which ties
 * coordinates to memory order. Pixel writes alone leave a texture's version as it is; Apply raises
 * it. A picture may also be left to a callback that runs when the texture is first read or partly
 * written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Texture2D;
using engine::TextureFormat;

TEST(Texture2D, SetPixelsRefusesABlockPastAnyEdgeAndWritesNothing) {
  // The block misses by one pixel at each edge: 121 + 8 = 129 on the right and 119 + 10 = 129 at
  // the top, against a size of 128. An empty width or a negative height is refused as well.
  struct Case {
    const char* name;
    int x, y, w, h;
  };
  // A 128 x 128 mask and the 8 x 10 hole block.
  const Case cases[] = {
      {"left", -1, 10, 8, 10},  {"bottom", 10, -1, 8, 10}, {"right", 121, 10, 8, 10},
      {"top", 10, 119, 8, 10},  {"no width", 10, 10, 0, 10}, {"negative height", 10, 10, 8, -10},
  };
  const std::vector<Color> hole(80, Color::Clear());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D mask(128, 128, TextureFormat::Alpha8);
    mask.Fill(Color::White());
    // A copy, not a reference, so it keeps the state from before the refused call.
    const std::vector<std::uint8_t> before = mask.bytes();
    EXPECT_FALSE(mask.SetPixels(c.x, c.y, c.w, c.h, hole));
    EXPECT_EQ(mask.bytes(), before);
  }
  Texture2D mask(128, 128, TextureFormat::Alpha8);
  mask.Fill(Color::White());
  // The block needs 8 * 10 = 80 colours, so 79 is one short.
  EXPECT_FALSE(mask.SetPixels(10, 10, 8, 10, std::vector<Color>(79, Color::Clear()))) << "too few colours";
  // Flush against the upper-right corner fits.
  ASSERT_TRUE(mask.SetPixels(120, 118, 8, 10, hole));
  // 120 + 8 and 118 + 10 both come to 128, so the block ends at pixel (127, 127). The last two
  // checks are its neighbours just left of and below it, which must stay opaque.
  EXPECT_EQ(mask.GetPixel(120, 118).a, 0);
  EXPECT_EQ(mask.GetPixel(127, 127).a, 0);
  EXPECT_EQ(mask.GetPixel(119, 127).a, 1);
  EXPECT_EQ(mask.GetPixel(127, 117).a, 1);
}

TEST(Texture2D, SetPixelsLaysRowsFromTheBottomUp) {
  Texture2D texture(4, 4, TextureFormat::RGBA32);
  const std::vector<Color> block = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
  ASSERT_TRUE(texture.SetPixels(1, 2, 2, 2, block));
  // The block starts at (1, 2) and runs along x first: colours 0 and 1 fill row 2, colours 2 and 3
  // fill row 3 above it.
  EXPECT_EQ(texture.GetPixel(1, 2), block[0]);
  EXPECT_EQ(texture.GetPixel(2, 2), block[1]);
  EXPECT_EQ(texture.GetPixel(1, 3), block[2]);
  EXPECT_EQ(texture.GetPixel(2, 3), block[3]);
  // Pixel (2, 2) is number 2 * 4 + 2 = 10, so with four bytes each its green byte is at 41. It
  // holds block[1], pure green, hence 255.
  EXPECT_EQ(texture.bytes()[(2 * 4 + 2) * 4 + 1], 255) << "row-major from the bottom row";
}

TEST(Texture2D, Alpha8KeepsOnlyAlphaOneBytePerPixel) {
  Texture2D mask(2, 2, TextureFormat::Alpha8);
  EXPECT_EQ(mask.bytes().size(), 4u);
  mask.SetPixel(1, 0, {0.2f, 0.3f, 0.4f, 0.6f});
  const Color read = mask.GetPixel(1, 0);
  // The colour channels are not stored and read back as 1, whatever was written.
  EXPECT_EQ(read.r, 1);
  EXPECT_EQ(read.g, 1);
  EXPECT_EQ(read.b, 1);
  // One byte holds steps of 1/255, so rounding can shift alpha by up to half a step. Here 0.6 *
  // 255 = 153, the byte expected below.
  EXPECT_NEAR(read.a, 0.6f, 0.5f / 255);
  EXPECT_EQ(mask.bytes()[1], 153);
  EXPECT_EQ(mask.GetPixel(2, 0), Color::Clear()) << "outside reads clear";
  mask.SetPixel(-1, 0, Color::White());  // ignored
  // Only byte 1, for pixel (1, 0), has changed; the write at x = -1 has not landed in another
  // pixel.
  EXPECT_EQ(mask.bytes(), (std::vector<std::uint8_t>{0, 153, 0, 0}));
}

TEST(Texture2D, OnlyApplyPublishesANewVersion) {
  Texture2D mask(8, 8, TextureFormat::Alpha8);
  const auto first = mask.version();
  mask.Fill(Color::Clear());
  mask.SetPixel(1, 1, Color::White());
  EXPECT_EQ(mask.version(), first);
  mask.Apply();
  EXPECT_GT(mask.version(), first);
  const auto second = mask.version();
  // Nothing was written since the last Apply, yet the version must rise again.
  mask.Apply();
  EXPECT_GT(mask.version(), second);
}

TEST(MeshRenderer, MaterialCopiesTheSharedOneOnceAndLeavesItAlone) {
  engine::Scene scene;
  auto shared = std::make_shared<Material>("dicematerial_1", Color{0.5f, 0.5f, 0.5f, 1});
  auto mask = std::make_shared<Texture2D>(4, 4, TextureFormat::Alpha8);
  auto& first = scene.CreateObject("A").AddComponent<MeshRenderer>();
  auto& second = scene.CreateObject("B").AddComponent<MeshRenderer>();
  first.SetSharedMaterial(shared);
  second.SetSharedMaterial(shared);
  // Until material() is called, the renderer draws the shared object itself, not a copy.
  EXPECT_EQ(first.drawnMaterial(), shared.get());

  // The first call makes the copy. The reference is kept to show that later calls return the same
  // object and that changes to it are what gets drawn.
  Material& own = first.material();
  own.color = Color{1, 0, 0, 1};
  own.SetTexture(Material::kAlphaTexture, mask);
  EXPECT_EQ(&first.material(), &own) << "copied once";
  EXPECT_EQ(own.name, "dicematerial_1");
  EXPECT_EQ(first.drawnMaterial(), &own);
  EXPECT_EQ(shared->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(shared->GetTexture(Material::kAlphaTexture), nullptr);
  // The other renderer must not pick up the copy made for the first.
  EXPECT_EQ(second.drawnMaterial(), shared.get());

  // A new shared material replaces the own copy.
  auto other = std::make_shared<Material>("other");
  first.SetSharedMaterial(other);
  EXPECT_EQ(first.drawnMaterial(), other.get());
  // With the old copy dropped, this call starts from `other`, so the earlier changes do not carry
  // over.
  EXPECT_EQ(first.material().name, "other");
}

TEST(Mesh, IsWellFormedChecksArrayLengthsAndIndices) {
  // Builds a new triangle for each case, so one case's change cannot reach the next.
  auto triangle = [] {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.indices = {0, 1, 2};
    return mesh;
  };
  struct Case {
    const char* name;
    void (*change)(Mesh&);
    bool wellFormed;
  };
  // A per-vertex array must be empty or as long as `positions`, here 3. Indices must lie below the
  // vertex count, so 3 is one too far, and come in threes, so a fourth one is refused.
  const Case cases[] = {
      {"plain triangle", [](Mesh&) {}, true},
      {"full per-vertex arrays",
       [](Mesh& m) {
         m.normals.assign(3, {0, 0, 1});
         m.uv.assign(3, {});
         m.colors.assign(3, Color::White());
       },
       true},
      {"empty mesh", [](Mesh& m) { m = Mesh{}; }, true},
      {"short normals", [](Mesh& m) { m.normals.assign(2, {0, 0, 1}); }, false},
      {"long uv", [](Mesh& m) { m.uv.assign(4, {}); }, false},
      {"short colours", [](Mesh& m) { m.colors.assign(1, Color::White()); }, false},
      {"index past the vertices", [](Mesh& m) { m.indices[2] = 3; }, false},
      {"dangling index count", [](Mesh& m) { m.indices.push_back(0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh = triangle();
    c.change(mesh);
    EXPECT_EQ(mesh.IsWellFormed(), c.wellFormed);
  }
}

// A texture painted on first use reads as painted whichever way it is first touched, is painted
// once, keeps what is written over the picture, and is not painted at all when filled over whole.
TEST(Texture2D, APictureLeftToItsFirstUseIsPaintedOnceBeforeAnyReadOrWrite) {
  const Color green{0, 1, 0, 1};
  const Color white = Color::White();
  struct Case {
    const char* name;
    // A std::function because some of the cases capture `white`, which a plain function pointer
    // could not hold.
    std::function<void(Texture2D&)> touch;
    Color atOne, atThree;  // pixels (1, 1) and (3, 3) afterwards
    int paints;
  };
  const Case cases[] = {
      {"read by pixel", [](Texture2D& t) { t.GetPixel(0, 0); }, green, green, 1},
      {"read as bytes", [](Texture2D& t) { (void)t.bytes(); }, green, green, 1},
      {"written by pixel", [&](Texture2D& t) { t.SetPixel(1, 1, white); }, white, green, 1},
      {"written as a block", [&](Texture2D& t) { t.SetPixels(1, 1, 1, 1, std::vector<Color>{white}); }, white, green, 1},
      {"filled", [&](Texture2D& t) { t.Fill(white); }, white, white, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D texture(4, 4, TextureFormat::RGBA32);
    int paints = 0;
    // The callback writes to its canvas with Fill, and a count of 1 shows that this write does not
    // set off another painting.
    texture.PaintOnFirstUse([&paints, green](Texture2D& canvas) {
      ++paints;
      canvas.Fill(green);
    });
    // Publishing does not count as a use, so the picture is still unpainted after it.
    texture.Apply();
    EXPECT_EQ(paints, 0) << "not before it is used";
    c.touch(texture);
    // These reads are uses too. The count is checked after them, so a picture painted again, or
    // painted late over a full fill, would show up in it.
    EXPECT_EQ(texture.GetPixel(1, 1), c.atOne);
    EXPECT_EQ(texture.GetPixel(3, 3), c.atThree);
    EXPECT_EQ(paints, c.paints);
  }
}
