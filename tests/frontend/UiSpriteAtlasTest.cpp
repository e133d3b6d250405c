/*
 * Tests how the sprite atlas places textures on shared pages, when it uploads them, and how it
 * gives room back. Most tests pass textures to Locate, turn the returned placement into page
 * texels with SlotOf, and compare slots, page counts and upload counts. The last ones reserve
 * caller pictures when the atlas is built; one of them fills its picture in blocks and reads the
 * page back through PageTexels. All of it needs a current GL context, so the fixture opens a
 * window first and skips without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OffscreenWindow.h"
#include "engine/render/Texture2D.h"
#include "frontend/UiSpriteAtlas.h"

namespace {

using frontend::UiSpriteAtlas;

class UiSpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    window_ = OpenOffscreenWindow(16, 16, whyNot);
    if (!window_) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
    atlas_ = std::make_unique<UiSpriteAtlas>();
  }
  // The atlas goes first because its GL textures need the window's context to be released. This
  // also runs after a skip in SetUp, when both pointers are still null and reset does nothing.
  void TearDown() override {
    atlas_.reset();
    window_.reset();
  }

  static std::shared_ptr<engine::Texture2D> Make(int width, int height, bool mipChain = false) {
    return std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, mipChain);
  }
  // The slot's texels in page texels, gutter left out.
  struct Slot {
    GLuint page;
    float x0, y0, x1, y1;
  };
  // A placement is an offset and a scale in 0 to 1 page coordinates, so multiplying by the page
  // side gives texels: a scaleU of 64 / kPageSize becomes a width of 64. It suits only textures on
  // a page; one kept apart has scale 1 and would read as a whole page.
  static Slot SlotOf(const UiSpriteAtlas::Placement& p) {
    constexpr float k = UiSpriteAtlas::kPageSize;
    return {p.texture, p.offsetU * k, p.offsetV * k, (p.offsetU + p.scaleU) * k, (p.offsetV + p.scaleV) * k};
  }

  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<UiSpriteAtlas> atlas_;
};

}  // namespace

TEST_F(UiSpriteAtlasTest, SmallTexturesShareAPageInSlotsAGutterApart) {
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  std::vector<Slot> slots;
  const std::pair<int, int> sizes[] = {{64, 64}, {96, 96}, {320, 200}, {1, 1}, {64, 64}};
  for (const auto& [w, h] : sizes) {
    textures.push_back(Make(w, h));
    const Slot slot = SlotOf(atlas_->Locate(textures.back()));
    EXPECT_FLOAT_EQ(slot.x1 - slot.x0, static_cast<float>(w)) << "texels map one to one";
    EXPECT_FLOAT_EQ(slot.y1 - slot.y0, static_cast<float>(h));
    slots.push_back(slot);
  }
  EXPECT_EQ(atlas_->pageCount(), 1);
  const float gutter = UiSpriteAtlas::kGutter;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& a = slots[i];
    EXPECT_EQ(a.page, slots[0].page);
    // The first gutter also lies between a slot and the page's border.
    EXPECT_GE(a.x0, gutter);
    EXPECT_GE(a.y0, gutter);
    for (std::size_t j = 0; j < i; ++j) {
      const Slot& b = slots[j];
      // Each slot brings its own gutter, hence twice the width between neighbours: were the gutter
      // 2, a slot ending at 66 would let the next start at 70. Being apart on one axis is enough.
      const bool apart = a.x0 >= b.x1 + 2 * gutter || b.x0 >= a.x1 + 2 * gutter || a.y0 >= b.y1 + 2 * gutter ||
                         b.y0 >= a.y1 + 2 * gutter;
      EXPECT_TRUE(apart) << i << " and " << j << " leave room for both gutters";
    }
  }
}

TEST_F(UiSpriteAtlasTest, UploadsASlotAgainOnlyWhenItsTextureChanged) {
  auto texture = Make(32, 32);
  const Slot first = SlotOf(atlas_->Locate(texture));
  // Taken after the first Locate, so that the slot's initial upload is not counted below.
  const auto uploads = atlas_->uploadCount();
  atlas_->Locate(texture);
  EXPECT_EQ(atlas_->uploadCount(), uploads);
  // No pixel has changed here; Apply alone marks the texture as changed and costs one more upload.
  texture->Apply();
  const Slot again = SlotOf(atlas_->Locate(texture));
  EXPECT_EQ(atlas_->uploadCount(), uploads + 1);
  EXPECT_EQ(again.x0, first.x0) << "in the same slot";
  EXPECT_EQ(again.y0, first.y0);
}

TEST_F(UiSpriteAtlasTest, LargeAndMipmappedTexturesKeepTheirOwn) {
  auto small = Make(8, 8);
  const GLuint page = atlas_->Locate(small).texture;
  // The first is one texel too wide, the second too tall, and the third would fit by size but has
  // a mip chain. The braced list keeps all three alive for the whole loop.
  for (const auto& texture : {Make(UiSpriteAtlas::kLargestSide + 1, 4), Make(4, 2048), Make(64, 64, true)}) {
    const UiSpriteAtlas::Placement placement = atlas_->Locate(texture);
    EXPECT_NE(placement.texture, page);
    EXPECT_NE(placement.texture, 0u);
    // Offset 0 and scale 1 leave texture coordinates as they are, since the sprite samples its
    // whole own texture.
    EXPECT_EQ(placement.offsetU, 0);
    EXPECT_EQ(placement.offsetV, 0);
    EXPECT_EQ(placement.scaleU, 1);
    EXPECT_EQ(placement.scaleV, 1);
  }
  EXPECT_EQ(atlas_->pageCount(), 1);
}

TEST_F(UiSpriteAtlasTest, PagesAreAddedWhenFullAndGivenBackWhenTheirTexturesAreGone) {
  // Four of these fill a page.
  const int side = UiSpriteAtlas::kLargestSide - 2 * UiSpriteAtlas::kGutter;
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  // With its two gutters each texture takes exactly kLargestSide a side, so the fifth no longer
  // fits and opens a second page.
  for (int i = 0; i < 5; ++i) {
    textures.push_back(Make(side, side));
    atlas_->Locate(textures.back());
  }
  ASSERT_EQ(atlas_->pageCount(), 2);
  // This copy keeps the fifth texture alive through the clear; the other four lose their last
  // owner here, which is what lets Prune drop their slots.
  auto survivor = textures.back();
  textures.clear();
  atlas_->Prune();
  EXPECT_EQ(atlas_->pageCount(), 1);
  // The survivor moved with the packing, uploaded there at once.
  const auto uploads = atlas_->uploadCount();
  // An unchanged count shows that Prune itself did the upload; had it been put off, this Locate
  // would raise it.
  const Slot slot = SlotOf(atlas_->Locate(survivor));
  EXPECT_EQ(atlas_->uploadCount(), uploads);
  EXPECT_FLOAT_EQ(slot.x0, UiSpriteAtlas::kGutter);
  EXPECT_FLOAT_EQ(slot.y0, UiSpriteAtlas::kGutter);
  // Three more and the survivor make four, which is a full page and no more.
  for (int i = 0; i < 3; ++i) {
    textures.push_back(Make(side, side));
    atlas_->Locate(textures.back());
  }
  EXPECT_EQ(atlas_->pageCount(), 1) << "the freed room is used again";
}

TEST_F(UiSpriteAtlasTest, ACallersPictureKeepsItsPlaceOnTheFirstPage) {
  const std::vector<std::uint8_t> picture(200u * 100u * 4u, 255);
  const UiSpriteAtlas::Picture pictures[] = {{200, 100, picture.data()}, {200, 100, picture.data()}};
  // A local atlas, as pictures are given at construction. It is destroyed when the test body ends,
  // before TearDown closes the window.
  UiSpriteAtlas atlas(pictures);
  const Slot reserved = SlotOf(atlas.reserved(0));
  const Slot second = SlotOf(atlas.reserved(1));
  EXPECT_GE(second.x0, reserved.x1 + 2 * UiSpriteAtlas::kGutter) << "side by side";
  EXPECT_FLOAT_EQ(reserved.x1 - reserved.x0, 200);
  EXPECT_FLOAT_EQ(reserved.y1 - reserved.y0, 100);
  // Pictures of equal height side by side form one strip, so a slot is clear of both when it
  // starts right of the second or past the strip's rows, a gutter further on.
  const auto outside = [&](const Slot& s) {
    return s.x0 >= second.x1 + UiSpriteAtlas::kGutter || s.y0 >= reserved.y1 + UiSpriteAtlas::kGutter;
  };
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  for (int i = 0; i < 6; ++i) {
    textures.push_back(Make(90, 40));
    const Slot slot = SlotOf(atlas.Locate(textures.back()));
    EXPECT_EQ(slot.page, reserved.page) << "sprites share the picture's page";
    EXPECT_TRUE(outside(slot)) << i;
  }
  // Dropping three of the six sprites gives Prune slots to free, while the reserved picture must
  // not move by even a texel.
  textures.erase(textures.begin(), textures.begin() + 3);
  atlas.Prune();
  EXPECT_EQ(atlas.pageCount(), 1);
  const Slot still = SlotOf(atlas.reserved(0));
  EXPECT_EQ(still.x0, reserved.x0);
  EXPECT_EQ(still.y0, reserved.y0);
  for (const auto& texture : textures) EXPECT_TRUE(outside(SlotOf(atlas.Locate(texture))));
}

namespace {

// The page's texels in a box of page coordinates, read back through a framebuffer.
std::vector<std::uint8_t> PageTexels(GLuint page, int x, int y, int width, int height) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Attaching the page makes its texels readable. glReadPixels returns the lowest y first, so the
  // bytes come out in the texture's own row order.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page, 0);
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

}  // namespace

// A picture reserved empty is filled block by block: a block lands where the picture's own
// texels are, and one at the picture's edge carries on into the gutter that filtering reads.
TEST_F(UiSpriteAtlasTest, APictureFilledLaterTakesEachBlockInPlaceAndAtItsEdgeInItsGutter) {
  // A null pointer reserves the room without giving any pixels.
  const UiSpriteAtlas::Picture pictures[] = {{8, 6, nullptr}};
  UiSpriteAtlas atlas(pictures);
  const Slot slot = SlotOf(atlas.reserved(0));
  const int x0 = static_cast<int>(slot.x0), y0 = static_cast<int>(slot.y0);
  auto block = [](int texels, std::vector<std::uint8_t> rgba) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < texels; ++i) bytes.insert(bytes.end(), rgba.begin(), rgba.end());
    return bytes;
  };
  const std::vector<std::uint8_t> black = block(8 * 6, {0, 0, 0, 255});
  const std::vector<std::uint8_t> red = block(2, {255, 0, 0, 255});
  const std::vector<std::uint8_t> blue = block(2, {0, 0, 255, 255});
  const std::vector<std::uint8_t> green = block(2, {0, 255, 0, 255});
  // Covers the whole picture, so its gutter turns black too and later blocks stand out against it.
  atlas.UpdateReserved(0, 0, 0, 8, 6, black.data());
  atlas.UpdateReserved(0, 3, 2, 2, 1, red.data());    // inside
  atlas.UpdateReserved(0, 6, 5, 2, 1, blue.data());   // the far corner
  // Covers columns 6 and 7 of row 5, the last row, so it touches both the right and the bottom
  // edge.
  atlas.UpdateReserved(0, 7, 0, 2, 1, green.data());  // runs out of the picture: left out
  // Columns 7 and 8 are asked for but the last is 7. The whole block is refused, even the texel
  // that would fit.
  const int gutter = UiSpriteAtlas::kGutter;
  // The picture and its gutter, first row first.
  const int width = 8 + 2 * gutter, height = 6 + 2 * gutter;
  const std::vector<std::uint8_t> texels = PageTexels(slot.page, x0 - gutter, y0 - gutter, width, height);
  // Takes picture coordinates, where negative values or ones past the edge reach into the gutter.
  // Were the gutter 1, width would be 10 and at(3, 2) would start at byte (3 * 10 + 4) * 4 = 136.
  auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y + gutter) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x + gutter)) * 4;
    return std::vector<std::uint8_t>(texels.begin() + static_cast<std::ptrdiff_t>(i),
                                     texels.begin() + static_cast<std::ptrdiff_t>(i) + 4);
  };
  const std::vector<std::uint8_t> redTexel(red.begin(), red.begin() + 4), blueTexel(blue.begin(), blue.begin() + 4);
  const std::vector<std::uint8_t> blackTexel(black.begin(), black.begin() + 4);
  EXPECT_EQ(at(3, 2), redTexel);
  EXPECT_EQ(at(4, 2), redTexel);
  EXPECT_EQ(at(5, 2), blackTexel) << "only the block";
  EXPECT_EQ(at(3, 1), blackTexel);
  EXPECT_EQ(at(-gutter, -gutter), blackTexel) << "the first corner's gutter";
  EXPECT_EQ(at(7, 5), blueTexel);
  EXPECT_EQ(at(7 + gutter, 5 + gutter), blueTexel) << "the corner's gutter";
  EXPECT_EQ(at(7 + gutter, 5), blueTexel) << "the right gutter";
  EXPECT_EQ(at(6, 5 + gutter), blueTexel) << "the bottom gutter";
  // Column 5 lies beside the blue block, so the gutter under it still repeats the black texel
  // above.
  EXPECT_EQ(at(5, 5 + gutter), blackTexel);
  EXPECT_EQ(at(7, 0), blackTexel) << "the block that ran out of the picture";
}
