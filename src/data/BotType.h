/*
 * Three bot grades; IsDefined relies on their values being consecutive.
 */
#pragma once

#include <cstdint>

enum class BotType : std::int32_t { Weak = 0, Medium = 1, Strong = 2 };

constexpr bool IsDefined(BotType type) { return type >= BotType::Weak && type <= BotType::Strong; }
