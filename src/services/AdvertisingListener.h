#pragma once

// What an advertising provider reports back. A real SDK may call these from its own threads,
// so a listener should only note what happened and act on it on the game thread. Every
// callback defaults to nothing: a listener overrides only those it cares about.
class AdvertisingListener {
 public:
  virtual ~AdvertisingListener() = default;

  virtual void OnInterstitialLoaded() {}
  virtual void OnInterstitialFailedToLoad() {}
  virtual void OnInterstitialShown() {}
  virtual void OnInterstitialShowFailed() {}
  virtual void OnInterstitialClosed() {}

  virtual void OnRewardedVideoLoaded() {}
  virtual void OnRewardedVideoFailedToLoad() {}
  virtual void OnRewardedVideoShown() {}
  virtual void OnRewardedVideoShowFailed() {}
  // The video played to its end; the close that follows carries finished = true.
  virtual void OnRewardedVideoFinished() {}
  virtual void OnRewardedVideoClosed(bool /*finished*/) {}

  virtual void OnNonSkippableShown() {}
  virtual void OnNonSkippableClosed() {}

  virtual void OnBannerLoaded() {}
  virtual void OnBannerShown() {}

 protected:
  AdvertisingListener() = default;
  AdvertisingListener(const AdvertisingListener&) = default;
  AdvertisingListener& operator=(const AdvertisingListener&) = default;
};
