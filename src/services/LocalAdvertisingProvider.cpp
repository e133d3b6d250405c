/*
 * Imitates an advertising SDK with timers and a queue of callbacks. Initialize enables the slots
 * and starts loading them; Show turns a loaded full-screen slot into overlay_, and Close ends it
 * and starts the next load. Advance has to be called regularly, as it counts down the overlay and
 * the loads and then delivers the queue. The listener is called only from there, never from inside
 * Show or Close.
 */
#include "services/LocalAdvertisingProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/LogSystem.h"
#include "services/AdvertisingListener.h"

namespace {

constexpr std::size_t kAppKeyLength = 48;

// Uppercase 'A' to 'F' are refused, so a key in capitals fails IsValidAppKey.
bool IsLowercaseHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The queue holds plain function pointers, so a lambda in it can't capture `kind`; that is why
// each kind has its own branch. Any other value ends up as a banner.
void LoadedCallback(AdvertisingProvider::Kinds kind, std::vector<void (*)(AdvertisingListener&)>& queue) {
  if (kind == AdvertisingProvider::kInterstitial) {
    queue.push_back([](AdvertisingListener& l) { l.OnInterstitialLoaded(); });
  } else if (kind == AdvertisingProvider::kRewardedVideo) {
    queue.push_back([](AdvertisingListener& l) { l.OnRewardedVideoLoaded(); });
  } else {
    queue.push_back([](AdvertisingListener& l) { l.OnBannerLoaded(); });
  }
}

}  // namespace

// One slot for each kind. SlotOf counts on all three kinds being set here.
LocalAdvertisingProvider::LocalAdvertisingProvider(Settings settings) : settings_(settings) {
  slots_[0].kind = kInterstitial;
  slots_[1].kind = kBanner;
  slots_[2].kind = kRewardedVideo;
}

std::optional<LocalAdvertisingProvider::Mode> LocalAdvertisingProvider::ParseMode(std::string_view text) {
  // Compares with the exact names from ModeName, so "Ready" gives nullopt. A new mode has to be
  // added to this list as well before it can be parsed.
  for (Mode mode : {Mode::ready, Mode::none, Mode::slow}) {
    if (text == ModeName(mode)) return mode;
  }
  return std::nullopt;
}

std::unique_ptr<LocalAdvertisingProvider> LocalAdvertisingProvider::Create(std::string_view mode) {
  const std::optional<Mode> parsed = ParseMode(mode);
  // An unknown mode gives null instead of a default provider, so the caller has to check the
  // result.
  if (!parsed) return nullptr;
  Settings settings;
  settings.mode = *parsed;
  return std::make_unique<LocalAdvertisingProvider>(settings);
}

std::string_view LocalAdvertisingProvider::ModeName(Mode mode) {
  switch (mode) {
    case Mode::ready:
      return "ready";
    case Mode::none:
      return "none";
    case Mode::slow:
      return "slow";
  }
  return "none";
}

void LocalAdvertisingProvider::SetLogLevel(LogLevel level) { logLevel_ = level; }

void LocalAdvertisingProvider::SetTesting(bool testing) { testing_ = testing; }

