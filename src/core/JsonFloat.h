#pragma once

#include <nlohmann/json_fwd.hpp>

// A float as the shortest decimal that reads back as it, so 0.1f is written 0.1 and not
// 0.10000000149011612.
nlohmann::json JsonFloat(float value);
