#pragma once

#include <cstdint>

// Currency kinds. The currency store knows it as ResourceManager::ResourceType.
enum class ResourceType : std::int32_t { MONEY = 1 };  // no member 0: saved files hold 1

constexpr bool IsDefined(ResourceType type) { return type == ResourceType::MONEY; }
