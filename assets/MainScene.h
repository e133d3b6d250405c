#pragma once

namespace engine {
class Scene;
}

// Builds the game's scene: registers every template with the scene's resources and creates
// the objects that stand from the start.
void BuildMainScene(engine::Scene& scene);
