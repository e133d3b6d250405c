/*
 * Groups five Audio values, covering music and sound settings, background music and the click
 * sound, so that one listener must implement them all together.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventAudio : public virtual IEventBase {
 public:
  virtual void ChangeMusicSettings(const Payload& data) = 0;
  virtual void ChangeSoundSettings(const Payload& data) = 0;
  virtual void PauseBackgroundMusic(const Payload& data) = 0;
  /* Bound to the value named PlayClick, without the Sound ending; the other four handlers match
     their values' names exactly. */
  virtual void PlayClickSound(const Payload& data) = 0;
  virtual void PlayBackgroundMusic(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAudio, ChangeMusicSettings, EventType::Audio::ChangeMusicSettings),
      GEMP_BIND(IEventAudio, ChangeSoundSettings, EventType::Audio::ChangeSoundSettings),
      GEMP_BIND(IEventAudio, PauseBackgroundMusic, EventType::Audio::PauseBackgroundMusic),
      GEMP_BIND(IEventAudio, PlayClickSound, EventType::Audio::PlayClick),
      GEMP_BIND(IEventAudio, PlayBackgroundMusic, EventType::Audio::PlayBackgroundMusic),
  };
};
