#include "engine/routine/RoutineFrames.h"

#include <array>
#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

constexpr std::size_t kSizeStep = 64;
constexpr std::size_t kSizeClasses = 32;  // frames up to 2 KiB are kept

struct FreeFrame {
  FreeFrame* next;
};

// Per thread: a frame is made, run and ended by the scene of one thread.
thread_local std::array<FreeFrame*, kSizeClasses> freeFrames{};

std::size_t SizeClass(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (!kKeepFrames || sizeClass >= kSizeClasses) return ::operator new(size);
  if (FreeFrame* frame = freeFrames[sizeClass]) {
    freeFrames[sizeClass] = frame->next;
    return frame;
  }
  return ::operator new(sizeClass * kSizeStep);
}

void RoutineFrames::Release(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = SizeClass(size);
  if (!kKeepFrames || sizeClass >= kSizeClasses) {
    ::operator delete(frame);
    return;
  }
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = freeFrames[sizeClass];
  freeFrames[sizeClass] = free;
}

}  // namespace engine
