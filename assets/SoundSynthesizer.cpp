/*
 * Turns short lists of notes into mono audio clips. Each public method only lists its notes and
 * passes them to Clip, which works out the length at once and stores a callback for the samples.
 * When that callback runs, Synthesize adds the notes into one buffer, where they may overlap, and
 * then limits the sum. Nothing random is involved, so the same arguments give the same samples.
 */
#include "assets/SoundSynthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr float kRate = static_cast<float>(SoundSynthesizer::kSampleRate);

enum class Wave { Sine, Triangle, Square, Noise };

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz. Fractions are allowed, which
// lets a glide pass smoothly between notes.
float Frequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

float Oscillate(Wave wave, float phase, unsigned& noise) {
  const float cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * cycle);
    case Wave::Triangle: return 4 * std::abs(cycle - 0.5f) - 1;
    case Wave::Square: return cycle < 0.5f ? 0.6f : -0.6f;
    case Wave::Noise:
      // Unsigned overflow wraps, and the sequence relies on it. The top 24 bits divided by 2^23
      // give 0 to just under 2, shifted to -1 to 1. Phase is not used, so a noise note's pitch has
      // no effect.
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
}

// A note from `start` seconds: pitch glides from `fromNote` to `toNote`, with a short attack and
// an exponential decay, added into the buffer.
struct Note {
  float start;
  float length;
  float fromNote;
  float toNote;
  Wave wave;
  float volume;
};

// Add and Clip both take their positions from these two functions, so the length a clip announces
// matches the samples written later.
std::size_t FirstSample(const Note& note) { return static_cast<std::size_t>(note.start * kRate); }
std::size_t SampleCount(const Note& note) { return static_cast<std::size_t>(note.length * kRate); }

void Add(std::vector<float>& samples, const Note& note) {
  const std::size_t first = FirstSample(note);
  const std::size_t count = SampleCount(note);
  if (samples.size() < first + count) samples.resize(first + count, 0);
  float phase = 0;
  // Seeding from the start position makes a note's noise repeatable, while notes starting at
  // different samples get different noise.
  unsigned noise = 12345u + static_cast<unsigned>(first);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float progress = t / note.length;
    const float attack = std::min(1.0f, t / 0.005f);
    // The attack lasts 5 ms, and the last factor brings the decay down to zero at the note's end;
    // a jump at either end would be heard as a click.
    const float envelope = attack * std::exp(-4.0f * progress) * (1 - progress);
    // Phase is summed step by step because the pitch may glide; multiplying the current frequency
    // by the time would bend the pitch wrongly.
    phase += Frequency(note.fromNote + (note.toNote - note.fromNote) * progress) / kRate;
    samples[first + i] += note.volume * envelope * Oscillate(note.wave, phase, noise);
  }
}

std::vector<float> Synthesize(const std::vector<Note>& notes) {
  std::vector<float> samples;
  for (const Note& note : notes) Add(samples, note);
  // Limited only after all notes are in, since overlapping notes can add up beyond the range.
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}

// Written when first mixed: the game's start, and a run without sound, skip the synthesis.
std::shared_ptr<const engine::AudioClip> Clip(std::string name, std::vector<Note> notes) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = SoundSynthesizer::kSampleRate;
  clip->channels = 1;
  // The clip lasts until its latest note ends, whatever the order of the list. This must run
  // before `notes` is moved into the callback below.
  for (const Note& note : notes) clip->deferredFrames = std::max(clip->deferredFrames, FirstSample(note) + SampleCount(note));
  clip->makeSamples = [notes = std::move(notes)] { return Synthesize(notes); };
  return clip;
}

// Semitones for a variant: 0, 2 or 4, with values out of range held to the nearest end.
float Shift(int variant) { return static_cast<float>(std::clamp(variant, 0, SoundSynthesizer::kVariants - 1)) * 2; }

// Chord roots and melody of each track, as MIDI notes a beat each (0: rest).
struct Tune {
  std::array<int, 4> chords;
  std::array<int, 16> melody;
  // Seconds in half a melody step: steps start 2 * beat apart, so 0.25 means a step every 0.5 s.
  float beat;
};

