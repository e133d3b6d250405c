/*
 * Replaces the global new and delete of the test program with counting versions over malloc and
 * free, then uses the count to show that repeated int emits take nothing from the heap.
 * AllocationCount gives other tests the same counter.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "BusTest.h"
#include "core/events/IEventInput.h"

namespace {

// Counts every allocation through the global operator new of this test program.
std::size_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // malloc may return null for a size of zero, but operator new has to return a usable pointer, so
  // one byte is requested instead.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

std::size_t AllocationCount() { return allocations; }

// Every form the library may call must be replaced, or a pair would mix this malloc with its own.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms report failure by returning null, so they cannot go through Allocate, which
// throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
// free needs no size, so the sized forms ignore it.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

class EmitAllocationTest : public BusTest {};

class CountingListener : public IEventInput {
 public:
  int total = 0;
  void Left(const Payload& data) override { total += data.As<int>(); }
  void Right(const Payload&) override {}
  void Forward(const Payload&) override {}
  void Dispose() override {}
};

TEST_F(EmitAllocationTest, SteadyStateIntEmitAllocatesNothing) {
  CountingListener a, b;
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  // This first emit lets one-time allocations happen before the counter is read. It also adds 1 to
  // each total.
  GEMP::Emit(EventType::Input::Left, 1);

  const std::size_t before = allocations;
  for (int i = 0; i < 1000; ++i) GEMP::Emit(EventType::Input::Left, i);
  // The difference is taken before the checks, which could allocate themselves.
  const std::size_t during = allocations - before;

  EXPECT_EQ(during, 0u);
  // The warm-up adds 1 and the loop adds 0 to 999, which is 499500, so each listener ends at
  // 499501.
  EXPECT_EQ(a.total, 1 + 999 * 1000 / 2);
  EXPECT_EQ(b.total, a.total);
}

}  // namespace
