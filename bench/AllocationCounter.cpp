/*
 * Replaces the global operator new and delete with versions on top of malloc and free. Every
 * allocation passes through Allocate or AllocateAligned, which raise one shared counter, write the
 * call stack if tracing is on, and then get the memory. Trace opens the output file on first use
 * and afterwards only flips the flag.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough: the count is a plain number and no other data is published through it.
std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> tracing{false};
int traceFile = -1;
// Set while this thread writes a stack, so an operator new reached from inside the trace is
// counted but does not trace itself without end.
thread_local bool inTrace = false;

void WriteStack() {
  if (!tracing.load(std::memory_order_relaxed) || traceFile < 0 || inTrace) return;
  inTrace = true;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  // Writes straight to the descriptor; unlike backtrace_symbols it does not allocate its result
  // with malloc.
  backtrace_symbols_fd(frames, depth, traceFile);
  const char end[] = "--\n";
  if (write(traceFile, end, sizeof end - 1) < 0) traceFile = -1;
  inTrace = false;
}

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  WriteStack();
  // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
  // one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  WriteStack();
  // Size 20 at alignment 16 becomes (20 + 15) / 16 * 16 = 32; size 0 stays 0 and takes one full
  // alignment instead.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
  throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationCounter::Count() { return allocations.load(std::memory_order_relaxed); }

void AllocationCounter::Trace(bool on) {
  if (on && traceFile < 0) {
    const char* path = std::getenv("DICEHOP_ALLOCATION_TRACE");
    if (!path) return;
    traceFile = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder before any allocation is traced
  }
  // If open failed, traceFile is -1 and tracing stays off.
  tracing.store(on && traceFile >= 0, std::memory_order_relaxed);
}

// The array and nothrow forms of the standard library forward to these.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Memory from malloc and aligned_alloc is released alike by free, so the size and alignment
// arguments can be ignored.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
