/*
 * Drives the skin shop through its buttons, drags and events, then compares the widgets, the
 * player's data and the event log with what is expected. The fixture trims the skin table, builds
 * the canvas, and clears the log after one frame, so a test sees just the events it causes. Tests
 * browse or refill the menu for a skin, read back which main button is up, and press it. Balance,
 * ownership and video readiness have to be set before the menu is refilled, because the refill
 * picks the button from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/CustomizeMenuLayout.h"
#include "assets/DiceTemplates.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/EventFreeResourceAD_Message.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuFixture.h"
#include "progression/AchievementManager.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/DiceCustomizeSliderElement.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/PagedScrollRect.h"
#include "ui/RotateAround.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

namespace {

using State = CustomizeMenuFullScreenView::MainButton;
using Analytics = AnalyticsResource_Message;

// One more than a page of nine holds, so the grid needs a second page with a single cell on it.
constexpr int kSkins = 10;

// Ten skins over three price tiers (300, 600, 1200: skins 0-3, 4-6, 7-9), only the first owned,
// the shop as the game lays it out on the canvas beside an interface manager, and the grid built
// by an achievement manager reporting in.
class CustomizeMenuTest : public MenuTest {
 protected:
  void Tune(nlohmann::json& config) override {
    auto& skins = config["DiceCustomize"];
    // The table has to hold at least kSkins rows beforehand, or the erase would start past its
    // end.
    skins.erase(skins.begin() + kSkins, skins.end());
    for (int i = 0; i < kSkins; ++i) {
      // Id equals the row index, so Cell(5), Skin(5) and Own(5) all concern the same skin.
      skins[i]["Id"] = i;
      // The boundaries fall between rows: 3 is still tier 0, 4 and 6 are tier 1, 7 is the first of
      // tier 2.
      skins[i]["TierId"] = i < 4 ? 0 : i < 7 ? 1 : 2;
      skins[i]["Default"] = i == 0;
    }
  }

  // Order matters here: the base set-up comes first because the dice templates read BaseData(),
  // and the menu exists before the manager whose report fills its grid.
  void SetUp() override {
    MenuTest::SetUp();
    AddDiceTemplates(scene.resources(), DataManager::BaseData());
    ui = &canvas.AddComponent<UserInterfaceManager>();
    menu = &BuildCustomizeMenu(canvas);
    view = menu->CustomizeMenuFullScreenView;
    Create<AchievementManager>();
    scene.Step(0);
    // Start-up events are dropped, otherwise exact comparisons such as the single CustomizeClick
    // on opening would fail.
    emitted.clear();
  }

  // The bounds-checked at() turns a grid that came out too short into a failure with an exception
  // instead of a read past the end.
  DiceCustomizeSliderElement& Cell(int index) const {
    return *menu->customizeSliderElements().at(static_cast<std::size_t>(index));
  }
  const DiceCustomize& Skin(int index) const {
    return DataManager::BaseData().DiceCustomize.at(static_cast<std::size_t>(index));
  }
  // Reads the open or closed look from the model's own material. The fallback of -1 is neither 0
  // nor 1, so a material without the value fails whichever look a test expects. The model must
  // carry a MeshRenderer.
  static int Closed(const engine::GameObject& model) {
    return model.GetComponent<engine::MeshRenderer>()->material().GetInt(DiceCustomizeSliderElement::kClosed, -1);
  }
  static int Closed(const DiceCustomizeSliderElement& cell) { return Closed(*cell.Model); }

  // The one main button shown; fails when there is not exactly one.
  State Shown() const {
    std::vector<State> shown;
    // All five candidates are looked at without stopping at the first hit, so two buttons shown
    // together are noticed.
    for (State s : {State::Select, State::Back, State::Buy, State::AD, State::ADLoading}) {
      if (view->ButtonObject(s)->activeSelf()) shown.push_back(s);
    }
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(shown.size(), 1u);
    // The fallback keeps front() off an empty vector; the test has already failed by then.
    return shown.empty() ? State::Select : shown.front();
  }

  // Steps whole frames until the time is reached, so it rounds up: 0.55 seconds become 17 frames,
  // about 0.57 seconds.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) scene.Step(1.0f / 30);
  }

  // Writes ownership straight into the player's data, with no payment or event, so the menu has to
  // be opened or refilled afterwards to show it.
  static void Own(int id) { player().BuyedCustomize.push_back(id); }

  // The three pointers are borrowed from components on the canvas and set again by SetUp for each
  // test.
  UserInterfaceManager* ui = nullptr;
  CustomizeMenu* menu = nullptr;
  CustomizeMenuFullScreenView* view = nullptr;
};

TEST_F(CustomizeMenuTest, TenSkinsMakeTwoPagesOfNineAndOneWithADotEach) {
  // Fatal, because the next lines reach into child(0) and child(1).
  ASSERT_EQ(view->DiceCustomizeSliderParent->childCount(), 2u);
  EXPECT_EQ(view->DiceCustomizeSliderParent->child(0)->childCount(), 9u);
  EXPECT_EQ(view->DiceCustomizeSliderParent->child(1)->childCount(), 1u);
  EXPECT_EQ(view->DiceCustomizeSliderPagesParent->childCount(), 2u);
  ASSERT_EQ(menu->customizeSliderElements().size(), static_cast<std::size_t>(kSkins));
  ASSERT_EQ(menu->customizeDiceModels().size(), static_cast<std::size_t>(kSkins));
  EXPECT_EQ(Cell(9).gameObject().parent(), view->DiceCustomizeSliderParent->child(1));

  for (int i = 0; i < kSkins; ++i) {
    const bool owned = i == 0;
    EXPECT_EQ(Cell(i).Locked->activeSelf(), !owned) << i;
    EXPECT_EQ(Closed(Cell(i)), owned ? 0 : 1) << i;
    EXPECT_FLOAT_EQ(Cell(i).MainBackground->color.a, owned ? 0.5f : 0.15f) << i;  // the current skin is browsed
    EXPECT_EQ(Cell(i).Rotator->enabled(), owned) << i;
    // The large models stay hidden until the menu is opened, even the one of the owned skin.
    EXPECT_FALSE(menu->customizeDiceModels()[static_cast<std::size_t>(i)]->activeSelf()) << i;
  }
  // The grid's 900 units on a 1080-pixel screen leave 90 pixels each side, and one more.
  const engine::Vector4 mask = menu->mask();
  // x and z are the left and right edges, 91 and 989, and w is the full height of the screen.
  EXPECT_FLOAT_EQ(mask.x, 91);
  EXPECT_FLOAT_EQ(mask.z, 1080 - 91);
  EXPECT_FLOAT_EQ(mask.w, 1920);
  // Lock and die are separate meshes that take the same rectangle under different property names,
  // so both are checked on the material actually drawn.
  const auto* lock = Cell(3).Locked->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(lock->drawnMaterial()->GetVector(DiceCustomizeSliderElement::kClipRect), mask);
  EXPECT_EQ(Cell(3).Model->GetComponent<engine::MeshRenderer>()->drawnMaterial()->GetVector(
                DiceCustomizeSliderElement::kCustomClipRect),
            mask);
}

TEST_F(CustomizeMenuTest, TheDotOfThePageInViewIsMarkedAsTheGridPagesOnWholePages) {
  // Checks the scroll position and both dots together; the text says in a failure which step went
  // wrong.
  const auto expectPage = [&](int page, const char* after) {
    // With exactly two pages the normalized position equals the page number, 0 or 1. A third page
    // would break this shortcut.
    EXPECT_FLOAT_EQ(view->SliderCustomize->normalizedPosition().x, static_cast<float>(page)) << after;
    for (int dot = 0; dot < 2; ++dot) {
      const engine::GameObject& shown = *view->DiceCustomizeSliderPagesParent->child(static_cast<std::size_t>(dot));
      const bool current = dot == page;
      EXPECT_FLOAT_EQ(shown.GetComponent<engine::Image>()->color.a, current ? 1 : CustomizeMenu::kOtherPageDotAlpha)
          << after << ", dot " << dot;
      EXPECT_FLOAT_EQ(shown.transform().localScale.x, current ? CustomizeMenu::kCurrentPageDotScale : 1)
          << after << ", dot " << dot;
    }
  };
  // Set before opening, as the menu opens on the current skin and therefore on its page.
  player().CurrentDiceCustomizeIndex = 0;
  menu->OpenCustomizeMenu();
  expectPage(0, "opening");
  menu->NextOrPreviousCustomizeInMenu(true);
  menu->NextOrPreviousCustomizeInMenu(true);
  expectPage(0, "two skins on, still on the first page");
  // Skin 8 is the last cell of the first page, so one step on reaches skin 9 and has to turn the
  // page.
  menu->SelectCustomizeWithIndex(8);
  menu->NextOrPreviousCustomizeInMenu(true);
  expectPage(1, "browsing onto the tenth skin");

  // A short drag settles back; a longer one turns the page.
  const engine::Vector2 from{540, 500};
  // Plays a drag in a single move: the first point stays where the finger went down, the second is
  // where it is now, and the third is the distance moved.
  const auto drag = [&](float dx) {
    view->SliderCustomize->OnBeginDrag({from, from, {}});
    view->SliderCustomize->OnDrag({from, from + engine::Vector2{dx, 0}, {dx, 0}});
    view->SliderCustomize->OnEndDrag({from, from + engine::Vector2{dx, 0}, {dx, 0}});
  };
  // The grid stands on page 1 here, so a positive distance pulls towards page 0. Both 400 and 360
  // are under half of the grid's 900 units and still turn the page, while 100 does not.
  drag(100);
  expectPage(1, "a drag of 100 pixels");
  drag(400);
  expectPage(0, "a drag of 400 pixels");
  drag(-360);
  expectPage(1, "a drag back");
}

TEST_F(CustomizeMenuTest, ALockedSkinShowsItsOwnPriceUntilItIsOwned) {
  for (int i = 0; i < kSkins; ++i) {
    // The expected price is worked out from the index with the same boundaries as in Tune.
    const int price = i < 4 ? 300 : i < 7 ? 600 : 1200;
    EXPECT_EQ(Cell(i).Requirement->activeSelf(), i != 0) << i;
    if (i != 0) {
      EXPECT_EQ(Cell(i).RequirementText->text, std::to_string(price)) << i;
    }
  }
  // Exactly the price of skin 5, so the purchase goes through with nothing left.
  SetBalance(600);
  menu->OpenCustomizeMenu();
  Cell(5).SelectCustomizeButton->Click();
  ASSERT_TRUE(view->BuyButton->button()->Click());
  EXPECT_FALSE(Cell(5).Requirement->activeSelf());
  // Skin 4 shares the tier of skin 5 and must keep its price: a purchase unlocks one skin, not the
  // tier.
  EXPECT_TRUE(Cell(4).Requirement->activeSelf());
}

TEST_F(CustomizeMenuTest, OpeningShowsTheCurrentSkinAndBrowsingWrapsAtBothEnds) {
  player().CurrentDiceCustomizeIndex = 0;
  menu->OpenCustomizeMenu();
  EXPECT_EQ(Names("Analytics."), std::vector<std::string>{"Analytics.CustomizeClick"});
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_TRUE(Cell(0).SelectedImage->activeSelf());
  EXPECT_TRUE(menu->customizeDiceModels()[0]->activeSelf());
  EXPECT_EQ(view->CustomizeName->text, Skin(0).Name);

  // A step back from index 0 wraps to 9, which also moves the grid to its last page.
  menu->NextOrPreviousCustomizeInMenu(false);
  EXPECT_EQ(menu->currentSelectedElementInMenu(), kSkins - 1);
  EXPECT_FLOAT_EQ(view->SliderCustomize->normalizedPosition().x, 1);
  EXPECT_FLOAT_EQ(Cell(0).MainBackground->color.a, 0.15f);
  EXPECT_FLOAT_EQ(Cell(kSkins - 1).MainBackground->color.a, 0.5f);
  EXPECT_EQ(view->CustomizeName->text, Skin(kSkins - 1).Name);
  for (int i = 0; i < kSkins; ++i) {
    EXPECT_EQ(menu->customizeDiceModels()[static_cast<std::size_t>(i)]->activeSelf(), i == kSkins - 1) << i;
  }
  // The browsed skin is not owned, so its large model shows the closed look as its cell does.
  EXPECT_EQ(Closed(*menu->customizeDiceModels()[kSkins - 1]), 1);
  EXPECT_TRUE(view->ChangeDiceCustomizeEffect->activeSelf());

  // A finger moving left browses on, past the last skin to the first.
  view->SwipeCustomizeElement->OnBeginDrag({{800, 900}, {800, 900}, {}});
  // The release lies 500 pixels to the left of the start, and no OnDrag comes between, so the two
  // end points alone decide the swipe.
  view->SwipeCustomizeElement->OnEndDrag({{800, 900}, {300, 900}, {}});
  EXPECT_EQ(menu->currentSelectedElementInMenu(), 0);
  EXPECT_FLOAT_EQ(view->SliderCustomize->normalizedPosition().x, 0);
  // The change effect has to switch itself off within this time; nothing else in the test hides
  // it.
  Wait(0.55f);
  EXPECT_FALSE(view->ChangeDiceCustomizeEffect->activeSelf());

  menu->CloseCustomizeMenu();
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(CustomizeMenuTest, TheMainButtonFollowsTheSkinsState) {
  struct Case {
    const char* what;
    int skin;
    bool owned;
    int balance;
    bool adReady;
    State state;
    bool priceLine;
  };
  // The balances sit on the edges: 300 just pays for skin 2, while 599 and 1199 are one short for
  // skins 5 and 8. Together they pin the rule that a balance equal to the price is enough.
  const Case cases[] = {
      {"current", 0, true, 5000, true, State::Back, false},
      {"owned", 2, true, 0, false, State::Select, false},
      {"affordable", 2, false, 300, false, State::Buy, true},
      {"short, video ready", 5, false, 599, true, State::AD, true},
      {"short, no video", 5, false, 599, false, State::ADLoading, true},
      {"no tier of its own price", 8, false, 1199, false, State::ADLoading, true},
  };
  menu->OpenCustomizeMenu();
  for (const Case& c : cases) {
    // Reset for each row, so that ownership from the row before cannot leak into the next one.
    // Skin 0 stays owned because it is the current one.
    player().BuyedCustomize = {0};
    if (c.owned && c.skin != 0) Own(c.skin);
    SetBalance(c.balance);
    ads->rewardedReady = c.adReady;
    // Refills for the skin directly, without moving the browsing position, after balance,
    // ownership and video are in place.
    menu->FillCustomizeMenu(Skin(c.skin));
    EXPECT_EQ(Shown(), c.state) << c.what;
    EXPECT_EQ(view->DicePriceParent->activeSelf(), c.priceLine) << c.what;
    EXPECT_EQ(view->BuyButton->_value->text, "300") << c.what;  // the tier on sale, not the skin's
    const int ownCost = c.skin < 4 ? 300 : c.skin < 7 ? 600 : 1200;
    EXPECT_EQ(view->DicePriceValue->text, std::to_string(ownCost)) << c.what;
    const auto* buyFace = view->BuyButtonColor->Images[0];
    // Comparing two booleans checks both directions: the affordable colour appears when the
    // balance covers the price and not otherwise. It holds even for rows where another button is
    // up.
    EXPECT_EQ(buyFace->color == view->BuyButtonColor->Colors[0].colors[0], c.balance >= ownCost) << c.what;
  }
}

TEST_F(CustomizeMenuTest, BuyingAHigherTierSkinPaysItsOwnPriceAndMakesItCurrentAtOnce) {
  SetBalance(600);
  menu->OpenCustomizeMenu();
  ASSERT_TRUE(Cell(5).SelectCustomizeButton->Click());
  EXPECT_EQ(menu->currentSelectedElementInMenu(), 5);
  ASSERT_EQ(Shown(), State::Buy);
  EXPECT_EQ(view->BuyButton->_value->text, "300");
  EXPECT_EQ(view->DicePriceValue->text, "600");
  // Browsing already emitted events, so log and save flag are cleared to leave just the effects of
  // the purchase.
  emitted.clear();
  ForgetSaves();

  ASSERT_TRUE(view->BuyButton->button()->Click());
  // The label said 300, but the charge is the skin's own 600, which leaves 0.
  EXPECT_EQ(Balance(), 0);
  EXPECT_NE(std::find(player().BuyedCustomize.begin(), player().BuyedCustomize.end(), 5), player().BuyedCustomize.end());
  EXPECT_TRUE(Saved());
  EXPECT_EQ(player().CurrentDiceCustomizeIndex, 5);
  std::vector<std::string> order;
  // Keeps the selection and the analytics in their order and drops the rest, such as click sounds,
  // whose place does not matter here.
  for (const std::string& name : Names()) {
    if (name == "Achievement.SelectNewCustomize" || name.starts_with("Analytics.")) order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Achievement.SelectNewCustomize", "Analytics.PickSkin",
                                             "Analytics.Resource"}));
  EXPECT_EQ(Only<EventAnalytics_Message>("Analytics.PickSkin").SkinId, 5);
  const auto& spent = Only<Analytics>("Analytics.Resource");
  EXPECT_EQ(spent.FlowTypeValue, Analytics::FlowType::Sink);
  EXPECT_EQ(spent.ItemTypeValue, Analytics::ItemType::Customize);
  EXPECT_EQ(spent.ItemIdValue, Analytics::ItemId::RandomSkin);
  // The amount reported as spent has to match what left the balance.
  EXPECT_EQ(spent.Amount, 600);

  // The menu stays open throughout, so button, lock and selection mark must refresh in place.
  EXPECT_EQ(Shown(), State::Back);
  EXPECT_FALSE(view->DicePriceParent->activeSelf());
  EXPECT_FALSE(Cell(5).Locked->activeSelf());
  EXPECT_EQ(Closed(Cell(5)), 0);
  EXPECT_TRUE(Cell(5).SelectedImage->activeSelf());
  EXPECT_FALSE(Cell(0).SelectedImage->activeSelf());
  EXPECT_EQ(Closed(*menu->customizeDiceModels()[5]), 0);

  // Going back to an owned skin makes it current again.
  Cell(0).SelectCustomizeButton->Click();
  ASSERT_EQ(Shown(), State::Select);
  view->SelectButton->Click();
  EXPECT_EQ(player().CurrentDiceCustomizeIndex, 0);
  EXPECT_EQ(Shown(), State::Back);
  EXPECT_TRUE(Cell(0).SelectedImage->activeSelf());
  EXPECT_FALSE(Cell(5).SelectedImage->activeSelf());
}

TEST_F(CustomizeMenuTest, APurchaseThatCannotBePaidDoesNothing) {
  SetBalance(299);
  menu->OpenCustomizeMenu();
  Cell(1).SelectCustomizeButton->Click();
  emitted.clear();
  // Called directly, because at 299 the Buy button is not the one shown; the method itself has to
  // refuse.
  menu->BuyNewCustomize();
  EXPECT_EQ(Balance(), 299);
  EXPECT_EQ(player().BuyedCustomize, std::vector<int>{0});
  EXPECT_EQ(player().CurrentDiceCustomizeIndex, 0);
  EXPECT_TRUE(Names("Achievement.").empty());
  EXPECT_TRUE(Names("Analytics.").empty());
}

TEST_F(CustomizeMenuTest, WithEverySkinOwnedTheBuyLabelIsEmpty) {
  // Starts at 1, as skin 0 is owned from the configuration.
  for (int i = 1; i < kSkins; ++i) Own(i);
  menu->OpenCustomizeMenu();
  menu->FillCustomizeMenu(Skin(3));
  EXPECT_EQ(view->BuyButton->_value->text, "");
  EXPECT_EQ(Shown(), State::Select);
}

TEST_F(CustomizeMenuTest, FreeCrystalsForAnAdvertisementCanTurnTheButtonIntoBuy) {
  // Fifty short of the 300 for skin 1, exactly what one video brings.
  SetBalance(250);
  menu->OpenCustomizeMenu();
  Cell(1).SelectCustomizeButton->Click();
  ASSERT_EQ(Shown(), State::ADLoading);
  EXPECT_EQ(view->ADLoadingButton->_value->text, "+50");

  // Readiness is set before the event, since the menu picks its button again when the event
  // arrives.
  ads->rewardedReady = true;
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  ASSERT_EQ(Shown(), State::AD);
  EXPECT_EQ(view->ADButton->_value->text, "+50");
  emitted.clear();
  ASSERT_TRUE(view->ADButton->button()->Click());
  // The prefix gathers the AD, Analytics and Audio events; the click sound is then taken out so
  // that the first two entries show the order of the others.
  std::vector<std::string> asked = Names("A");
  std::erase(asked, "Audio.PlayClick");
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], "Analytics.Resource");
  EXPECT_EQ(asked[1], "AD.Watch");
  const auto& offered = Only<Analytics>("Analytics.Resource");
  EXPECT_EQ(offered.FlowTypeValue, Analytics::FlowType::Source);
  EXPECT_EQ(offered.ItemIdValue, Analytics::ItemId::AD);
  EXPECT_EQ(offered.Amount, 50);

  // The interface manager pays the crystals, then the menu refills for the skin shown.
  GEMP::Emit(EventType::AD::EventFreeResourceAD,
             EventFreeResourceAD_Message(DataManager::BaseData().ResourceForWatchingAD()));
  // 250 plus 50 just reaches the price, so the button turns to Buy without browsing away and back.
  EXPECT_EQ(Balance(), 300);
  EXPECT_EQ(Shown(), State::Buy);
  EXPECT_EQ(view->CrystallsCountText->text, "300");
}

}  // namespace
