#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

// One part of a state snapshot: adds its keys to the object.
using StateSection = std::function<void(nlohmann::json& state, engine::Scene& scene)>;

// Every section a snapshot holds, in the order they are written.
const std::vector<StateSection>& StateSections();
