/*
 * Builds the advertising manager's object and, for the local provider alone, the full-screen
 * overlay for its advertisements. AddAdManager creates the object, lets AddOverlay wire the
 * overlay to the provider, and only then hands the provider to the manager. AddOverlay puts the
 * view on the canvas root, and BuildCard and BuildCloseButton fill in the view's pointers to the
 * texts, image and button they create.
 */
#include "assets/AdTemplates.h"

#include <utility>

#include "assets/MenuSprites.h"
#include "assets/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"
#include "ui/AdvertisementOverlay.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace MenuWidgets;

// Above every screen of the game, the blocker included, as an SDK's advertisement is.
constexpr int kOverlaySortOrder = 1000;
constexpr Color kNight{0.03f, 0.04f, 0.09f, 0.96f};
constexpr Color kScreen{0.11f, 0.14f, 0.24f, 1};
constexpr Color kSoftWhite{1, 1, 1, 0.8f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopRight{1, 1};

void BuildCard(GameObject& panel, AdvertisementOverlay& view) {
  GameObject& card = Place(panel, "ADOverlayCard", kCentre, {0, 60}, {900, 900}).gameObject();
  // The card takes no touches of its own; the panel behind it catches them for the whole screen.
  Paint(card, MenuSprites::kRoundedRect, kScreen, true).raycastTarget = false;
  Picture(card, "ADOverlayIcon", MenuSprites::kPlay, Palette::kOrange, kCentre, {0, 170}, {220, 220});
  view.TitleText = &Headline(card, "ADOverlayTitle", "AD", 130, Palette::kOrangeShadow, kCentre, {0, -60}, {820, 170});
  view.KindText = &Label(card, "ADOverlayKind", "", 52, kSoftWhite, kCentre, {0, -190}, {820, 80});
  view.CountdownText = &Label(card, "ADOverlayCountdown", "", 64, Color::White(), kCentre, {0, -320}, {820, 100});
  view.CountdownText->bold = true;
}

// A rewarded video's close button is there from the start, as an SDK's is: pressed early it
// forfeits the reward.
void BuildCloseButton(GameObject& panel, AdvertisementOverlay& view) {
  GameObject& close = Place(panel, "ADCloseButton", kTopRight, {-50, -70}, {140, 140}).gameObject();
  Paint(close, MenuSprites::kCircle, Color{1, 1, 1, 0.18f});
  view.CloseImage = &Picture(close, "ADCloseMark", MenuSprites::kCross, Color::White(), kCentre, {0, 0}, {72, 72});
  view.CloseButton = &close.AddComponent<engine::Button>();
}

// The panel takes every touch, so nothing behind an advertisement can be tapped.
void AddOverlay(GameObject& owner, LocalAdvertisingProvider& provider) {
  GameObject& root = owner.scene().CreateObject("ADOverlayCanvas", &owner);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {1080, 1920};
  canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
  canvas.sortOrder = kOverlaySortOrder;
  // Comes before the card and the button are built, as they name these sprites.
  MenuSprites::Register(owner.scene().resources());
  auto& view = root.AddComponent<AdvertisementOverlay>();
  GameObject& panel = Fill(root, "ADOverlay").gameObject();
  Paint(panel, "", kNight).raycastTarget = true;
  BuildCard(panel, view);
  BuildCloseButton(panel, view);
  // Only the panel is switched off; the view sits on the root above it, which stays active.
  panel.SetActive(false);
  view.Panel = &panel;
  // A plain pointer: the manager will own the provider, which must live as long as the view uses
  // it.
  view.SetProvider(&provider);
}

}  // namespace

ADManager& AddAdManager(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> provider) {
  if (!provider) provider = LocalAdvertisingProvider::Create("none");
  GameObject& object = scene.CreateObject("ADManager");
  auto& manager = object.AddComponent<ADManager>();
  // Has to run before the move below, which leaves `provider` empty. The move passes on ownership
  // and not the object itself, so the overlay's pointer still holds. A provider of another type
  // gets no overlay.
  if (auto* local = dynamic_cast<LocalAdvertisingProvider*>(provider.get())) AddOverlay(object, *local);
  manager.SetProvider(std::move(provider));
  return manager;
}