constexpr Tune kTunes[] = {
    {{60, 67, 69, 65}, {72, 76, 79, 76, 74, 79, 83, 79, 76, 72, 76, 81, 77, 74, 72, 0}, 0.25f},
    {{57, 53, 60, 55}, {69, 72, 76, 72, 65, 69, 72, 77, 72, 76, 79, 76, 74, 71, 67, 0}, 0.28f},
    {{62, 58, 65, 60}, {74, 77, 81, 0, 70, 74, 77, 82, 77, 81, 84, 81, 79, 76, 72, 0}, 0.23f},
};

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundSynthesizer::Click() {
  return Clip("Click", {{0, 0.05f, 84, 80, Wave::Triangle, 0.5f}});
}

std::shared_ptr<const engine::AudioClip> SoundSynthesizer::Move(int variant) {
  const float base = 67 + Shift(variant);
  return Clip("Move" + std::to_string(variant),
              {{0, 0.12f, base, base + 12, Wave::Sine, 0.6f}, {0, 0.04f, 96, 90, Wave::Noise, 0.08f}});
}

std::shared_ptr<const engine::AudioClip> SoundSynthesizer::Death(int variant) {
  // The shift is subtracted here, so higher variants sound deeper. Variant 0 falls two octaves,
  // from 60 to 36.
  const float base = 60 - Shift(variant);
  return Clip("Death" + std::to_string(variant), {{0, 0.45f, base, base - 24, Wave::Square, 0.45f},
                                                  {0, 0.3f, 80, 60, Wave::Noise, 0.25f}});
}

std::shared_ptr<const engine::AudioClip> SoundSynthesizer::Buff(int variant) {
  const float base = 76 + Shift(variant);
  std::vector<Note> sparkle;
  for (int i = 0; i < 4; ++i) {
    const float note = base + static_cast<float>(i * 4);
    // Notes start 0.06 s apart but last 0.18 s, so up to three ring together. Variant 0 climbs 76,
    // 80, 84, 88.
    sparkle.push_back({i * 0.06f, 0.18f, note, note, Wave::Sine, 0.45f});
  }
  return Clip("Buff" + std::to_string(variant), sparkle);
}

std::shared_ptr<const engine::AudioClip> SoundSynthesizer::LevelUp(int variant) {
  const float base = 64 + Shift(variant);
  // A rising major chord (0, 4, 7 and 12 semitones above the base), its top note held longest.
  return Clip("LevelUp" + std::to_string(variant), {{0, 0.14f, base, base, Wave::Triangle, 0.5f},
                                                    {0.1f, 0.14f, base + 4, base + 4, Wave::Triangle, 0.5f},
                                                    {0.2f, 0.14f, base + 7, base + 7, Wave::Triangle, 0.5f},
                                                    {0.3f, 0.35f, base + 12, base + 12, Wave::Triangle, 0.55f}});
}

// Two passes of the tune: melody on top, the chord root in the bass on every beat, a tick of noise
// on the off-beats.
std::shared_ptr<const engine::AudioClip> SoundSynthesizer::MusicTrack(int track) {
  // The clamp goes by kMusicTracks, so kTunes needs at least that many rows.
  const Tune& tune = kTunes[std::clamp(track, 0, kMusicTracks - 1)];
  std::vector<Note> notes;
  for (int pass = 0; pass < 2; ++pass) {
    for (int beat = 0; beat < 16; ++beat) {
      const float at = static_cast<float>(pass * 16 + beat) * tune.beat * 2;
      // Each chord covers four steps, and its root sounds two octaves lower: 60 becomes 36.
      const auto root = static_cast<float>(tune.chords[static_cast<std::size_t>(beat / 4)] - 24);
      notes.push_back({at, tune.beat * 1.8f, root, root, Wave::Triangle, 0.3f});
      notes.push_back({at + tune.beat, 0.03f, 100, 100, Wave::Noise, 0.05f});
      // A melody entry of 0 fails the test and leaves a rest, while bass and tick carry on.
      if (const int melody = tune.melody[static_cast<std::size_t>(beat)]) {
        notes.push_back({at, tune.beat * 1.6f, static_cast<float>(melody), static_cast<float>(melody), Wave::Square,
                         0.16f});
      }
    }
  }
  return Clip("Music" + std::to_string(track), notes);
}
