#pragma once

#include <cstddef>

// Allocations made through the global operator new of game_tests so far; compare two readings.
std::size_t AllocationCount();
