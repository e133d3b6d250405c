/*
 * Checks that components can be looked up and cast by their own type or by a base, although the
 * answer for a type is remembered after it was first worked out. The lookups are therefore
 * repeated, so that both the fresh and the remembered answer are compared. The numbered templates
 * supply many distinct types, to check that answers survive the growth of the table that keeps
 * them.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Enough distinct types to make the per-thread table grow several times.
template <int N>
class Numbered : public engine::Component {};

// Only this subclass is added to an object, so asking for Numbered<N> has to find it through its
// base.
template <int N>
class NumberedChild : public Numbered<N> {};

// Adds one component for each number, in rising order, since a fold over the comma operator runs
// from left to right.
template <int... N>
void AddNumbered(engine::GameObject& object, std::integer_sequence<int, N...>) {
  (object.AddComponent<NumberedChild<N>>(), ...);
}

template <int N>
void ExpectFound(const engine::GameObject& object) {
  // Checked first because the comparison below would also hold if both lookups returned null.
  EXPECT_NE(object.GetComponent<Numbered<N>>(), nullptr) << N;
  EXPECT_EQ(object.GetComponent<Numbered<N>>(), object.GetComponent<NumberedChild<N>>()) << N;
}

template <int... N>
void ExpectEachFound(const engine::GameObject& object, std::integer_sequence<int, N...>) {
  (ExpectFound<N>(object), ...);
}

}  // namespace

// The answer is remembered per dynamic type: a miss for one asked type must not stand for
// another, and a base must keep finding each of its subclasses.
TEST(ComponentKinds, GetComponentFindsSubclassesAfterMissesWereRemembered) {
  engine::Scene scene;
  engine::GameObject& label = scene.CreateObject("Label");
  label.AddComponent<engine::RectTransform>();
  auto& text = label.AddComponent<engine::Text>();
  engine::GameObject& icon = scene.CreateObject("Icon");
  auto& image = icon.AddComponent<engine::Image>();

  // The second pass asks the same questions when the answers are already known. Hits and misses
  // alternate, so a remembered miss for Image must not hide the Graphic that the Text also is.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(label.GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(label.GetComponent<engine::Graphic>(), &text);
    EXPECT_EQ(icon.GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(icon.GetComponent<engine::Graphic>(), &image);
    EXPECT_EQ(icon.GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(label.GetComponentsInChildren<engine::Graphic>().size(), 1u);
  }
}

// A slider is also a touch handler beside Component: the cast must land on that base, not on
// the component's own address.
TEST(ComponentKinds, CastsToASecondBaseAtItsOwnAddress) {
  engine::Scene scene;
  engine::GameObject& object = scene.CreateObject("Slider");
  auto& slider = object.AddComponent<engine::Slider>();
  for (int pass = 0; pass < 2; ++pass) {
    // The static_cast gives the address of the handler part inside the slider, which is what both
    // the first and the remembered lookup must return.
    EXPECT_EQ(object.GetComponent<engine::PointerDownHandler>(), static_cast<engine::PointerDownHandler*>(&slider));
    EXPECT_EQ(object.GetComponent<engine::DragHandler>(), static_cast<engine::DragHandler*>(&slider));
  }
}

// An Image sets two bits, its own and that of its base Graphic, while a RectTransform sets one.
TEST(ComponentKinds, MaskHasABitForEveryKindTheTypeIs) {
  using Kinds = engine::ComponentKinds<engine::Image, engine::Graphic, engine::RectTransform, engine::Text>;
  engine::Scene scene;
  engine::GameObject& object = scene.CreateObject("Object");
  const auto& image = object.AddComponent<engine::Image>();
  const auto& rect = object.AddComponent<engine::RectTransform>();
  EXPECT_EQ(Kinds::Of(image), Kinds::Bit<engine::Image>() | Kinds::Bit<engine::Graphic>());
  EXPECT_EQ(Kinds::Of(rect), Kinds::Bit<engine::RectTransform>());
  EXPECT_EQ(Kinds::Of(image), Kinds::Bit<engine::Image>() | Kinds::Bit<engine::Graphic>()) << "remembered";
  // Through the base pointer the cast goes by what the object really is: it succeeds down to Image
  // and gives null for Text, although Text is a Graphic too.
  const engine::Graphic* graphic = &image;
  EXPECT_EQ(engine::ComponentCast<engine::Image>(graphic), &image);
  EXPECT_EQ(engine::ComponentCast<engine::Text>(graphic), nullptr);
}

TEST(ComponentKinds, StaysRightAsTheTableGrows) {
  engine::Scene scene;
  engine::GameObject& object = scene.CreateObject("Many");
  constexpr auto kTypes = std::make_integer_sequence<int, 70>{};
  AddNumbered(object, kTypes);
  ExpectEachFound(object, kTypes);
  // A miss asked for after the 70 types are known; the second round of lookups shows that it
  // disturbed none of them.
  EXPECT_EQ(object.GetComponent<engine::RectTransform>(), nullptr);
  ExpectEachFound(object, kTypes);
}
