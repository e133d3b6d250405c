/*
 * Copies the provider's current advertisement onto the panel each frame and passes a press of the
 * close button back to the provider. No state of the advertisement is kept here, so the panel
 * follows whatever the provider reports, and no provider means a hidden panel.
 */
#include "ui/AdvertisementOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Rounds up, so 2.3 seconds reads as 3 and 0.2 still reads as 1; zero appears only once the time
// has run out.
int WholeSecondsLeft(const LocalAdvertisingProvider::Overlay& overlay) {
  return static_cast<int>(std::ceil(overlay.secondsLeft));
}

bool IsRewarded(const LocalAdvertisingProvider::Overlay& overlay) {
  return overlay.kind == AdvertisingProvider::kRewardedVideo;
}

}  // namespace

std::string AdvertisementOverlay::TitleFor(const LocalAdvertisingProvider::Overlay& overlay) {
  return overlay.testing ? "Test ad" : "AD";
}

std::string AdvertisementOverlay::KindFor(const LocalAdvertisingProvider::Overlay& overlay) {
  return IsRewarded(overlay) ? "Rewarded video" : "Advertisement";
}

std::string AdvertisementOverlay::CountdownFor(const LocalAdvertisingProvider::Overlay& overlay) {
  const int seconds = WholeSecondsLeft(overlay);
  if (IsRewarded(overlay)) return seconds > 0 ? fmt::format("Reward in {0}", seconds) : "Reward earned!";
  return seconds > 0 ? fmt::format("Ends in {0}", seconds) : "You may close it now";
}

void AdvertisementOverlay::Start() {
  if (CloseButton) CloseButton->AddListener([this] { Close(); });
  Mirror();
}

// The provider counts down in the advertising manager's frame; a frame late is fine here.
void AdvertisementOverlay::Update() { Mirror(); }

// The panel goes at once, so a second press cannot reach the next advertisement.
void AdvertisementOverlay::Close() {
  if (provider_) provider_->Close();
  Mirror();
}

void AdvertisementOverlay::Mirror() {
  // The pointer leads into the provider's own optional, so it is used within this call and not
  // stored.
  const auto* overlay = provider_ && provider_->overlay() ? &*provider_->overlay() : nullptr;
  // Texts are filled before the panel is switched on, so it does not appear with the previous
  // advertisement's words.
  if (overlay) Show(*overlay);
  if (Panel && Panel->activeSelf() != (overlay != nullptr)) Panel->SetActive(overlay != nullptr);
}

void AdvertisementOverlay::Show(const LocalAdvertisingProvider::Overlay& overlay) {
  if (TitleText) TitleText->text = TitleFor(overlay);
  if (KindText) KindText->text = KindFor(overlay);
  if (CountdownText) CountdownText->text = CountdownFor(overlay);
  // Agrees with the countdown text: rounding up is above zero exactly when the raw time is.
  const bool forfeits = IsRewarded(overlay) && overlay.secondsLeft > 0;
  if (CloseImage) CloseImage->color = forfeits ? CloseEarlyColor : CloseReadyColor;
}
