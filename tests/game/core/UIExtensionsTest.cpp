/*
 * Checks the click handler that UIExtensions::AddOnClick puts on a button. Emitted events and the
 * button's action append to the same list, so its contents show which came first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusTest.h"
#include "core/UIExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

using ::testing::ElementsAre;

namespace {

class UIExtensionsTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    GEMP::SetEmitObserver([this](EventValue type, const Payload&) { seen.push_back(type.FullName()); });
  }

  // Declared before the button, which is created from it.
  engine::Scene scene;
  engine::Button& button = scene.CreateObject("Button").AddComponent<engine::Button>();
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(UIExtensionsTest, ClickSoundComesBeforeTheAction) {
  UIExtensions::AddOnClick(button, [this] { seen.push_back("action"); });
  button.Click();
  EXPECT_THAT(seen, ElementsAre("Audio.PlayClick", "action"));
}

TEST_F(UIExtensionsTest, ButtonWithoutActionStillClicks) {
  // With no action given, the click must still emit the sound event.
  UIExtensions::AddOnClick(button);
  button.Click();
  EXPECT_THAT(seen, ElementsAre("Audio.PlayClick"));
}
