#pragma once

#include <span>

#include "core/EventInterface.h"

// Every event interface of the game. Registration looks a listener's interfaces up here, so a
// new interface is entered here as well as declared.
std::span<const EventInterface> EventInterfaces();
