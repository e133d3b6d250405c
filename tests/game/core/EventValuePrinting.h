#pragma once

#include <ostream>

#include "core/EventValue.h"

// Lets test failures name event values ("Game.Play") instead of dumping bytes.
inline void PrintTo(const EventValue& value, std::ostream* out) { *out << value.FullName(); }
