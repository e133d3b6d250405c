#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "frontend/Matrix4.h"

namespace frontend {

// A digest of what a frame draws, so a frame that would look as the last can be told from one
// that would not. Fed field by field, never whole structs, whose padding holds anything.
class FrameFingerprint {
 public:
  void Add(std::uint64_t word) {
    state_ ^= word * kMultiplier;
    state_ = ((state_ << 31) | (state_ >> 33)) * kMixer;
  }
  // Bit patterns, so a -0 after a 0 counts as a change: it may draw again, never too little.
  void Add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(std::uint64_t{bits});
  }
  void Add(const void* address) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address))); }
  void Add(bool value) { Add(std::uint64_t{value ? 1u : 0u}); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void Add(engine::Color color) { Add(color.r), Add(color.g), Add(color.b), Add(color.a); }
  void Add(const Matrix4& matrix) { AddBytes(matrix.m.data(), sizeof matrix.m); }
  void Add(const engine::Rect& rect) {
    Add(rect.x), Add(rect.y), Add(rect.width), Add(rect.height);
  }
  void Add(std::string_view text) {
    Add(std::uint64_t{text.size()});
    for (char c : text) Add(std::uint64_t{static_cast<unsigned char>(c)});
  }
  // Plain data without padding (vertices, matrices), eight bytes at a time.
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + i, sizeof word);
      Add(word);
    }
    for (; i < size; ++i) Add(std::uint64_t{bytes[i]});
  }

  std::uint64_t value() const { return state_; }

 private:
  static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  static constexpr std::uint64_t kMixer = 0xC2B2AE3D27D4EB4Full;
  std::uint64_t state_ = 0x27D4EB2F165667C5ull;
};

}  // namespace frontend