// A real SDK refuses a malformed key and then never fills; so does this one, loudly.
void LocalAdvertisingProvider::Initialize(std::string_view appKey, Kinds kinds, bool /*consentGiven*/) {
  // Only the first accepted call counts. A refused key leaves initialized_ false, so a later call
  // with a valid key still works.
  if (initialized_) return;
  if (!IsValidAppKey(appKey)) {
    LogSystem::Log(fmt::format("LocalAdvertisingProvider: the application key \"{}\" is not 48 lowercase hex digits; "
                               "no advertisement will load",
                               appKey),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  initialized_ = true;
  appKey_ = appKey;
  for (Slot& slot : slots_) {
    // `kinds` is a bit mask. A kind left out stays disabled, and StartLoading skips it.
    slot.enabled = (kinds & slot.kind) != 0;
    if (slot.enabled) StartLoading(slot);
  }
}

void LocalAdvertisingProvider::SetListener(AdvertisingListener* listener) { listener_ = listener; }

bool LocalAdvertisingProvider::IsLoaded(Kinds kinds) const {
  // One loaded kind among those asked for is enough; the others may still be loading.
  return std::any_of(slots_.begin(), slots_.end(),
                     [kinds](const Slot& slot) { return (kinds & slot.kind) != 0 && slot.loaded; });
}

// The rewarded video wins when both kinds are asked for and loaded.
bool LocalAdvertisingProvider::Show(Kinds kinds) {
  // The wish is kept even while the banner is still loading, so bannerVisible turns true as soon
  // as the load finishes.
  if ((kinds & kBanner) != 0) bannerRequested_ = true;
  const bool fullScreenAsked = (kinds & (kRewardedVideo | kInterstitial)) != 0;
  // For a banner alone the result tells whether it is loaded now, and no callback is queued. When
  // a full-screen kind is asked for too, the result speaks only for that.
  if (!fullScreenAsked) return (kinds & kBanner) != 0 && SlotOf(kBanner).loaded;
  Slot& rewarded = SlotOf(kRewardedVideo);
  Slot& interstitial = SlotOf(kInterstitial);
  // Only one overlay can be open. While there is one, both branches are skipped and the call ends
  // in the failures below.
  if (!overlay_ && (kinds & kRewardedVideo) != 0 && rewarded.loaded) {
    ShowFullScreen(rewarded, settings_.rewardedLength, [](AdvertisingListener& l) { l.OnRewardedVideoShown(); });
    return true;
  }
  if (!overlay_ && (kinds & kInterstitial) != 0 && interstitial.loaded) {
    ShowFullScreen(interstitial, settings_.interstitialLength, [](AdvertisingListener& l) { l.OnInterstitialShown(); });
    return true;
  }
  // Reached when an overlay is open or no full-screen kind asked for is loaded. If both kinds were
  // asked for, both failures are queued.
  if ((kinds & kRewardedVideo) != 0) {
    Queue([](AdvertisingListener& l) { l.OnRewardedVideoShowFailed(); }, "rewarded video show failed");
  }
  if ((kinds & kInterstitial) != 0) {
    Queue([](AdvertisingListener& l) { l.OnInterstitialShowFailed(); }, "interstitial show failed");
  }
  return false;
}

// Only the banner can be hidden; a full-screen advertisement ends by its close button.
void LocalAdvertisingProvider::Hide(Kinds kinds) {
  if ((kinds & kBanner) != 0) bannerRequested_ = false;
}

void LocalAdvertisingProvider::Advance(float deltaSeconds) {
  // Deliver comes last so that callbacks queued by the two steps before it go out in the same
  // call.
  AdvanceOverlay(deltaSeconds);
  AdvanceLoading(deltaSeconds);
  Deliver();
}

void LocalAdvertisingProvider::Close() {
  // The time left is not checked, so an advertisement can be closed early; for a rewarded video,
  // rewardedFinished_ decides what the listener is told.
  if (!overlay_) return;
  // Copied first, because reset destroys the overlay and the kind is still needed below.
  const Kinds kind = overlay_->kind;
  overlay_.reset();
  if (kind == kRewardedVideo) {
    if (rewardedFinished_) {
      Queue([](AdvertisingListener& l) { l.OnRewardedVideoClosed(true); }, "rewarded video closed, finished");
    } else {
      Queue([](AdvertisingListener& l) { l.OnRewardedVideoClosed(false); }, "rewarded video closed early");
    }
  } else {
    Queue([](AdvertisingListener& l) { l.OnInterstitialClosed(); }, "interstitial closed");
  }
  // Comes after the closed callback is queued, so in ready mode the listener hears "closed" before
  // the next "loaded".
  StartLoading(SlotOf(kind));
}

// Showing a banner does not spend it: the slot stays loaded, and Show and Hide only switch the
// request.
bool LocalAdvertisingProvider::bannerVisible() const { return bannerRequested_ && SlotOf(kBanner).loaded; }

bool LocalAdvertisingProvider::IsValidAppKey(std::string_view key) {
  return key.size() == kAppKeyLength && std::all_of(key.begin(), key.end(), IsLowercaseHex);
}

LocalAdvertisingProvider::Slot& LocalAdvertisingProvider::SlotOf(Kinds kind) {
  // The result of find_if is dereferenced unchecked, so `kind` has to be exactly one of the three
  // kinds. A combined mask equals no slot's kind and would dereference end().
  return *std::find_if(slots_.begin(), slots_.end(), [kind](const Slot& slot) { return slot.kind == kind; });
}

const LocalAdvertisingProvider::Slot& LocalAdvertisingProvider::SlotOf(Kinds kind) const {
  return *std::find_if(slots_.begin(), slots_.end(), [kind](const Slot& slot) { return slot.kind == kind; });
}

void LocalAdvertisingProvider::StartLoading(Slot& slot) {
  if (!slot.enabled) return;
  // ready loads at once, and slow leaves a countdown for AdvanceLoading. none sets nothing, so the
  // slot never loads and a full-screen Show fails.
  switch (settings_.mode) {
    case Mode::ready:
      FinishLoading(slot);
      break;
    case Mode::slow:
      slot.loadIn = settings_.loadDelay;
      break;
    case Mode::none:
      break;
  }
}

void LocalAdvertisingProvider::FinishLoading(Slot& slot) {
  // Clearing the timer keeps AdvanceLoading from finishing the same slot again on the next call.
  slot.loadIn.reset();
  slot.loaded = true;
  LoadedCallback(slot.kind, pending_);
  if (logLevel_ == LogLevel::verbose) {
    LogSystem::Log(fmt::format("LocalAdvertisingProvider: kind {} loaded", slot.kind),
                   LogSystem::LogImportance::events);
  }
}

void LocalAdvertisingProvider::AdvanceLoading(float deltaSeconds) {
  for (Slot& slot : slots_) {
    if (!slot.loadIn) continue;
    *slot.loadIn -= deltaSeconds;
    // With a delay of 1.0 and steps of 0.4 the timer goes 0.6, 0.2, -0.2, so the slot loads on the
    // third call.
    if (*slot.loadIn <= 0) FinishLoading(slot);
  }
}

void LocalAdvertisingProvider::AdvanceOverlay(float deltaSeconds) {
  // An overlay that has run out stays open until Close. Returning here at zero keeps "finished"
  // from being queued again on every call.
  if (!overlay_ || overlay_->secondsLeft <= 0) return;
  overlay_->secondsLeft = std::max(0.0f, overlay_->secondsLeft - deltaSeconds);
  if (overlay_->secondsLeft > 0 || overlay_->kind != kRewardedVideo) return;
  rewardedFinished_ = true;
  Queue([](AdvertisingListener& l) { l.OnRewardedVideoFinished(); }, "rewarded video finished");
}

// The shown advertisement is spent; the next one starts loading when this one is closed.
void LocalAdvertisingProvider::ShowFullScreen(Slot& slot, float length, Callback shown) {
  slot.loaded = false;
  rewardedFinished_ = false;
  // A negative length becomes 0. The testing flag is copied, so a later SetTesting does not change
  // an open advertisement.
  overlay_ = Overlay{slot.kind, std::max(0.0f, length), testing_};
  Queue(shown, "shown");
  // AdvanceOverlay returns at once when no time is left, so a video of length 0 has to be marked
  // finished here; otherwise Close would report it as closed early.
  if (slot.kind == kRewardedVideo && overlay_->secondsLeft <= 0) {
    rewardedFinished_ = true;
    Queue([](AdvertisingListener& l) { l.OnRewardedVideoFinished(); }, "rewarded video finished");
  }
}

void LocalAdvertisingProvider::Queue(Callback callback, std::string_view what) {
  pending_.push_back(callback);
  if (logLevel_ == LogLevel::verbose) {
    LogSystem::Log(fmt::format("LocalAdvertisingProvider: {}", what), LogSystem::LogImportance::events);
  }
}

// A callback may call back into this provider and queue more; those wait for the next frame.
void LocalAdvertisingProvider::Deliver() {
  if (pending_.empty()) return;
  // Moves the batch out of pending_ before the loop. A callback that calls Show or Close then
  // appends to pending_, not to the vector being walked, where growth would invalidate the
  // iterators.
  std::swap(pending_, delivering_);
  // Without a listener the batch is dropped, not kept, so a listener set later does not hear old
  // events.
  if (listener_) {
    for (Callback callback : delivering_) callback(*listener_);
  }
  delivering_.clear();
}
