/*
 * Puts a menu test on top of the progression fixture: SetUp ends the tutorial, installs a fake
 * advertising provider and creates a canvas. The widget helpers build on Object, which hangs a
 * named object with a RectTransform under a parent, so a button value is a button, and a button is
 * two nested objects. Events raised during setup are cleared last, so that emitted starts empty
 * for the test.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/ProgressionFixture.h"
#include "services/ADManager.h"
#include "services/AdvertisingProvider.h"
#include "ui/ButtonValue.h"

// An SDK with a rewarded video ready or not, as the test says.
class ReadyAdProvider : public AdvertisingProvider {
 public:
  void SetLogLevel(LogLevel) override {}
  void SetTesting(bool) override {}
  void Initialize(std::string_view, Kinds, bool) override {}
  void SetListener(AdvertisingListener*) override {}
  // The kinds are a bit mask: a request for several of them counts as loaded once the rewarded bit
  // is among them, and a request without that bit never does.
  bool IsLoaded(Kinds kinds) const override { return rewardedReady && (kinds & kRewardedVideo) != 0; }
  // Showing leaves rewardedReady as it was and calls no listener, so a test has to raise the
  // outcome itself.
  bool Show(Kinds kinds) override { return IsLoaded(kinds); }
  void Hide(Kinds) override {}

  bool rewardedReady = false;
};

// The shipped configuration past the tutorial, an advertising manager whose rewarded video the
// test makes ready, and a canvas to hang widgets on.
class MenuTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // The stage count is one past the last index, so no stage is running.
    player().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    auto provider = std::make_unique<ReadyAdProvider>();
    // The raw pointer is taken before the move below, which leaves provider null.
    ads = provider.get();
    auto& manager = Create<ADManager>();
    manager.SetProvider(std::move(provider));
    canvas.AddComponent<engine::Canvas>();
    scene.Step(0);
    emitted.clear();
  }

  void TearDown() override {
    // The canvas goes first, while what the base fixture tears down is still there for its
    // widgets.
    scene.Destroy(&canvas);
    ProgressionTest::TearDown();
  }

  // Spends the whole balance before adding, so the result is exactly the given amount: from 120,
  // SetBalance(50) spends 120 and then adds 50.
  static void SetBalance(int crystals) {
    ResourceManager::SpendResourceByType(ResourceType::MONEY, Balance(), true, false);
    ResourceManager::AddResourceByType(ResourceType::MONEY, crystals, false);
  }

  int Count(std::string_view event) const {
    int count = 0;
    for (const auto& e : emitted) count += e.event == event ? 1 : 0;
    return count;
  }

  engine::GameObject& Object(const std::string& name, engine::GameObject& parent) {
    auto& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>();
    return object;
  }

  engine::Text& MakeText(const std::string& name, engine::GameObject& parent) {
    return Object(name, parent).AddComponent<engine::Text>();
  }

  // A button with a face image inside a holder whose image is its shadow.
  engine::Button& MakeButton(const std::string& name, engine::GameObject& parent) {
    auto& holder = Object(name + "Shadow", parent);
    holder.AddComponent<engine::Image>();
    auto& object = Object(name, holder);
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
  }

  ButtonValue& MakeButtonValue(const std::string& name, engine::GameObject& parent) {
    auto& object = MakeButton(name, parent).gameObject();
    auto& button = object.AddComponent<ButtonValue>();
    button._value = &MakeText(name + "Value", object);
    return button;
  }

  // A refusal shake that only records that it played.
  engine::Animation& MakeRefusal(engine::GameObject& on, const std::string& clip) {
    auto& animation = on.AddComponent<engine::Animation>();
    animation.AddClip({clip, 0.3f, false, {}, {}});
    animation.defaultClip = clip;
    return animation;
  }

  // Not owned: the manager was handed the provider in SetUp.
  ReadyAdProvider* ads = nullptr;
  engine::GameObject& canvas = scene.CreateObject("Canvas");
};
